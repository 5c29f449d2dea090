/*
 * Builds the login screen, brings it up in Load and checks the connection before a login, an
 * account creation or a password change goes ahead. Load relies on the widgets made by the
 * constructor and sets the server address before the first connection, because the 10 s poll
 * reuses that address whenever the link is lost. The status line is more than display: the
 * password-change button reads its text back to learn whether the server is closed. A login raises
 * the wait box first, and that box also blocks the other server actions while it is up.
 */
#include "screens/frmMainMenu.h"

#include "platform/password_box.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "core/sound.h"
#include "core/startup.h"
#include "core/account_senders.h"
#include "net/connection.h"
#include "net/framing.h"
#include "core/login_messages.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/tcp_client.h"
#include "platform/text_encoding.h"
#include "platform/web_links.h"
#include "core/login_windows.h"
#include "screens/remembered_password.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace client {
namespace {

int Twips(int twips) {
    return TwipsToPixels(twips);
}
QRect TwipsRect(int x, int y, int w, int h) {
    return QRect(Twips(x), Twips(y), Twips(w), Twips(h));
}

constexpr std::string_view kAccountFile = "Config/Account.ini";
// Kept as text because it travels as a message field, both in Load and in each poll.
constexpr const char* kBuildNumber = "4021";

// The .mid file is preferred; without it the .mp3 name is passed on unchecked. The test needs the
// Music folder in its path, the player call takes the bare name.
void StartMenuMusic() {
    StartMusicPlayback(FileExistsInAppFolder("Music/mainmenu.mid") ? "mainmenu.mid" : "mainmenu.mp3");
}

void Refuse(std::string_view text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, ApplicationTitle);
}

// The limit of 20 also cuts text set by code, so a longer remembered name would be shortened when
// Load fills the box.
QLineEdit* LoginBox(QWidget* parent, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(20);
    box->setFrame(false);
    box->setFont(QFont("Tahoma", 9, QFont::Bold));
    box->setStyleSheet("QLineEdit { color: white; background: black; }");
    return box;
}

// The size is fitted once, to the text given here; a caption changed later needs another
// adjustSize. Accented letters are single Windows-1252 bytes written as hex escapes. Such an
// escape swallows any hex digit after it, so a literal must be split when a letter from a to f
// follows.
QLabel* Caption(QWidget* parent, const char* cp1252, int x, int y) {
    auto* label = new QLabel(ToQString(cp1252), parent);
    label->setTextFormat(Qt::PlainText);
    label->move(Twips(x), Twips(y));
    label->setStyleSheet("color: white;");
    label->adjustSize();
    return label;
}

} // namespace

// The status line grows with its text up to the version caption at its right; a longer text
// wraps onto a second line there instead of running under the version.
void frmMainMenu::SetStatusLine(QLabel* label, QColor colour, std::string_view text) {
    label->setStyleSheet(QString("color: %1;").arg(colour.name()));
    label->setText(ToQString(text));
    // Wrapping is switched off and the position reset because an earlier, longer text may have
    // left the label wrapped and raised. adjustSize then measures the whole text on one line.
    label->setWordWrap(false);
    label->move(Twips(6240), Twips(6240));
    label->adjustSize();
    // 10920 is the left edge of the version caption made in the constructor; move both together.
    // At 15 twips to the pixel the room is 728 - 4 - 416 = 308 pixels.
    const int room = Twips(10920) - 4 - label->x();
    if (label->width() > room) {
        // Two lines: raised as much as the window's bottom edge needs.
        label->setWordWrap(true);
        label->resize(room, label->heightForWidth(room));
        // Keeps 2 pixels free below the label. In a window 443 high with the label at 416, a
        // height of 34 gives 407 and raises it, while a height of 20 gives 421 and leaves it at
        // 416.
        if (QWidget* window = label->parentWidget())
            label->move(label->x(), std::min(label->y(), window->height() - label->height() - 2));
    }
}


