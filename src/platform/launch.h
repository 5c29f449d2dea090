// Starting another program of the program folder (the updater). The program is started directly,
// never through a shell, with no arguments and the program folder as its working folder. Tests
// install a recorder.
#pragma once

#include <string_view>

namespace client {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // `relative` names an existing file of the program folder; true when it was started.
    virtual bool Start(std::string_view relative) = 0;
};

// Starts the program `relative` to the program folder; false when it could not be started.
bool StartAppProgram(std::string_view relative);

// Installs `launcher` (not owned) or, with nullptr, the real one again.
void SetProgramLauncher(ProgramLauncher* launcher);

} // namespace client
