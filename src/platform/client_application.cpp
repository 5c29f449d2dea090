#include "platform/client_application.h"

#include "platform/dialogs.h"
#include "platform/number_notation.h"
#include "platform/process.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace client {
namespace {

LastResortEnd g_end = nullptr;
// Set while the box of an escaped error shows: a second error escaping meanwhile (a timer firing
// under the box) is dropped, as the program is ending anyway.
bool g_ending = false;

// The toolkit's own texts (the buttons of message and input boxes, the menu of text boxes, the
// standard dialogs) in French, as the rest of the interface, from the distribution's translation.
void UseFrenchToolkitTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French, QLocale::France), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// The windows are laid out for narrow desktop fonts of about 8 points. The fonts they name are
// matched with fonts of the same width that the client depends on (the DejaVu families), and the
// interface font is the condensed sans-serif at that size, so captions fit the places given them.
void UseInterfaceFonts() {
    const QString condensed = QStringLiteral("DejaVu Sans Condensed");
    for (const char* narrow : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial", "Arial Black"})
        QFont::insertSubstitution(QString::fromLatin1(narrow), condensed);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Palatino Linotype"), condensed);
    QFont font(condensed);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

} // namespace

ClientApplication::ClientApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The toolkit has just given the C library the desktop's locale; numbers keep their point.
    UseFixedNumberNotation();
    UseFrenchToolkitTexts(*this);
    UseInterfaceFonts();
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
