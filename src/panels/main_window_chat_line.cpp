// The chat input line of the main game window: what its keys and a press on it do, and chat mode.
#include "panels/frmQuorin.h"

#include "core/chat_line.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "panels/chat.h"
#include "platform/keys.h"
#include "platform/text_encoding.h"

#include <QPointer>

#include <string>

namespace client {

void frmQuorin::txtMyTextBox_KeyDown(int keyCode) {
    ChatText = FromQString(txtMyTextBox->text());
    Shape1->show();
    txtMyTextBox->setFocus();
    if (keyCode != VkReturn) return;
    txtMyTextBox->clear();
    const chat* window = LoadedChatWindow();
    const std::string line = ChatText;
    QPointer<frmQuorin> self(this);
    // Sending yields: the window may be gone when it returns.
    const bool refocus = SendChatLine(line, {Cooldown, Tmrquizz->isActive(), window ? window->VisiblePrivateTab() : 0});
    if (refocus && self) txtMyTextBox->setFocus();
    ChatText.clear();
}

void frmQuorin::txtMyTextBox_MouseDown() {
    if (Characters.Contains(LocalSlot)) Characters[LocalSlot].IdleCount = 0;
    OpenChatWindow();
    ActivateChatLine();
}

void frmQuorin::ActivateChatLine() {
    txtMyTextBox->show();
    Shape1->show();
    if (Characters.Contains(LocalSlot)) Characters[LocalSlot].ChatActive = 1;
    txtMyTextBox->setFocus();
}

void frmQuorin::LeaveChatMode() {
    // The discarded line is gone from the copy too: the pick-up (Enter on the view) reads the copy
    // to tell a chat Enter from a game one.
    txtMyTextBox->clear();
    ChatText.clear();
    txtMyTextBox->hide();
    Shape1->hide();
    if (Characters.Contains(LocalSlot)) Characters[LocalSlot].ChatActive = 0;
}

void frmQuorin::OpenChatBox() {
    // Chatting counts as activity: a player who only chats is not taken for idle.
    if (Characters.Contains(LocalSlot)) Characters[LocalSlot].IdleCount = 0;
    OpenChatWindow();
    ActivateChatLine();
}

} // namespace client
