// Handlers of the chat, notice and dialog messages: notices in the information bubble ("msgbull"),
// lines of the chat window's common channel ("saymsg", "globalmsg", "playermsg", "mapmsg",
// "adminmsg", at most 50 characters a line), speech balloons ("mapmsg2"), the three private tabs
// opened, closed and fed by the server ("openchat<k>", "quit<k>", "sendchat<k>"), letters and
// pictures ("lettres", "images"), the server's Yes/No question ("prompt"), web pages ("lance", http
// and https only) and the beginner's guide ("commande").
#include "platform/clock.h"
#include "core/fixed_text.h"
#include "core/game_panels.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/dispatch.h"
#include "net/framing.h"
#include "panels/panel_handlers.h"
#include "core/login_messages.h"
#include "panels/chat.h"
#include "panels/frmInfoBulle.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/web_links.h"
#include "panels/Tuto.h"

#include <string>

namespace client {
namespace {

// The longest line the common channel gets; longer texts are cut into lines of that length.
constexpr size_t kChatLineLength = 50;

void OnChatLine(const Message& m) {
    const std::string text(m.Text(1));
    const int32_t colour = m.Int32(2);
    if (text.size() <= kChatLineLength) {
        AddChatText(text, colour);
        return;
    }
    for (size_t at = 0; at < text.size(); at += kChatLineLength)
        AddChatText(std::string_view(text).substr(at, kChatLineLength), colour);
}

void OnSpeech(const Message& m) {
    const std::string text(m.Text(1));
    SpeechBalloon& balloon = SpeechBalloons[m.Int32(2)];
    balloon.Text = text;
    balloon.SetTick = static_cast<int32_t>(GetTickCount());
}

CharacterState& Me() {
    return Characters[LocalSlot];
}

void OnOpenChat(int tab, const Message& m) {
    std::string& partner = Me().ChatPartners[tab];
    // The tab is in use: the server must take another one.
    if (!partner.empty()) return;
    partner = std::string(m.Text(1));
    chat& window = ChatWindow();
    window.SetTabSkin(tab, true);
    SetLabelText(window.TabName(tab), partner);
    window.TabButton(tab)->show();
    PlaySfx("msg.wav");
}

void OnQuitChat(int tab, const Message&) {
    chat& window = ChatWindow();
    SetLabelText(window.TabName(tab), "");
    // The common channel comes back when the closed conversation was the one in view; another
    // conversation in view stays there (and keeps receiving what the player types).
    const bool inView = window.TabBox(tab)->isVisibleTo(&window);
    window.TabBox(tab)->hide();
    window.TabButton(tab)->hide();
    Me().ChatPartners[tab].clear();
    if (inView || window.VisiblePrivateTab() == 0) window.ShowOnly(window.txtchat2);
    window.TabBox(tab)->clear();
    PlaySfx("MENU_Fermer.wav");
}

void OnPrivateChat(int tab, const Message& m) {
    const std::string text(m.Trimmed(1));
    const std::string sender(m.Text(2));
    const int colour = TrimSpaces(sender) == PlayerNameOf(LocalSlot) ? 7 : 15;
    AddPrivateChatText(tab, "\n" + sender + ": " + text, colour);
    chat& window = ChatWindow();
    if (!window.TabBox(tab)->isVisibleTo(&window)) {
        window.SetTabSkin(tab, true);
        PlaySfx("msg.wav");
    }
}

void OnPrompt(const Message& m) {
    const std::string question(m.Trimmed(1));
    const std::string value = m.NumberText(2);
    const MsgResult answer = MsgBox(question, MsgButtons::YesNo, MsgIcon::None, GameTitle);
    SendMessage("prompt", {answer == MsgResult::Yes ? 6 : 7, value});
}

void OnLetter(const Message& m) {
    const std::string text(m.Text(1));
    PlaySfx("MENU_Valider.wav");
    Panels().ShowLetter(text);
}

void OnPicture(const Message& m) {
    // Only the number's digits choose the file: a name from the server never reaches the path.
    const std::string number = m.NumberText(1);
    PlaySfx("MENU_Valider.wav");
    Panels().ShowPicture(number);
}

} // namespace

void RegisterChatHandlers() {
    SetMessageHandler("msgbull", [](const Message& m) { ShowInfoBubble(std::string(m.Text(1))); });
    for (const char* name : {"saymsg", "globalmsg", "playermsg", "mapmsg", "adminmsg"}) SetMessageHandler(name, OnChatLine);
    SetMessageHandler("mapmsg2", OnSpeech);
    for (int tab = 1; tab <= 3; ++tab) {
        const std::string k = std::to_string(tab);
        SetMessageHandler("openchat" + k, [tab](const Message& m) { OnOpenChat(tab, m); });
        SetMessageHandler("quit" + k, [tab](const Message& m) { OnQuitChat(tab, m); });
        SetMessageHandler("sendchat" + k, [tab](const Message& m) { OnPrivateChat(tab, m); });
    }
    SetMessageHandler("lettres", OnLetter);
    SetMessageHandler("images", OnPicture);
    SetMessageHandler("prompt", OnPrompt);
    SetMessageHandler("lance", [](const Message& m) { OpenWebAddress(m.Text(1)); });
    SetMessageHandler("commande", [](const Message&) { OpenGuide(); });
}

} // namespace client