frmMainMenu::frmMainMenu() : PlayerWindow("frmMainMenu") {
    SetGeometryTwips(0, 0, 12180, 6645);
    setWindowTitle(ToQString(ApplicationTitle));
    SetSkin("Themes/L/1.yrk");
    // Made first so that it lies beneath every later child and takes only the mouse presses they
    // leave.
    Pic = new QWidget(this);
    Pic->setGeometry(TwipsRect(0, 0, 12180, 6645));
    EnableDrag(Pic);
    animation = std::make_unique<BackgroundAnimation>(
        this, std::array<std::string, 5>{"Themes/L/2.yrk", "Themes/L/3.yrk", "Themes/L/4.yrk",
                                         "Themes/L/5.yrk", "Themes/L/6.yrk"});
    // Only prepared here; Load starts it once the first status request has been sent.
    tmr_etatserveur = new QTimer(this);
    tmr_etatserveur->setInterval(10000);
    connect(tmr_etatserveur, &QTimer::timeout, this, [this] { tmr_etatserveur_Timer(); });

    txtName = LoginBox(this, TwipsRect(8280, 1800, 2925, 210));
    txtPassword = LoginBox(this, TwipsRect(8280, 2340, 2925, 210));
    MaskAsPassword(txtPassword);
    SetMainAction([this] { picConnect_Click(); });
    Label5[0] = Caption(this, "Compte :", 9360, 1560);
    Label5[1] = Caption(this, "Mot de passe :", 9240, 2080);
    Check2 = new QCheckBox(this);
    Check2->setGeometry(TwipsRect(9240, 2600, 195, 195));
    Label1 = Caption(this, "Sauvegarde ?", 9480, 2600);

    picConnect = new ClickLabel(this);
    picConnect->setGeometry(TwipsRect(8400, 2880, 2565, 315));
    picConnect->setCursor(Qt::PointingHandCursor);
    connect(picConnect, &ClickLabel::clicked, this, [this] { picConnect_Click(); });
    // The four animated buttons, each playing the animation saved with it.
    ucAniGIF** buttons[4] = {&ucAniGIF1, &ucAniGIF2, &ucAniGIF3, &ucAniGIF4};
    const QRect places[4] = {TwipsRect(7740, 3480, 4425, 600), TwipsRect(8030, 4080, 4155, 465),
                             TwipsRect(8460, 4680, 3720, 435), TwipsRect(8800, 5160, 3375, 405)};
    // The loop fills the four members through their addresses, so the connections below must come
    // after it. Index 0 makes ucAniGIF1, which reads Forms/frmMainMenu/ucAniGIF1.anigif.
    for (int i = 0; i < 4; ++i) {
        auto* button = new ucAniGIF(this);
        button->setObjectName(QString("ucAniGIF%1").arg(i + 1));
        button->setGeometry(places[i]);
        button->ReadPropertiesFile(AniGifPropertiesPath("frmMainMenu", "ucAniGIF" + std::to_string(i + 1)));
        // Placed again so that the layout given here stands whatever reading the saved properties
        // did to the size.
        button->setGeometry(places[i]);
        button->setCursor(Qt::PointingHandCursor);
        *buttons[i] = button;
    }
    connect(ucAniGIF1, &ucAniGIF::Click, this, [this] { ucAniGIF1_Click(); });
    connect(ucAniGIF2, &ucAniGIF::Click, this, [this] { ucAniGIF2_Click(); });
    connect(ucAniGIF3, &ucAniGIF::Click, this, [this] { ucAniGIF3_Click(); });
    connect(ucAniGIF4, &ucAniGIF::Click, this, [this] { ucAniGIF4_Click(); });
    picQuit = new ClickLabel(this);
    picQuit->setGeometry(TwipsRect(11760, 0, 435, 495));
    picQuit->setCursor(Qt::PointingHandCursor);
    connect(picQuit, &ClickLabel::clicked, this, [this] { picQuit_Click(); });

    enligne = new QLabel(this);
    enligne->setTextFormat(Qt::PlainText);
    enligne->move(Twips(6240), Twips(6240));
    enligne->setFont(QFont("Palatino Linotype", 9, QFont::Bold));
    // The font must be set before this call, which measures the text. The number of leading blanks
    // may vary, since ucAniGIF2_Click skips them before comparing.
    SetStatusLine(enligne, QColor(255, 0, 0), std::string(27, ' ') + std::string(kServerClosedText));
    Label2 = Caption(this, "Version: 4.0", 10920, 6240);
    version = new QLabel(this);
    version->hide();
    connexionOK = new QLabel(ToQString("Tu es connect\xE9 au serveur"), this);
    connexionOK->setTextFormat(Qt::PlainText);
    connexionOK->setStyleSheet("color: rgb(0,255,0);");
    connexionOK->move(Twips(2280), Twips(6840));
    connexionOK->adjustSize();
    connexionOK->hide();
}

frmMainMenu::~frmMainMenu() = default;

// Must follow the constructor, whose text boxes, labels and timer it uses.
void frmMainMenu::Load() {
    animation->Start();
    StartMenuMusic();
    SetAlpha(240);
    // With an answer already awaited, the load ends here: no new request, no filled boxes, no poll
    // and no showing of the window.
    if (AwaitingServerStatus) return;
    ServerAddress = GetIniValue("IPCONFIG", "IP", "Config/IpConfig.ini");
    ServerPort = "5236";
    // The result is not used, so the window also comes up without a server and keeps the closed
    // status line from the constructor.
    CheckServerStatus();
    version->setText(kBuildNumber);
    std::string build = FromQString(version->text());
    SendMessage("demandedeconnexion", {"0", build}, Trailer::Separator);
    PutIniValue("INFO", "back", "0", kAccountFile);
    InitKeyNames();
    if (GetIniValue("CONFIG", "Music", kAccountFile) == "1") StartMenuMusic();
    std::string account = TrimSpaces(GetIniValue("INFO", "Account", kAccountFile));
    std::string password = TrimSpaces(LoadRememberedPassword(account));
    txtName->setText(ToQString(account));
    txtPassword->setText(ToQString(password));
    // Ticked when a password was found, so the next login goes on remembering it unless the player
    // clears the box.
    Check2->setChecked(!password.empty());
    // With the whole name selected, typing replaces the remembered account.
    txtName->selectAll();
    SetAlpha(245);
    tmr_etatserveur->start();
    // Centres the window in the part of the screen that taskbars leave free. An 812 x 443 window
    // in an area of 1920 x 1040 at the origin goes to (959 - 405, 519 - 221) = (554, 298).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ShowOwned(nullptr);
    txtName->setFocus();
}

