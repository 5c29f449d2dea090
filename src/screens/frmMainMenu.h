// The login screen: account name and password (optionally remembered), the connect button, the
// server status line kept fresh by a 10 s poll, the looping background and four animated buttons
// (new account, password change, forum and social page links). Loaded once at start-up and hidden,
// never unloaded while the client runs: closing it ends the client.
#pragma once

#include "widgets/player_window.h"
#include "screens/background_animation.h"
#include "widgets/click_label.h"
#include "screens/ucAniGIF.h"

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

namespace client {

class frmMainMenu : public PlayerWindow {
    Q_OBJECT
public:
    // Writes the server status line in `colour`, kept clear of the version caption.
    static void SetStatusLine(QLabel* label, QColor colour, std::string_view text);
    frmMainMenu();
    ~frmMainMenu() override;

    // The load sequence: music, status request, remembered account, then shown.
    void Load();
    // Closes the socket, points it at the server and connects (waits up to 3 s).
    bool CheckServerStatus();

    void picConnect_Click();
    void ucAniGIF1_Click();
    void ucAniGIF2_Click();
    void ucAniGIF3_Click();
    void ucAniGIF4_Click();
    void picQuit_Click();
    void tmr_etatserveur_Timer();

    std::string ServerAddress;
    std::string ServerPort = "5236";

    QWidget* Pic = nullptr; // the background picture: drag handle
    std::unique_ptr<BackgroundAnimation> animation;
    QTimer* tmr_etatserveur = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* Label5[2]{};
    QCheckBox* Check2 = nullptr;
    QLabel* Label1 = nullptr;
    ClickLabel* picConnect = nullptr;
    ucAniGIF* ucAniGIF1 = nullptr;
    ucAniGIF* ucAniGIF2 = nullptr;
    ucAniGIF* ucAniGIF3 = nullptr;
    ucAniGIF* ucAniGIF4 = nullptr;
    ClickLabel* picQuit = nullptr;
    QLabel* enligne = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* version = nullptr;
    QLabel* connexionOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LinkButton(const char* key);
};

// The caption of `enligne` while the server is closed, after its leading blanks.
inline constexpr std::string_view kServerClosedText = "...::: Jeux fermer :::...";

} // namespace client

namespace client {

// The windows of the login road as they stand (nullptr for one not loaded). The login screen is made
// on first use.
frmMainMenu& MainMenuWindow();
class FraWAIT;
class Chargement;
class fraPers;
class FraNewPers;
class FraNew;
class FraCle;
FraWAIT* WaitBoxWindow();
Chargement* LoadingWindow();
// The loading window unloaded when it is loaded (the play loop starts).
void UnloadLoadingWindow();
fraPers* CharacterChoiceWindow();
FraNewPers* CharacterCreationWindow();
FraNew* AccountCreationWindow();
FraCle* PasswordChangeWindow();
// Destroys every window of the login road (the tests' fresh start).
void UnloadLoginRoadWindows();

} // namespace client
