#include "platform/client_application.h"

#include "platform/dialogs.h"
#include "platform/number_notation.h"
#include "platform/process.h"

namespace client {
namespace {

LastResortEnd g_end = nullptr;
// Set while the box of an escaped error shows: a second error escaping meanwhile (a timer firing
// under the box) is dropped, as the program is ending anyway.
bool g_ending = false;

} // namespace

ClientApplication::ClientApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The toolkit has just given the C library the desktop's locale; numbers keep their point.
    UseFixedNumberNotation();
}

bool ClientApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProcessExit&) {
        throw;
    } catch (...) {
        if (g_ending) return false;
        EndOnUncaughtError(CurrentErrorOf("client"));
    }
}

void SetLastResortEnd(LastResortEnd end) { g_end = end; }

std::string UncaughtErrorText(const ClientError& error) {
    return "Une erreur interne au logiciel c'est produite(Num\xE9ros de l'erreur : " +
           std::to_string(error.number) + " Description : " + error.description + " Source : " + error.source +
           "). Si le probl\xE9me p\xE9rsiste veulliez contacter un administrateur.";
}

void EndOnUncaughtError(const ClientError& error) {
    struct Ending {
        Ending() { g_ending = true; }
        ~Ending() { g_ending = false; }
    } ending;
    MsgBox(UncaughtErrorText(error), MsgButtons::Ok, MsgIcon::Critical, "Erreur");
    if (g_end) g_end();
    ExitProcess(1);
}

} // namespace client
