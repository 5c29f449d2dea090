/*
 * Sorts a typed line by its first characters and sends the matching message; the first test that
 * fits decides, so the order of the tests matters. Broadcast, guild, private and ordinary chat
 * share one pause through Guarded, while the other sends do not wait for it. The result is true
 * for an empty or blank line and for ordinary chat, and false for the rest.
 */
#include "core/chat_line.h"

#include "core/definitions.h"
#include "platform/clock.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/admin_senders.h"
#include "net/framing.h"
#include "core/play_senders.h"
#include "core/text_windows.h"
#include "platform/keys.h"
#include "platform/text_encoding.h"

#include <QPointer>

#include <string>

namespace client {
namespace {

// Changes ASCII letters only and accepts a text shorter than count, which is then used whole.
std::string LowerPrefix(std::string_view text, size_t count) {
    std::string out(text.substr(0, count));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Runs `send` unless the anti-flood pause still runs; the pause then starts again.
template <class Send> void Guarded(uint8_t& cooldown, Send send) {
    if (cooldown > 0) {
        ShowInfoBubble("Protection Anti-Flood, Merci d'attendre " + std::to_string(cooldown) +
                       " secondes avant de pouvoir envoyer un nouveau message.");
        return;
    }
    // Set before the send, so the pause already holds while the send runs.
    cooldown = kChatCooldownSeconds;
    send();
}

void RequestRefresh(const CharacterState& me) {
    if (me.MoveKind != 0) {
        ShowInfoBubble("Impossible en mouvement");
        return;
    }
    if (me.RequestPending) {
        ShowInfoBubble("Veuillez patientez");
        return;
    }
    // Locked before the send, since messages handled during it must find the lock in place;
    // locking afterwards could undo a release.
    InputLocked = true;
    SendMessage("refresh");
    // The send let messages in, which may have rebuilt the player table: looked up again.
    if (CharacterState* now = LocalCharacter()) {
        now->RequestTick = static_cast<int32_t>(GetTickCount());
        now->RequestPending = 1;
    }
}

void SendPrivateLine(std::string_view rest, uint8_t& cooldown) {
    const size_t blank = rest.find(' ');
    const std::string_view text = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    // A name alone, or a name and its blank, is no message; whatever follows the blank is.
    if (text.empty()) {
        ShowInfoBubble("Utiliser: !nomjoueur msgici");
        return;
    }
    // "bob hello there" splits at the first blank into the name "bob" and the text "hello there".
    // The usage hint above does not start the pause.
    const std::string_view name = rest.substr(0, blank);
    Guarded(cooldown, [&] { SendPrivateChat(text, name); });
}

// The emoticon whose command is the line, or -1. Entries holding "/" are empty.
int32_t EmoticonOf(const std::string& trimmed) {
    for (int32_t i = 0; i <= MaxEmoticons; ++i) {
        // The search ends at the first missing entry, so entries after a gap are not found.
        if (!Emoticons.Contains(i)) break;
        const std::string command = TrimSpaces(Emoticons[i].Command);
        if (command != "/" && command == trimmed) return i;
    }
    return -1;
}

} // namespace

bool SendChatLine(std::string_view line, ChatLineContext context) {
    if (line.empty()) return true;
    const char first = line.front();
    const std::string_view rest = line.substr(1);
    const std::string trimmedRest = TrimSpaces(rest);

    if (first == '\'') {
        if (!trimmedRest.empty()) Guarded(context.cooldown, [&] { SendBroadcastChat(rest); });
        return false;
    }
    // Has to stand before the "/r" test below, which would otherwise take "/refresh" as a quiz
    // answer.
    if (LowerPrefix(line, 8) == "/refresh") {
        if (Characters.Contains(LocalSlot)) RequestRefresh(Characters[LocalSlot]);
        return false;
    }
    if (first == '=') {
        if (!trimmedRest.empty()) SendAdminChat(rest);
        return false;
    }
    if (first == '"') {
        if (!trimmedRest.empty()) SendGlobalChat(rest);
        return false;
    }
    if (first == '*') {
        if (!trimmedRest.empty()) Guarded(context.cooldown, [&] { SendGuildChat(rest); });
        return false;
    }
    if (first == '!') {
        SendPrivateLine(rest, context.cooldown);
        return false;
    }

    // "/r 42" sends "42", and "/r" alone sends an empty answer. Other lines starting with a
    // lower-case "/r" end here too, so an emoticon command of that form is not reached.
    if (line.substr(0, 2) == "/r") {
        if (!context.quizWaiting) SendMessage("repquizz", {line.size() > 3 ? line.substr(3) : std::string_view()});
        return false;
    }
    // Without a local character, or with access of 1 or less, "/loc" falls through to the emoticon
    // and command test.
    const CharacterState* me = Characters.Contains(LocalSlot) ? &Characters[LocalSlot] : nullptr;
    if (me && me->Access > 1 && LowerPrefix(line, 4) == "/loc") {
        RequestPositionReport();
        return false;
    }
    const std::string trimmed = TrimSpaces(line);
    // Tested on the trimmed line, so "  /wave" counts as a command as well; an unknown one is sent
    // untrimmed.
    if (!trimmed.empty() && trimmed.front() == '/') {
        const int32_t emoticon = EmoticonOf(trimmed);
        if (emoticon >= 0)
            SendMessage("checkemoticons", {emoticon});
        else
            SendMessage("checkcommands", {line});
        return false;
    }
    if (trimmed.empty()) return true;
    if (context.visiblePrivateTab >= 1 && context.visiblePrivateTab <= 3 && me) {
        SendMessage("sendchat", {line, me->ChatPartners[context.visiblePrivateTab]});
        return false;
    }
    // Returns true even when the pause held the line back.
    Guarded(context.cooldown, [&] { SendSayChat(line); });
    return true;
}

} // namespace client
