// The friends window: friends online and offline, the chosen friend's name and note. Choosing a
// friend asks the server for the note; the chosen friend is the local player's FriendLabel
// (trimmed, "" for none). Unloaded when closed and at shutdown.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <string_view>

namespace client {

class Amy : public PlayerWindow {
public:
    Amy();

    void listAmiONLINE_Click();
    void ListAmiOFFLINE_Click();
    void Label5_Click(); // save the note
    void Label4_Click(); // delete the friend
    void Label3_Click(); // close, clearing the choice
    void Label1_Click(); // close
    // The friend's note (Windows-1252) in NoteTxt, whole even beyond the kNoteLength a player may type.
    void ShowNote(std::string_view note);

    QListWidget* listAmiONLINE = nullptr;
    QListWidget* ListAmiOFFLINE = nullptr;
    QLabel* lblname = nullptr;
    QLineEdit* NoteTxt = nullptr;
    ClickLabel* Label5 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label1 = nullptr;

    static constexpr int kNoteLength = 50;
};

Amy& FriendsWindow();
Amy* LoadedFriendsWindow();
void UnloadFriendsWindow();

} // namespace client
