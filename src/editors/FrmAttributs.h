// The attribute chooser: one option per attribute the editor can place (exactly one checked,
// optBlocked when made; the checked one's code is SelectedAttribute), two hidden options for codes
// that cannot be placed, and the two map-wide actions. Shown in attribute mode left of the main
// game window, unloaded when the editor closes.
#pragma once

#include "core/world_map.h"

#include <QFrame>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace client {

class ClickLabel;

class FrmAttributs : public QWidget {
public:
    FrmAttributs();

    struct Option {
        QRadioButton* button;
        uint8_t code;
    };

    QFrame* fraAttribs = nullptr;
    // In their order from the top; the hidden optArena (11) and optChest (22) last.
    std::vector<Option> options;
    ClickLabel *Label2 = nullptr, *Label39 = nullptr; // clear the attributes
    ClickLabel *Label1 = nullptr, *Label3 = nullptr;  // fill the map

    // The option of `code`, or nullptr.
    QRadioButton* OptionOf(uint8_t code) const;
    // Checks the option of `code` without opening its dialog; false when there is none.
    bool SelectCode(uint8_t code);
};

FrmAttributs& AttributeWindow();
FrmAttributs* LoadedAttributeWindow();
void UnloadAttributeWindow();

// The attribute dialogs, opened from an option (filled from PendingAttribute) or from a cell (the
// right press that edits an existing attribute). Unset: the attribute dialogs themselves.
inline std::function<void(uint8_t code)> OpenAttributeDialog;
inline std::function<void(uint8_t code, const MapCell& cell)> OpenAttributeDialogFromCell;

// For the game view's right press: the attribute window is shown.
bool AttributeWindowVisible();
// Selects the option of the cell's attribute and opens its dialog filled from the cell.
void EditCellAttribute(int32_t column, int32_t row);

} // namespace client
