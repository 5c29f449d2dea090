// What Enter in the chat input line sends. The first character picks the channel ("'" broadcast,
// "=" administrators, a double quote global, "*" guild, "!" private message), a leading "/" makes a
// command (quiz answer, "/refresh", "/loc", emoticons, server commands), and plain text goes to the
// private tab in view or, with none, to the players around. The say, broadcast, guild and private
// channels share one anti-flood pause: a message goes out only when no seconds are left, and then
// sets two. Refusals go to the information bubble. Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <string_view>

namespace client {

// Seconds of anti-flood pause each guarded message sets.
inline constexpr uint8_t kChatCooldownSeconds = 2;

// What the line needs of the windows around it.
struct ChatLineContext {
    // The anti-flood countdown (seconds left), counted down elsewhere once a second.
    uint8_t& cooldown;
    // The first seconds after the main window loaded: quiz answers are not sent yet.
    bool quizWaiting = false;
    // The private tab of the chat window in view (1..3), 0 when none.
    int visiblePrivateTab = 0;
};

// Acts on one line the player entered (the line itself is already emptied). Returns true when the
// focus should go back to the line.
bool SendChatLine(std::string_view line, ChatLineContext context);

} // namespace client
