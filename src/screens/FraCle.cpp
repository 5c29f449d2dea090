#include "screens/FraCle.h"

#include "core/sound.h"
#include "net/framing.h"
#include "platform/text_encoding.h"
#include "screens/account_checks.h"
#include "screens/account_form.h"
#include "core/login_windows.h"

namespace client {
namespace {

const std::array<std::string, 5> kAnimationSkins = {"Themes/L/2.yrk", "Themes/L/3.yrk", "Themes/L/4.yrk",
                                                    "Themes/L/5.yrk", "Themes/L/6.yrk"};

} // namespace

FraCle::FraCle(QWidget* owner) : PlayerWindow("FraCle", owner) {
    SetLayered(false);
    SetGeometryTwips(0, 0, kAccountFormWidthTwips, kAccountFormHeightTwips);
    SetSkin("Themes/L/12.yrk");
    animation = std::make_unique<BackgroundAnimation>(this, kAnimationSkins);

    Label1 = AccountCaption(this, "Compte :", FormRect(7560, 1200, 3600, 255));
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });
    login = AccountTextBox(this, FormRect(7560, 1485, 3600, 255), false);
    // \xE9 is the Windows-1252 byte for e acute; the space after it ends the hex escape.
    Label2 = AccountCaption(this, "Cl\xE9 de securit\xE9 :", FormRect(7560, 1920, 3600, 255));
    clesecu = AccountTextBox(this, FormRect(7560, 2205, 3600, 255), false);
    Label3 = AccountCaption(this, "Nouveau mot de passe :", FormRect(7560, 2640, 3600, 255));
    motdepasse = AccountTextBox(this, FormRect(7560, 2925, 3600, 255), false);
    Label8 = ClickArea(this, FormRect(8280, 4320, 2160, 495));
    connect(Label8, &ClickLabel::clicked, this, [this] { Label8_Click(); });
    quitte = ClickArea(this, FormRect(11640, 0, 540, 375));
    connect(quitte, &ClickLabel::clicked, this, [this] { quitte_Click(); });
    // Enter in any box is swallowed and submits, as the button does.
    SetMainAction([this] { Label8_Click(); });

    HideLoginScreen();
    animation->Start();
}

// The animation is destroyed as a member, before the QWidget base deletes the remaining child
// widgets.
FraCle::~FraCle() = default;

void FraCle::Label8_Click() {
    // The texts become Windows-1252 before the checks, so a character outside that set is checked
    // and sent as '?'.
    std::string account = FromQString(login->text()), key = FromQString(clesecu->text());
    std::string password = FromQString(motdepasse->text());
    FormCheck check = CheckPasswordChange(account, key, password);
    if (check.outcome == FormCheck::Outcome::Refused) return ShowRefusal(check.text);
    // An outcome that is neither refused nor passed stops here without a message from this method.
    if (!check.Passed()) return;
    PlaySfx("MENU_Valider.wav");
    // The fields go out as account, password, key, while the check takes the key second. Trimming
    // happens only here; the check receives the texts as typed.
    SendMessage("changementmotdepasse", {TrimSpaces(account), TrimSpaces(password), TrimSpaces(key)},
                Trailer::Separator);
}

void FraCle::quitte_Click() {
    PlaySfx("MENU_Fermer.wav");
    // The object stays loaded, so its constructor, which hides the login screen, does not run
    // again for a later showing of it.
    hide();
    ShowLoginScreen();
}

void FraCle::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadPasswordChange(); // `this` is gone from here on
    ShowLoginScreen();
}

} // namespace client
