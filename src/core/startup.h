// Start-up and shutdown of the client.
#pragma once

namespace client {

// The program's entry after the application object exists: prepares the client and shows the
// login screen, then returns; the program lives on in its windows.
void Main();

// The one normal end of the program; does not return.
[[noreturn]] void ShutdownClient();

} // namespace client
