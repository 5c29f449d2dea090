/*
 * Draws the world map and turns a click on a hot spot into a teleport request. The kDestinations
 * table drives it: its rows give the constructor the hot spots and pictures, and give GO_Click the
 * word to send. Hot spots start hidden until UnlockDestination shows them; TP_Click then records
 * the choice in Location, and GO_Click sends it once Cooldown is back at zero. Table rows and hot
 * spots count from 0 while Location counts from 1, with 0 kept for no choice.
 */
#include "panels/frmCarte.h"

#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/frmInfoBulle.h"
#include "platform/window_slot.h"
#include "widgets/form_pictures.h"

namespace client {
namespace {

WindowSlot<frmCarte> g_window;

struct DestinationInfo {
    std::string_view picture, message;
    int left, top; // hot spot, twips
};
// Row order is part of the protocol: UnlockDestination's number picks the hot spot built from the
// same row, so moving a row would unlock and send a different place.
constexpr DestinationInfo kDestinations[kWorldMapDestinations] = {
    {"Tortue", "vendaroth", 2040, 5100},   {"District", "morvel", 3600, 3900},
    {"Rserpent", "serpent", 6000, 6300},   {"Ostralin", "capitalcity", 5160, 4560},
    {"PoleNord", "polenord", 5400, 900},   {"Lunor", "lunor", 8400, 2400},
    {"Desert", "desert", 9000, 6000},      {"Tour", "tour", 7200, 3300},
    {"arbre", "arbre", 1800, 2700},        {"north", "north", 3600, 1500},
    {"fenlow", "fenlow", 10200, 4200},
};

} // namespace

// Location 4 reads row 3 and gives "capitalcity"; 0, 12 or a negative number gives an empty word.
std::string_view DestinationMessage(int location) {
    return location >= 1 && location <= kWorldMapDestinations ? kDestinations[location - 1].message : "";
}
std::string_view DestinationPictureName(int location) {
    return location >= 1 && location <= kWorldMapDestinations ? kDestinations[location - 1].picture : "";
}

QPoint DestinationHotSpotTwips(int location) {
    if (location < 1 || location > kWorldMapDestinations) return {};
    return {kDestinations[location - 1].left, kDestinations[location - 1].top};
}

frmCarte::frmCarte() : PlayerWindow("frmCarte") {
    setWindowTitle("Carte");
    SetGeometryTwips(0, 0, 12195, 9375);
    SetAlpha(255);
    auto bottomPicture = [this](const char* name) {
        auto* picture = new PictureBox(this);
        picture->setObjectName(name);
        picture->setGeometry(TwipsToPixels(3600), TwipsToPixels(8160), TwipsToPixels(4800), TwipsToPixels(900));
        return picture;
    };
    for (int i = 0; i < kWorldMapDestinations; ++i) {
        const DestinationInfo& d = kDestinations[i];
        TP[i] = new ClickLabel(this);
        TP[i]->setObjectName(QStringLiteral("TP%1").arg(i));
        TP[i]->setGeometry(TwipsToPixels(d.left), TwipsToPixels(d.top), TwipsToPixels(480), TwipsToPixels(480));
        TP[i]->setCursor(Qt::PointingHandCursor);
        TP[i]->hide();
        // The index is captured by value, because the click comes long after the loop has ended.
        QObject::connect(TP[i], &ClickLabel::clicked, this, [this, i] { TP_Click(i); });
        // A string_view need not end in a zero byte, so the name is copied into a temporary string
        // that lives until the call returns.
        Destination[i] = bottomPicture(std::string(d.picture).c_str());
        Destination[i]->hide();
    }
    aucunedestination = bottomPicture("aucunedestination");
    // Shown from the start and never hidden: the chosen destination's picture lies above it.
    aucunedestination->stackUnder(Destination[0]);
    GO = new ClickLabel(this);
    GO->setObjectName("GO");
    GO->setGeometry(TwipsToPixels(8640), TwipsToPixels(8280), TwipsToPixels(1200), TwipsToPixels(600));
    QObject::connect(GO, &ClickLabel::clicked, this, [this] { GO_Click(); });
    Label1 = new ClickLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipsToPixels(11700), TwipsToPixels(60), TwipsToPixels(420), TwipsToPixels(420));
    QObject::connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });
    timerantiflood = new QTimer(this);
    timerantiflood->setInterval(1000);
    QObject::connect(timerantiflood, &QTimer::timeout, this, [this] { timerantiflood_Timer(); });
    timerantiflood->start();
    EnableDrag();
    ApplyFormPictures(this);
}

void frmCarte::TP_Click(int index) {
    if (index < 0 || index >= kWorldMapDestinations) return;
    // Clicking hot spot 3 sets Location to 4 and leaves only Destination[3] visible, so the
    // previous choice needs no separate hiding.
    Location = index + 1;
    for (int i = 0; i < kWorldMapDestinations; ++i) Destination[i]->setVisible(i == index);
}

void frmCarte::GO_Click() {
    if (Cooldown != 0) {
        ShowInfoBubble("Merci d'attendre " + IntText(Cooldown) +
                       " secondes avant de pouvoir vous re-t\xE9l\xE9port\xE9");
        return;
    }
    if (Location == 0) {
        // The literal is split after \xE9 because the next letter, e, is a hex digit and would be
        // read as part of the escape.
        ShowInfoBubble("Aucune destination selectionn\xE9" "e !");
        return;
    }
    SendMessage("warpspec");
    hide();
    // The timer runs freely and is not restarted here, so its first tick may come at once: the
    // real wait is between 9 and 10 seconds.
    Cooldown = 10;
    SendMessage(DestinationMessage(Location));
}

void frmCarte::timerantiflood_Timer() {
    // The test for zero matters because Cooldown is unsigned: one step below 0 would give 255 and
    // block teleporting for minutes.
    if (Cooldown > 0) --Cooldown;
}

void frmCarte::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    hide();
}

frmCarte& WorldMapWindow() {
    return g_window.Get();
}
frmCarte* LoadedWorldMapWindow() {
    return g_window.Loaded();
}

void ShowWorldMap() {
    frmCarte& map = WorldMapWindow();
    // Puts full opacity back, since OpenWorldMapFromServer may have left this same window at 245.
    map.SetAlpha(255);
    map.ShowOwned(&MainGameWindow());
    PlaySfx("MENU_Valider.wav");
}

void OpenWorldMapFromServer() {
    frmCarte& map = WorldMapWindow();
    map.SetAlpha(245);
    map.ShowOwned(&MainGameWindow());
}

void UnlockDestination(int n) {
    WorldMapWindow().TP.at(static_cast<size_t>(n))->show();
}

} // namespace client
