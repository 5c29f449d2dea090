#include "screens/FraNew.h"

#include "core/sound.h"
#include "core/account_senders.h"
#include "platform/text_encoding.h"
#include "screens/account_checks.h"
#include "screens/account_form.h"
#include "core/login_windows.h"

namespace client {
namespace {

const std::array<std::string, 5> kAnimationSkins = {"Themes/L/2.yrk", "Themes/L/3.yrk", "Themes/L/4.yrk",
                                                    "Themes/L/5.yrk", "Themes/L/6.yrk"};

} // namespace

FraNew::FraNew(QWidget* owner) : PlayerWindow("FraNew", owner) {
    SetLayered(false);
    SetGeometryTwips(0, 0, kAccountFormWidthTwips, kAccountFormHeightTwips);
    SetSkin("Themes/L/11.yrk");
    animation = std::make_unique<BackgroundAnimation>(this, kAnimationSkins);

    // \351 is the same byte as \xE9, written in octal because a hex escape would also take the
    // following "c" as a digit.
    static constexpr const char* kCaptions[4] = {
        "Nom du compte :", "Mot de passe :", "Confirmer mot de passe :",
        "Votre cl\xE9 de s\351curit\xE9 :"};
    QLineEdit** boxes[4] = {&compte, &motdepasse, &confirm, &cledesecurite};
    for (int i = 0; i < 4; ++i) {
        // Rows are 720 twips apart (1200, 1920, 2640, 3360), each box 285 below its caption; the
        // flag is set for the two password rows.
        int top = 1200 + 720 * i;
        Label2[i] = AccountCaption(this, kCaptions[i], FormRect(7560, top, 3600, 255));
        *boxes[i] = AccountTextBox(this, FormRect(7560, top + 285, 3600, 255), i == 1 || i == 2);
    }
    Label8 = ClickArea(this, FormRect(8280, 4320, 2160, 495));
    connect(Label8, &ClickLabel::clicked, this, [this] { Label8_Click(); });
    Label1 = ClickArea(this, FormRect(11640, 0, 540, 375));
    connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });
    // Enter in any box is swallowed and creates, as the button does.
    SetMainAction([this] { Label8_Click(); });

    HideLoginScreen();
    animation->Start();
}

FraNew::~FraNew() = default;

void FraNew::Label8_Click() {
    std::string account = FromQString(compte->text()), password = FromQString(motdepasse->text());
    std::string key = FromQString(cledesecurite->text());
    FormCheck check = CheckAccountCreation(account, password, FromQString(confirm->text()), key);
    if (check.outcome == FormCheck::Outcome::Refused) return ShowRefusal(check.text);
    // A check can end neither refused nor passed; then nothing is shown or sent.
    if (!check.Passed()) return;
    PlaySfx("Menu_valider.wav");
    SendAccountCreation(account, password, key); // `this` is gone from here on
}

void FraNew::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadAccountCreation(); // `this` is gone from here on
    ShowLoginScreen();
}

} // namespace client
