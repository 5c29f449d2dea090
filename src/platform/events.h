// The one yield of the client: code that waits processes pending window events, timers and socket
// arrivals through DoEvents, and nothing else. The play loop runs inside a message handler and
// modal boxes run nested loops, so DoEvents may be entered from deep inside other handlers.
#pragma once

namespace client {

void DoEvents();

} // namespace client
