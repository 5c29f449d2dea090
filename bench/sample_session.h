// What the soaks run by hand share: the sample program folder aimed at their scripted server, the
// sample scenario, the login road taken from a driving timer, and the resident memory they report.
#pragma once

#include "client_tokens.h"
#include "sample_folder.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "core/login_messages.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

namespace bench {

inline double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Writes the sample program folder into `folder`, its server at `address`, port 5236.
inline bool WriteSampleFolderFor(client::test::TempAppFolder& folder, const char* address) {
    if (!client::tools::WriteSampleFolder(folder.path())) return false;
    client::tools::WriteClientTokens(folder.path());
    folder.Write("Config/IpConfig.ini", std::string("[IPCONFIG]\r\nIP=") + address + "\r\nPORT=5236\r\n");
    return true;
}

// The sample server's scenario, or nothing when it cannot be read.
inline std::optional<std::string> SampleScenario() {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

// One step of the login road as the sample account, from the driving timer: the account and
// password, then the first character. Returns true once the character is chosen. Clicks are
// posted, never made from the timer: the play loop that a click leads into runs inside the click,
// and the timer must keep firing meanwhile.
inline bool StepThroughLogin(int& step) {
    using namespace client;
    if (step == 0 && ServerCapacity == 100) {
        MainMenuWindow().txtName->setText("essai");
        MainMenuWindow().txtPassword->setText("essai");
        QTimer::singleShot(0, [] { MainMenuWindow().picConnect_Click(); });
        step = 1;
    } else if (step == 1) {
        if (fraPers* choice = CharacterChoiceWindow(); choice && choice->isVisible()) {
            QTimer::singleShot(0, [] {
                if (fraPers* c = CharacterChoiceWindow()) c->Use_Click(0);
            });
            step = 2;
        }
    }
    return step >= 2;
}

} // namespace bench
