// The windows of the login road and what the protocol side does to them. Each window lives in one
// QPointer: made on first use, destroyed directly by its unload (never deferred: the play loop may
// run inside a handler of these windows and the main event loop would not come back to delete it).
#include "screens/login_road_windows.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "platform/host_info.h"
#include "platform/text_encoding.h"
#include "screens/Chargement.h"
#include "screens/FraCle.h"
#include "screens/FraNew.h"
#include "screens/FraNewPers.h"
#include "screens/FraWAIT.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include <cstdio>

namespace client {
namespace {

// A QPointer turns null by itself when its window is destroyed, so the null tests below also cover
// a window deleted along with its owner.
QPointer<frmMainMenu> g_mainMenu;
QPointer<FraWAIT> g_wait;
QPointer<Chargement> g_loading;
QPointer<fraPers> g_choice;
QPointer<FraNewPers> g_creation;
QPointer<FraNew> g_newAccount;
QPointer<FraCle> g_passwordChange;

// The pointer is cleared before the delete, so code that runs during the window's destruction
// already finds it unloaded. Unloading twice does nothing.
template <class W> void Unload(QPointer<W>& window) {
    if (W* w = window.data()) {
        window.clear();
        delete w;
    }
}

// Subtracting the window's own middle gives its top left corner. An owner at (100, 100) of 800x600
// has its centre at (499, 399); a 200x100 window has (99, 49), so it moves to (400, 350).
void CentreOn(QWidget* window, QWidget* owner) {
    if (owner) window->move(owner->geometry().center() - window->rect().center());
}

// Waits in a nested event loop until `window` is hidden or destroyed.
class ModalWait : public QObject {
public:
    // Hiding and destruction reach the loop by separate ways: the event filter sees the hide, the
    // destroyed signal reports a deletion.
    explicit ModalWait(QWidget* window) : window_(window) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    void Run() {
        // A window already hidden sends no further hide event, so entering the loop for it could
        // wait without end.
        if (window_ && window_->isVisible()) loop_.exec();
        // The window may have been deleted while the loop ran; the QPointer is then null and there
        // is no filter left to remove.
        if (window_) window_->removeEventFilter(this);
    }

protected:
    // Returning false lets the window handle the event as usual; the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop loop_;
};

// Blocks the caller until the window is hidden or destroyed. Hiding does not unload it, but a
// handler may have deleted it meanwhile, so callers must not use the window after this returns
// without testing its pointer again.
void ShowModal(PlayerWindow* window) {
    // Modality must be set before the window is shown; Qt does not apply a change to a window that
    // is already visible.
    window->setWindowModality(Qt::ApplicationModal);
    window->ShowOwned(&MainMenuWindow());
    ModalWait(window).Run();
}

} // namespace

// Creates the login screen when absent, so a call after the unload makes a new one. Code that must
// not bring it back tests g_mainMenu instead.
frmMainMenu& MainMenuWindow() {
    if (!g_mainMenu) g_mainMenu = new frmMainMenu;
    return *g_mainMenu;
}
// Like the four accessors after it, this gives null while its window is not loaded and never
// creates it.
FraWAIT* WaitBoxWindow() {
    return g_wait;
}
Chargement* LoadingWindow() {
    return g_loading;
}
fraPers* CharacterChoiceWindow() {
    return g_choice;
}
FraNewPers* CharacterCreationWindow() {
    return g_creation;
}
FraNew* AccountCreationWindow() {
    return g_newAccount;
}
FraCle* PasswordChangeWindow() {
    return g_passwordChange;
}

void UnloadLoadingWindow() {
    Unload(g_loading);
}

// The login screen goes last because ShowOwned makes it the parent of the others, and a parent
// deletes its children. Each window is thus unloaded through its own pointer first.
void UnloadLoginRoadWindows() {
    Unload(g_creation);
    Unload(g_choice);
    Unload(g_newAccount);
    Unload(g_passwordChange);
    Unload(g_loading);
    Unload(g_wait);
    Unload(g_mainMenu);
}

void LoginRoadWindows::SetLoginBoxes(std::string_view accountName, std::string_view password) {
    MainMenuWindow().txtName->setText(ToQString(accountName));
    MainMenuWindow().txtPassword->setText(ToQString(password));
}

void LoginRoadWindows::ShowWaitBox() {
    if (!g_wait) g_wait = new FraWAIT(&MainMenuWindow());
    CentreOn(g_wait, &MainMenuWindow());
    g_wait->ShowOwned(&MainMenuWindow());
}

void LoginRoadWindows::HideWaitBox() {
    if (g_wait) g_wait->hide();
}

bool LoginRoadWindows::WaitBoxVisible() {
    return g_wait && g_wait->isVisible();
}

void LoginRoadWindows::ShowLoginScreen() {
    MainMenuWindow().show();
    MainMenuWindow().raise();
}

void LoginRoadWindows::HideLoginScreen() {
    if (g_mainMenu) g_mainMenu->hide();
}

void LoginRoadWindows::ShowServerOnline(int32_t playersConnected, int32_t capacity) {
    frmMainMenu& menu = MainMenuWindow();
    // The hexadecimal escape ends at the "s", which is no hexadecimal digit. With 12 and 100 the
    // text ends in ": 12 / 100".
    std::string text =
        "Serveur en ligne - Nombre de joueurs connect\xE9s : " + std::to_string(playersConnected) + " / " +
        std::to_string(capacity);
    // 60000 as a colour value: red 96, green 234, blue 0.
    frmMainMenu::SetStatusLine(menu.enligne, QColor(96, 234, 0), text);
    menu.connexionOK->show();
}

void LoginRoadWindows::StopServerStatusPoll() {
    if (g_mainMenu) g_mainMenu->tmr_etatserveur->stop();
}

// Unlike HideLoginScreen, this creates the login screen when there is none, so the button is
// already hidden when that screen is shown.
void LoginRoadWindows::HideConnectButton() {
    MainMenuWindow().picConnect->hide();
}

// The window is reused between loads, hence the bar set back to 0. The final repaint draws it at
// once, without waiting for control to return to the event loop.
void LoginRoadWindows::ShowLoadingWindow() {
    if (!g_loading) g_loading = new Chargement(&MainMenuWindow());
    g_loading->SetProgressTwips(0);
    CentreOn(g_loading, &MainMenuWindow());
    g_loading->ShowOwned(&MainMenuWindow());
    g_loading->repaint();
}

void LoginRoadWindows::ShowCharacterChoice(const std::array<CharacterSlotInfo, 3>& entries) {
    // A fresh window each time keeps the smaller changes made to empty slots, such as their font,
    // from carrying over. Destroying an older choice also ends the wait of its ShowModal.
    Unload(g_choice);
    g_choice = new fraPers(&MainMenuWindow());
    // Must come before ShowModal, which returns only once the choice is closed; the wait box would
    // stay up until then.
    HideWaitBox();
    for (int i = 0; i < 3; ++i) {
        const CharacterSlotInfo& slot = entries[i];
        // An empty name marks a free slot, whose button offers creation instead of play.
        if (!slot.name.empty()) {
            g_choice->Use[i]->setText("START");
            g_choice->lblname[i]->setText(ToQString("Pseudo : " + TrimSpaces(slot.name)));
            g_choice->lblclass[i]->setText(ToQString("Personnage : " + TrimSpaces(slot.className)));
            g_choice->lbllevel[i]->setText(ToQString("Level " + slot.level));
        } else {
            g_choice->lblclass[i]->setText("Place Vide");
            QFont font = g_choice->lblclass[i]->font();
            font.setPointSize(10);
            g_choice->lblclass[i]->setFont(font);
            g_choice->lblname[i]->setText("");
            g_choice->lbllevel[i]->setText("");
            g_choice->Use[i]->setText("CREER");
        }
    }
    CentreOn(g_choice, &MainMenuWindow());
    ShowModal(g_choice);
}

void LoginRoadWindows::UnloadCharacterChoice() {
    Unload(g_choice);
}
void LoginRoadWindows::UnloadAccountCreation() {
    Unload(g_newAccount);
}
void LoginRoadWindows::UnloadCharacterCreation() {
    Unload(g_creation);
}
void LoginRoadWindows::UnloadPasswordChange() {
    Unload(g_passwordChange);
}
// Only shows the window and returns at once, without the nested wait of ShowCharacterChoice.
void LoginRoadWindows::ShowCharacterChoiceAgain() {
    if (g_choice) g_choice->show();
}

void OpenCharacterCreation() {
    if (!g_creation) g_creation = new FraNewPers(&MainMenuWindow());
    g_creation->txtname->clear();
    // The window is reused, so old entries go first. The loop adds classes from 0 without gaps,
    // which keeps each row number equal to its class index.
    g_creation->cmbClass->clear();
    // Only classes the class table holds: opened before any table arrived, the list stays empty.
    for (long n = 0; n <= MaxClassIndex && ClassTemplates.Contains(n); ++n)
        g_creation->cmbClass->addItem(ToQString(TrimSpaces(ClassTemplates[n].Name)));
    g_creation->cmbClass->setCurrentIndex(0);
    // Centred over the character choice when that is loaded, though ShowModal still makes the
    // login screen its owner.
    CentreOn(g_creation, CharacterChoiceWindow() ? static_cast<QWidget*>(CharacterChoiceWindow())
                                                 : &MainMenuWindow());
    ShowModal(g_creation);
}

void LoginRoadWindows::ShowAccountCreation() {
    // Centred only when created, so a reopened window keeps the place it was moved to.
    if (!g_newAccount) {
        g_newAccount = new FraNew(&MainMenuWindow());
        CentreOn(g_newAccount, &MainMenuWindow());
    }
    g_newAccount->ShowOwned(&MainMenuWindow());
}

void LoginRoadWindows::ShowPasswordChange() {
    if (!g_passwordChange) {
        g_passwordChange = new FraCle(&MainMenuWindow());
        CentreOn(g_passwordChange, &MainMenuWindow());
    }
    ShowModal(g_passwordChange);
}

bool LoginRoadWindows::MainGameWindowVisible() {
    // A null main window counts as not visible.
    QWidget* window = WindowLinks().LoadedMainWindow();
    return window && window->isVisible();
}
void LoginRoadWindows::HideMainGameWindow() {
    if (QWidget* window = WindowLinks().LoadedMainWindow()) window->hide();
}

void LoginRoadWindows::EnterGame() {
    WindowLinks().EnterWorld();
}

} // namespace client
