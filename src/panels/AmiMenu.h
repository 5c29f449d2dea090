// The context menu the friends window and the player list open on another player's name: private
// chat, friend request, duo request. A request goes to the selection of the list the menu was last
// opened from (Source), when it names someone other than the local player; nothing when that
// list's window has gone.
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QListWidget>
#include <QPointer>

namespace client {

class AmiMenu : public PlayerWindow {
public:
    AmiMenu();

    // The skin of the picture Ami, loaded each time the menu opens.
    void LoadSkin();

    void Label1_Click(); // private chat
    void Label2_Click(); // friend request
    void Label4_Click(); // duo request
    void Label3_Click(); // hide

    // The list whose selection the requests go to; set by whoever opens the menu.
    QPointer<QListWidget> Source;

    PictureBox* Ami = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label3 = nullptr;
};

AmiMenu& FriendMenu();
AmiMenu* LoadedFriendMenu();
void HideFriendMenu();

} // namespace client
