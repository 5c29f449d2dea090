#include "screens/FraNewPers.h"

#include "core/sound.h"
#include "core/account_senders.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "screens/account_checks.h"
#include "screens/account_form.h"
#include "screens/fraPers.h"
#include "core/login_windows.h"

#include <algorithm>

namespace client {
namespace {

constexpr std::string_view kAccountFile = "Config/Account.ini";

} // namespace

// Portraits 9, 10 and 12 keep values in temp that differ from the number they send; only the
// number sent chooses the character, temp only has to be 0 or more.
const std::array<PortraitEntry, kPortraitCount> kPortraits = {{
    {2160, 3600, 600, 585, 2100, 3570, 2, 2},   {3120, 3600, 720, 555, 3150, 3560, 1, 1},
    {4200, 3480, 720, 705, 4210, 3560, 6, 6},   {5280, 3480, 720, 705, 5280, 3560, 0, 0},
    {960, 3480, 720, 705, 1030, 3570, 7, 7},    {6360, 3600, 720, 585, 6350, 3560, 3, 3},
    {5880, 4320, 600, 585, 5830, 4300, 8, 8},   {4800, 4320, 600, 585, 4770, 4300, 9, 9},
    {2640, 4320, 720, 705, 2650, 4320, 4, 4},   {10560, 3600, 720, 585, 10600, 3560, 11, 2},
    {8520, 3600, 600, 585, 8480, 3560, 5, 11},  {7440, 3600, 720, 585, 7410, 3560, 10, 10},
    {8040, 4320, 600, 705, 7960, 4310, 12, 10}, {6960, 4320, 600, 585, 6895, 4300, 13, 13},
    {3720, 4305, 720, 585, 3710, 4310, 14, 14}, {1560, 4320, 600, 585, 1590, 4320, 15, 15},
    {9480, 3600, 720, 585, 9545, 3560, 16, 16}, {10080, 4320, 600, 585, 10090, 4310, 17, 17},
    {6360, 5040, 600, 705, 6310, 5050, 18, 18}, {5400, 5040, 600, 705, 5340, 5050, 19, 19},
    {4320, 5040, 600, 705, 4230, 5050, 20, 20}, {9000, 4320, 720, 585, 9030, 4310, 21, 21},
}};

FraNewPers::FraNewPers(QWidget* owner) : PlayerWindow("FraNewPers", owner) {
    SetGeometryTwips(0, 0, 12195, 6645);
    SetSkin("Themes/L/13.yrk");

    intro = new QLabel(this);
    intro->setGeometry(FormRect(2230, 680, 7790, 2575));
    intro->setPixmap(LoadSkin("Themes/L/14.yrk"));
    // All the big pictures share one place over the intro and start hidden, so VisiblePortrait
    // gives -1 until a portrait is clicked.
    for (int i = 0; i < kPortraitCount; ++i) {
        picPerso[i] = new QLabel(this);
        picPerso[i]->setGeometry(FormRect(2230, 680, 7785, 2565));
        picPerso[i]->setPixmap(LoadSkin("Themes/N/" + std::to_string(i) + ".yrk"));
        picPerso[i]->hide();
    }
    for (int i = 0; i < kPortraitCount; ++i) {
        const PortraitEntry& p = kPortraits[i];
        Shape[i] = new QFrame(this);
        Shape[i]->setGeometry(FormRect(p.frameLeft, p.frameTop, 690, 675));
        Shape[i]->setStyleSheet("QFrame { border: 2px solid white; background: transparent; }");
        // The frame spreads beyond the click area of its portrait and must not take mouse clicks
        // itself.
        Shape[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Shape[i]->hide();
    }
    for (int i = 0; i < kPortraitCount; ++i) {
        const PortraitEntry& p = kPortraits[i];
        perso[i] = ClickArea(this, FormRect(p.clickLeft, p.clickTop, p.clickWidth, p.clickHeight));
        connect(perso[i], &ClickLabel::clicked, this, [this, i] { perso_Click(i); });
    }
    // Made after the portrait areas, so they lie above the ones they overlap and take the click.
    Label1 = ClickArea(this, FormRect(9120, 4320, 495, 615));
    // Label3, Label4 and Label5 start at the corners of portraits 20, 19 and 18, and Label1 lies
    // over portrait 21. Label6 covers no portrait.
    Label3 = ClickArea(this, FormRect(4320, 5040, 495, 615));
    Label4 = ClickArea(this, FormRect(5400, 5040, 495, 615));
    Label5 = ClickArea(this, FormRect(6360, 5040, 615, 615));
    Label6 = ClickArea(this, FormRect(7440, 5040, 615, 615));
    for (ClickLabel* locked : {Label1, Label3, Label4, Label5, Label6})
        connect(locked, &ClickLabel::clicked, this, [this] { Locked_Click(); });

    creer = new QLabel(this);
    creer->setGeometry(FormRect(3550, 5735, 5820, 825));
    creer->setPixmap(LoadSkin("Themes/L/15.yrk"));
    creer->hide();
    // The name box and the create area are children of creer: their positions count from its
    // corner, and they show and hide with it.
    txtname = new QLineEdit(creer);
    txtname->setGeometry(FormRect(1320, 450, 2775, 210));
    txtname->setAlignment(Qt::AlignCenter);
    txtname->setMaxLength(20);
    txtname->setFrame(false);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    font.setBold(true);
    txtname->setFont(font);
    txtname->setStyleSheet("QLineEdit { color: white; background: black; }");
    txtname->setText("Nom du joueur");
    txtname->setToolTip("Le nom de ton compte");
    Label8 = ClickArea(creer, FormRect(4800, 240, 855, 375));
    connect(Label8, &ClickLabel::clicked, this, [this] { Label8_Click(); });
    SetMainAction([this] { Label8_Click(); });

    Label7 = ClickArea(this, FormRect(11280, 0, 885, 375));
    connect(Label7, &ClickLabel::clicked, this, [this] { Label7_Click(); });

    cmbClass = new QComboBox(this);
    cmbClass->hide();

    HideLoginScreen();
}

// isHidden reads the picture's own flag, so the answer does not depend on the window being on
// screen. isVisible would be false for every picture while the window is hidden.
int FraNewPers::VisiblePortrait() const {
    for (int i = 0; i < kPortraitCount; ++i)
        if (!picPerso[i]->isHidden()) return i;
    return -1;
}

void FraNewPers::perso_Click(int index) {
    intro->hide();
    creer->show();
    // Setting every picture and frame, not just the clicked one, keeps at most one visible.
    // VisiblePortrait relies on this, as it returns the first it finds.
    for (int i = 0; i < kPortraitCount; ++i) {
        picPerso[i]->setVisible(i == index);
        Shape[i]->setVisible(i == index);
    }
    // Stores temp, not the number to send: portrait 9 writes 2 here, while its number is 11.
    PutIniValue("INFO", "temp", std::to_string(kPortraits[index].temp), kAccountFile);
}

void FraNewPers::Locked_Click() {
    intro->show();
    creer->hide();
    ShowRefusal("Personnage non disponible pour le moment!");
}

// Checks the stored temp value and the name first, then takes the number from the visible
// portrait. Portrait 9 with the first class selected sends 11 + 0 = 11; with the second class it
// sends 12.
void FraNewPers::Label8_Click() {
    std::string name = FromQString(txtname->text());
    FormCheck check = CheckCharacterCreation(GetIniValue("INFO", "Temp", kAccountFile), name);
    if (check.outcome == FormCheck::Outcome::Refused) return ShowRefusal(check.text);
    if (!check.Passed()) return;
    int portrait = VisiblePortrait();
    // The check looks at the file, which may still hold a value from an earlier session, so it can
    // pass with no portrait clicked. Without this test the index -1 would read outside kPortraits.
    if (portrait < 0) return;
    // An empty class list (no class table yet) adds nothing, rather than taking one off.
    int number = kPortraits[portrait].number + std::max(0, cmbClass->currentIndex());
    SendCharacterCreation(name, number, ChosenSlot); // `this` is gone from here on
}

void FraNewPers::Label7_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadCharacterCreation(); // `this` is gone from here on
    ShowCharacterChoiceAgain();
}

} // namespace client
