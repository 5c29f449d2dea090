// The guild window: the member list, the players online to invite (hidden until the invite
// button), the administrator's bar (invite, expel, delete or pass on) and the member's leave
// button, which lies under that bar so only members reach it. The server decides every change:
// the window only asks. Made hidden on first use, unloaded when closed.
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QLabel>
#include <QListWidget>

namespace client {

class FrmGuild : public PlayerWindow {
public:
    FrmGuild();

    void Label2_Click();               // invite: toggles guildlist
    void guildlist_Click(int row);     // invite that player
    void ListGUILDE_Click();           // hides guildlist
    void Label3_Click();               // expel the selected member
    void Label4_Click();               // pass the guild on, or delete it
    void Label6_Click();               // leave
    void Label1_Click();               // close
    void Form_MouseDown();

    QLabel* lblGuildName = nullptr;
    QListWidget* ListGUILDE = nullptr;
    QListWidget* guildlist = nullptr;
    PictureBox* picadmin = nullptr; // the administrator bar, with its own skin
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label6 = nullptr;
    ClickLabel* Label1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

FrmGuild& GuildWindow();
FrmGuild* LoadedGuildWindow();
void UnloadGuildWindow();

// What "guildmenuadmin" (admin true) and "guildmenumembre" do: show the window over the main game
// window with the bar shown or hidden and the title with the local player's guild as stored.
void OpenGuildMenu(bool admin);

} // namespace client