// The old connection is closed first so that the new host and port apply to a fresh one. The port
// is kept as text and converted here.
bool frmMainMenu::CheckServerStatus() {
    CloseSocket();
    Socket().RemoteHost = ServerAddress;
    Socket().RemotePort = static_cast<int>(Val(ServerPort));
    return ConnectSocket();
}

// A lost link gets a second try through CheckServerStatus, which sets the address again. The
// handler itself writes only the closed state; it never turns the line back to open.
void frmMainMenu::tmr_etatserveur_Timer() {
    if (!ConnectSocket()) CheckServerStatus();
    version->setText(kBuildNumber);
    SendMessage("demandedeconnexion", {"0", kBuildNumber}, Trailer::Bare);
    if (!ConnectSocket()) {
        SetStatusLine(enligne, QColor(255, 0, 0), std::string(26, ' ') + std::string(kServerClosedText));
        connexionOK->hide();
    }
}

void frmMainMenu::picConnect_Click() {
    // A visible wait box means a login is under way, so a second click sends nothing.
    if (WaitBoxVisible()) return;
    ShowWaitBox();
    if (!ConnectSocket()) {
        Refuse("Tu n'es pas connect\xE9 au serveur");
        return HideWaitBox();
    }
    PlaySfx("MENU_Valider.wav");
    // Equal counts are refused, 0 of 0 included, which is why the message speaks of both a full
    // and an offline server.
    if (!(PlayersConnected < ServerCapacity)) {
        Refuse("Aucune place disponible ou le serveur est actuellement hors ligne");
        return HideWaitBox();
    }
    std::string name = FromQString(txtName->text()), password = FromQString(txtPassword->text());
    // The checks use trimmed copies, so blanks around the text do not count: "  ab  " has length 2
    // and is refused.
    std::string trimmedName = TrimSpaces(name), trimmedPassword = TrimSpaces(password);
    if (trimmedName.empty() || trimmedPassword.empty()) return HideWaitBox();
    if (trimmedName.size() < 3 || trimmedPassword.size() < 3) {
        Refuse("Votre nom et votre mot de passe doivent contenir plus de 3 caract\xE9res");
        return HideWaitBox();
    }
    if (LocalSlot != 0) return;
    // From here the wait box stays up. The name and the password choice are stored at once,
    // without waiting for the server's answer.
    SendLoginRequest(name, password);
    PutIniValue("INFO", "Account", name, kAccountFile);
    SaveRememberedPassword(name, password, Check2->isChecked());
}

void frmMainMenu::ucAniGIF1_Click() {
    if (WaitBoxVisible()) return;
    if (ConnectSocket()) {
        PlaySfx("MENU_Valider.wav");
        ShowAccountCreation();
    } else {
        Refuse("Tu n'es pas connect\xE9 au serveur");
    }
}

void frmMainMenu::ucAniGIF2_Click() {
    if (WaitBoxVisible()) return;
    if (!ConnectSocket()) return Refuse("Tu n'es pas connect\xE9 au serveur");
    std::string status = FromQString(enligne->text());
    // An empty or all-blank line gives npos and passes, so only the exact closed text after the
    // blanks refuses the password change.
    size_t first = status.find_first_not_of(' ');
    if (first != std::string::npos && std::string_view(status).substr(first) == kServerClosedText)
        return Refuse("Jeux fermer ou version du jeux non \xE0 jour!");
    PlaySfx("MENU_Valider.wav");
    ShowPasswordChange();
}

void frmMainMenu::LinkButton(const char* key) {
    PlaySfx("MENU_Valider.wav");
    OpenWebAddress(GetIniValue("SERVER0", key, "Config/Serveur.ini"));
}

void frmMainMenu::ucAniGIF3_Click() {
    LinkButton("forum");
}
void frmMainMenu::ucAniGIF4_Click() {
    LinkButton("facebook");
}

void frmMainMenu::picQuit_Click() {
    PlaySfx("MENU_Fermer.wav");
    StopMusicPlayback();
    ShutdownClient();
}

void frmMainMenu::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from hiding the window by itself; leaving is left to
    // ShutdownClient.
    event->ignore();
    ShutdownClient();
}

} // namespace client
