// Start-up and shutdown of the client. Main runs every start-up step under one error trap: any error
// (the client's own, or any other exception) shows the loading-error box and ends the client. The program then lives in its windows until
// ShutdownClient, the one normal end.
#pragma once

#include "platform/error.h"

#include <string>

namespace client {

// What the start-up asks of the windows, in its order: the option boxes read from an existing
// Account.ini, the main game window loaded hidden, the sound options, the login screen shown with
// the keys in its name box; at the end of DirectDraw the windows showing its sheets unloaded; the
// death window closed when the local player gets up; the main window's title emptied at the end.
// The assembly installs it.
class StartupWindows {
public:
    virtual ~StartupWindows() = default;

    virtual void ReadOptionBoxes() = 0;
    virtual void LoadMainGameWindow() = 0;
    virtual void LoadSoundOptions() = 0;
    virtual void ShowLoginScreen() = 0;
    virtual void UnloadSheetWindows() = 0;
    virtual void ResetDeathWindow() = 0;
    virtual void ClearMainWindowTitle() = 0;
};

// The installed windows; with none installed it is a programming error (std::logic_error).
StartupWindows& StartWindows();
void SetStartupWindows(StartupWindows* windows);

// The client's start after the application object exists and the assembly installed the windows
// (AssembleClient): prepares the client and shows the login screen, then returns; the program
// lives on in its windows.
void Main();

// The one normal end of the program; does not return.
[[noreturn]] void ShutdownClient();

// The text of the start-up error box for `error` (Windows-1252).
std::string StartupErrorText(const ClientError& error);

} // namespace client
