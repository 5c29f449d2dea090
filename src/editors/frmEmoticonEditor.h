// The emoticon editor: one entry of Emoticons (numbered from 0), its chat command and the row of its
// animation on the emoticon sheet. The command box always begins with "/"; "/" alone stands for no command.
// The preview plays the twelve frames of the chosen row while the window exists. The window exists from its
// first fill to CloseEmoticonEditor.
#pragma once

#include "editors/editor_widgets.h"
#include "platform/surface_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace client {

class frmEmoticonEditor : public QWidget {
public:
    frmEmoticonEditor();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;

    QLabel* Label1; // "Emoticone :"
    QScrollBar* scrlEmoticon;
    QLabel* lblEmoticon;      // the bar's value
    PictureBox* picEmoticons; // 32 x 32 preview
    QLabel* Label3;           // "Commande :"
    QLineEdit* txtCommand;
    QTimer* Timer1;          // 108 ms preview step
    EditorButtonPair save;   // Label32 "Sauvegarder", Label40
    EditorButtonPair cancel; // Label2 "Annuler", Label39

    // The preview frame, 1..12.
    uint8_t Frame = 1;

    void Timer1_Timer();
    void txtCommand_Change();
    void scrlEmoticon_Change();

protected:
    void closeEvent(QCloseEvent* event) override;
};

frmEmoticonEditor* LoadedEmoticonEditorWindow();

// Fills the window from entry `number` (from 0) and shows it centred on the main game window;
// saving goes to that entry.
void FillEmoticonEditor(int32_t number);
// Refuses a command another emoticon already has; otherwise stores the window into the entry,
// uploads it (UploadEmoticon) and closes the editor (CloseEmoticonEditor).
void SaveEmoticonEditor();
void UnloadEmoticonEditor();

} // namespace client
