// Start-up and shutdown of the client. Main runs every start-up step under one error trap: any error
// (the client's own, or any other exception) shows the loading-error box and ends the client. The program then lives in its windows until
// ShutdownClient, the one normal end.
#pragma once

#include "platform/error.h"

#include <string>

namespace client {

// The program's entry after the application object exists: prepares the client and shows the
// login screen, then returns; the program lives on in its windows.
void Main();

// The one normal end of the program; does not return.
[[noreturn]] void ShutdownClient();

// The text of the start-up error box for `error` (Windows-1252).
std::string StartupErrorText(const ClientError& error);

} // namespace client
