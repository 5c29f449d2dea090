// The assembly of the client: the one place that knows every window folder, builds the real
// windows' implementations of the interfaces through which the game reaches its windows and
// installs them. The program (main) and the tests run this same code.
#pragma once

namespace client {

// Installs the real implementation behind every interface of the game and protocol layers: the
// message-handler themes (their window-filling ones included), the information bubble and NPC
// text typewriter, the login-road windows and the start-up's windows. Builds no window: each is
// made on first use. Safe to call more than once.
void InstallClientWindows();

// The client as the program runs it: InstallClientWindows, then the start-up (Main), which shows
// the login screen and returns; the client then lives in its windows. Needs the application
// object; runs offscreen as well.
void AssembleClient();

} // namespace client
