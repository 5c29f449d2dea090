// The last-resort trap: errors escaping from real events (a timer, a queued call, a window's event
// handler) end in one box with their number and description, then the client's end, never in
// std::terminate; the end of the process passes through untouched.
#include "platform/client_application.h"

#include "platform/error.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace client {
namespace {

// A window whose own event handler fails on a posted event of the user range.
class ThrowingWidget : public QWidget {
public:
    std::function<void()> onUserEvent;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            onUserEvent();
            return true;
        }
        return QWidget::event(e);
    }
};

// Delivers `fail` through a real event of the given kind (a timer, a queued call, an event handler of
// a window) and runs the event loop until it ends.
void DeliverThrough(int kind, const std::function<void()>& fail) {
    ThrowingWidget widget;
    widget.resize(40, 20);
    switch (kind) {
    case 0: QTimer::singleShot(0, &widget, fail); break;
    case 1: QMetaObject::invokeMethod(&widget, fail, Qt::QueuedConnection); break;
    case 2:
        widget.onUserEvent = fail;
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
        break;
    }
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
}

TEST(LastResortTrap, AnEscapedErrorShowsItsBoxAndEndsTheClient) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        int number;
        std::string description, source;
    };
    const Case cases[] = {
        {"client error", [] { RaiseError(ErrIndexOutOfRange, "zprotec"); }, 9,
         "L'indice n'appartient pas \xE0 la s\xE9lection", "zprotec"},
        {"standard exception", [] { throw std::runtime_error("bad"); }, 5,
         "Argument ou appel de proc\xE9" "dure incorrect", "client"},
        {"anything else", [] { throw 42; }, 5, "Argument ou appel de proc\xE9" "dure incorrect", "client"},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(std::string(c.what) + ", event kind " + std::to_string(kind));
            test::ScriptedDialogs dialogs;
            TestExitGuard exits;
            EXPECT_THROW(DeliverThrough(kind, c.fail), ProcessExit);
            EXPECT_EQ(exits.exits(), 1);
            EXPECT_EQ(exits.lastCode(), 0); // the client's own shutdown
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, UncaughtErrorText(ClientError(c.number, c.description, c.source)));
            EXPECT_EQ(dialogs.shown[0].title, "Erreur");
            EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
        }
    }
    EXPECT_EQ(UncaughtErrorText(ClientError(62, "Tentative de lecture apr\xE8s la fin du fichier", "zprotec")),
              "Une erreur interne au logiciel c'est produite(Num\xE9ros de l'erreur : 62 Description : "
              "Tentative de lecture apr\xE8s la fin du fichier Source : zprotec). Si le probl\xE9me p\xE9rsiste "
              "veulliez contacter un administrateur.");
}

TEST(LastResortTrap, TheEndOfTheProcessPassesThroughWithoutABox) {
    for (int kind = 0; kind < 3; ++kind) {
        test::ScriptedDialogs dialogs;
        TestExitGuard exits;
        EXPECT_THROW(DeliverThrough(kind, [] { ExitProcess(3); }), ProcessExit);
        EXPECT_EQ(exits.lastCode(), 3);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

} // namespace
} // namespace client

namespace client {
namespace {

// The application object speaks French for the toolkit's own texts and draws with the condensed
// interface font, whatever the desktop's language.
TEST(ClientApplicationLook, TheToolkitsOwnTextsAreFrench) {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Oui");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Non");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annuler");

    QLineEdit line;
    std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) entries << action->text().remove('&').section('\t', 0, 0);
    EXPECT_TRUE(entries.contains("Coller")) << entries.join(", ").toStdString();
    EXPECT_FALSE(entries.contains("Paste")) << entries.join(", ").toStdString();
}

TEST(ClientApplicationLook, NamedDesktopFontsAreMatchedWithCondensedOnes) {
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans Condensed");
    for (const char* named : {"Tahoma", "MS Sans Serif", "Arial"})
        EXPECT_EQ(QFontInfo(QFont(named)).family(), "DejaVu Sans Condensed") << named;
}

} // namespace
} // namespace client
