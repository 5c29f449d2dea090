// The chat window: the common channel txtchat2, which receives every chat line of the game, and up
// to three private conversations, each on its own tab (button bouton<k>, partner label Name<k>,
// close label Label<k>, box Tchat<k>, all in the same place; one box is in view at a time). The
// partners are the local player's ChatPartners 1..3; an empty partner is a closed tab. Every line
// is shown as plain text in one of the 16 game colours: markup from a player or the server is never
// interpreted. Each box keeps at most ChatHistoryLines lines (one line a block), dropping the oldest.
// The player types in the main game window's chat line, which this window shows and hides with
// itself.
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>
#include <QTextEdit>

#include <cstdint>
#include <string_view>

namespace client {

class ClickLabel;

// The lines a chat box keeps. The box shows about nine at a time; 500 lines of at most 50
// characters (a few tens of kilobytes) still let a player scroll back over a long evening's talk,
// while the cost of every append and relayout stays bounded whatever the server sends.
inline constexpr int ChatHistoryLines = 500;

class chat : public PlayerWindow {
public:
    chat();

    // Skins of the background and the three tabs (a missing skin leaves the control as it was).
    void Form_Load();

    void ChatGlobal_Click();
    void Name_Click(int tab);    // Name1..Name3: that conversation in view
    void CloseTab_Click(int tab); // Label1..Label3: asks the server to close the conversation
    void ChatPrive_Click();      // the player list beside the window
    void Label4_Click();         // closes the window and leaves chat mode

    // Tab k (1..3) controls.
    QTextEdit* TabBox(int tab) const;
    PictureBox* TabButton(int tab) const;
    QLabel* TabName(int tab) const;
    // The private tab in view (1..3), 0 when none.
    int VisiblePrivateTab() const;
    // Only `box` of the four boxes in view.
    void ShowOnly(QTextEdit* box);
    // The tab skin (29, or 31 for a conversation with news) on tab k's button.
    void SetTabSkin(int tab, bool news);

    PictureBox* Picture1 = nullptr;
    QTextEdit* txtchat2 = nullptr;
    QTextEdit* Tchat1 = nullptr;
    QTextEdit* Tchat2 = nullptr;
    QTextEdit* Tchat3 = nullptr;
    PictureBox* bouton1 = nullptr;
    PictureBox* bouton2 = nullptr;
    PictureBox* bouton3 = nullptr;
    ClickLabel* Name1 = nullptr;
    ClickLabel* Name2 = nullptr;
    ClickLabel* Name3 = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* ChatGlobal = nullptr;
    ClickLabel* ChatPrive = nullptr;
    ClickLabel* Label4 = nullptr;
};

// Loaded hidden on first use (its Form_Load runs then).
chat& ChatWindow();
chat* LoadedChatWindow();
void UnloadChatWindow();

// Appends one line to the common channel in game colour `colour` (0..15; another number raises
// error 5), bold, and keeps the newest line in view.
void AddChatText(std::string_view text, int colour);

// Appends "<line break><sender>: <text>" to private tab k in game colour `colour`.
void AddPrivateChatText(int tab, std::string_view line, int colour);

// A press on the chat line: the window comes to full opacity, or opens against the main window
// with the opening sound; the line then takes the keys (chat mode).
void OpenChatWindow();

} // namespace client
