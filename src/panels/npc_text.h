// The NPC text of the local player: what the text window FrmtxtQ shows, and its typewriter. The
// typing state lives in the local player's record (NpcText, NpcTextTick, NpcTextInterval,
// NpcTextTyping, NpcTextShown); the window only shows it. Texts are Windows-1252; positions are
// 1-based characters of the trimmed text (0 before the first).
#pragma once

#include <cstdint>
#include <string_view>

namespace client {

// Places and shows FrmtxtQ with `text` at once (no typewriter). `slot` is not used: callers pass
// the local slot.
void ShowTextWindow(int32_t slot, std::string_view text);

// Starts typing `text` into FrmtxtQ's text box: the text is stored, the tick stamped, the interval
// set to 40 ms and the position to 0, the box emptied and the typing flag set.
void StartNpcTyping(std::string_view text);

// Types `text` from where the typewriter stands: the text is stored, the box emptied and the
// typing flag set, while the tick, the interval and the position keep their values (a quest offer
// goes on at the pace and from the place the previous text left).
void ContinueNpcTyping(std::string_view text);

// One typewriter step; the play loop calls it on every pass. At most one character per interval
// appears; the first "$" of the text becomes the player's name and the rest then shows at once.
void RevealNpcText();

} // namespace client
