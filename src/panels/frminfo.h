// The small note window: a read-only text shown modeless over the window that asked for it (the
// fusion window, the administration panel). A 5-second timer runs for as long as the window is
// loaded; at its first tick while the note shows, the note hides itself.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <string>
#include <string_view>

namespace client {

class frminfo : public PlayerWindow {
public:
    frminfo();

    void Timer1_Timer();
    void Label1_Click(); // "Fermer": unloads the window

    QPlainTextEdit* info = nullptr;
    QTimer* Timer1 = nullptr;
    ClickLabel* Label1 = nullptr;
};

frminfo& NoteWindow();
frminfo* LoadedNoteWindow();
void UnloadNoteWindow();

// Shows `text` (Windows-1252, plain) in the note window, modeless over `owner`.
void ShowInfoNote(QWidget* owner, std::string_view text);
// The text of the last note shown.
inline std::string InfoNoteText;

} // namespace client
