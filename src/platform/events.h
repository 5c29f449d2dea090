// The one yield of the client: code that waits processes pending window events, timers and socket
// arrivals through DoEvents, and nothing else. The play loop runs inside a message handler and
// modal boxes run nested loops, so DoEvents may be entered from deep inside other handlers.
#pragma once

#include <functional>

namespace client {

void DoEvents();

// While a hook is set, every DoEvents calls it first, before the pending events: a test makes
// something happen at a chosen yield this way (bytes that arrive while a handler waits). Returns
// the previous hook.
using YieldHook = std::function<void()>;
YieldHook SetYieldHookForTests(YieldHook hook);

} // namespace client
