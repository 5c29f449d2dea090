// What every attribute dialog shares: its look (title label, field frame, "Sauvegarder" and
// "Annuler" each with an icon), its place (centred on the main game window) and its life: made
// when opened, filled from PendingAttribute, and unloaded by saving or cancelling. Nothing
// survives in a dialog; PendingAttribute holds every value.
#pragma once

#include "core/world_map.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>
#include <string_view>

namespace client {

class ClickLabel;

class AttributeDialog : public QWidget {
public:
    // `caption` and `title` are Windows-1252; `height` is the frame's height in pixels.
    AttributeDialog(const char* objectName, std::string_view caption, std::string_view title, int height,
                    bool borderless = false);

    QLabel* lblTitle = nullptr;
    QFrame* fraFields = nullptr;
    ClickLabel *lblSave = nullptr, *lblSaveIcon = nullptr;
    ClickLabel *lblCancel = nullptr, *lblCancelIcon = nullptr;

    // Save writes the fields into PendingAttribute (unless they were written as they changed) and
    // unloads the dialog; Cancel unloads it without writing unless the dialog says otherwise.
    virtual void Save() = 0;
    virtual void Cancel() = 0;
    // Fills the fields from a cell of the map (the right press that edits an attribute).
    virtual void FillFromCell(const MapCell& cell) = 0;

    // Unloads this dialog (set by each dialog's own slot).
    void (*unload)() = nullptr;

protected:
    void Close() {
        if (unload) unload();
    }
    // A horizontal bar with its value label, inside the field frame.
    QScrollBar* Bar(const char* name, int min, int max, int y, QLabel** valueLabel);
    QLabel* Caption(std::string_view text, int x, int y, int width = 200);
};

// Shows `dialog` owned by the main game window, centred on it.
void ShowAttributeDialog(AttributeDialog& dialog);

// Opens the dialog of attribute `code` filled from PendingAttribute (codes without a dialog: none).
void OpenAttributeDialogOf(uint8_t code);
// Opens the dialog of attribute `code` filled from `cell` (codes 2, 3, 9, 13, 14, 18, 19, 25, 27).
void OpenAttributeDialogWithCell(uint8_t code, const MapCell& cell);
// Unloads every attribute dialog.
void UnloadAttributeDialogs();

// The text before the first character 0, or the whole text.
std::string TextBeforeNull(std::string_view text);

} // namespace client

namespace client {
class PictureBox;
// Shows face picture n in `box` (empty when there is no such face).
void ShowFacePreview(PictureBox* box, int n);
} // namespace client
