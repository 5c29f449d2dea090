/*
 * Forwards to the free function; unqualified, the call would recurse.
 */
#include "panels/text_windows.h"

#include "panels/npc_text.h"

namespace client {

void PanelTextWindows::RevealNpcText() { client::RevealNpcText(); }

} // namespace client
