// The context menu the friends window and the player list open on another player's name: private
// chat, friend request, duo request. Each request goes to the player list's selection and to the
// friends window's online selection, whichever name someone other than the local player, so a
// name chosen in both lists is asked twice.
#pragma once

#include "panels/player_window.h"
#include "platform/surface_view.h"
#include "screens/click_label.h"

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
