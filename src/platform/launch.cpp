/*
 * Starts programs through the installed launcher, or through one built on QProcess when none is
 * set. An installed launcher must stay alive until it is replaced or reset.
 */
#include "platform/launch.h"

#include "platform/paths.h"

#include <QProcess>
#include <QString>

namespace client {
namespace {

class RealLauncher final : public ProgramLauncher {
public:
    bool Start(std::string_view relative) override {
        std::filesystem::path path = AppPath(relative);
        // AppPath gives an empty path for a name that would leave the program folder.
        if (path.empty()) return false;
        return QProcess::startDetached(QString::fromStdString(path.string()), {},
                                       QString::fromStdString(AppFolder().string()));
    }
};

ProgramLauncher* g_launcher = nullptr;

} // namespace

bool StartAppProgram(std::string_view relative) {
    static RealLauncher real;
    return (g_launcher ? *g_launcher : static_cast<ProgramLauncher&>(real)).Start(relative);
}

void SetProgramLauncher(ProgramLauncher* launcher) {
    g_launcher = launcher;
}

} // namespace client
