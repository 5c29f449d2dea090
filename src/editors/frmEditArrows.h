// The projectile editor: one entry of ArrowTemplates (1..100, the number its fill was given) with its name,
// picture row, range, magic cost, sound and size. A stored picture or range of 0 opens as 1 (written back
// into the local record), so a save never sends 0 for them. The window exists from its first fill to
// CloseArrowEditor.
#pragma once

#include <cstdint>

#include "editors/editor_widgets.h"
#include "platform/surface_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>

namespace client {

class frmEditArrows : public QWidget {
public:
    frmEditArrows();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;

    QLabel* Label1; // "Nom:"
    QLineEdit* txtName;
    QScrollBar* scrlArrow;     // picture row 1..100
    QLabel* lblArrow;          // "Image de la flèche :", then "Flêche : <n>"
    PictureBox* picArrows;     // 32 x 32 preview
    QCheckBox* CheckArrows;    // "Grande Flèche"
    QScrollBar* scrlRange;     // 1..30 tiles
    QLabel* lblRange;          // "Portée (nombre de cases) :", then "Portée : <n>"
    QLabel* Label37;           // "Consomation points de Magie :"
    QScrollBar* ScrollCONSOKI; // 0..10000
    QLabel* Label38;           // the cost bar's value
    QLabel* Label3;            // "SON SFX :"
    QListWidget* lstSound;     // "Aucun" and the SFX sounds
    EditorButtonPair save;     // Label32 "Sauvegarder", Label40
    EditorButtonPair cancel;   // Label2 "Annuler", Label39

    void DrawPreview();

protected:
    void closeEvent(QCloseEvent* event) override;
};

frmEditArrows* LoadedArrowEditorWindow();

// Fills the window from entry `number` and shows it centred on the screen; saving goes to that
// entry.
void FillArrowEditor(int32_t number);
// Stores the window into the entry, uploads it (UploadArrow), asks for the list again
// (RequestArrowEditor) and closes the editor (CloseArrowEditor).
void SaveArrowEditor();
void UnloadArrowEditor();

} // namespace client
