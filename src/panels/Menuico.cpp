/*
 * Builds the bar's click areas from one table and routes each click to its panel. Inventory and
 * options go through Panels(), whose toggle result picks the opening or closing sound; the guild
 * click only sends requests, and the others call a toggle or show function without a sound of
 * their own here. One WindowSlot holds the bar for the accessors at the end.
 */
#include "panels/Menuico.h"

#include "panels/frmQuorin.h"
#include "core/game_panels.h"
#include "core/sound.h"
#include "net/framing.h"
#include "core/play_senders.h"
#include "panels/frmCarte.h"
#include "panels/Classement.h"
#include "panels/frmVIP.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<Menuico> g_window;

constexpr int kBarHeight = 570;

void ToggledSound(bool opened) {
    PlaySfx(opened ? "MENU_Valider.wav" : "MENU_Fermer.wav");
}

} // namespace

Menuico::Menuico() : PlayerWindow("Menuico") {
    SetGeometryTwips(0, 0, 4890, kBarHeight);
    SetSkin("Themes/D/27.yrk");
    SetAlpha(255);

    struct Spot {
        ClickLabel** label;
        const char* name;
        int left, width, height;
        void (Menuico::*click)();
    };
    // Positions are in twips: the first five areas start 720 apart and are 615 wide, which leaves
    // 105 between neighbours where a press meets no label. Each row also gives the field to fill
    // and the handler to connect, so another icon needs a row here plus its own field and handler.
    const Spot spots[] = {
        {&INV, "INV", 0, 615, kBarHeight, &Menuico::INV_Click},
        {&GUILDE, "GUILDE", 720, 615, kBarHeight, &Menuico::GUILDE_Click},
        {&STATS, "STATS", 1440, 615, kBarHeight, &Menuico::STATS_Click},
        {&CARTE, "CARTE", 2160, 615, kBarHeight, &Menuico::CARTE_Click},
        {&VIP, "VIP", 2880, 615, kBarHeight, &Menuico::VIP_Click},
        {&Label2, "Label2", 3720, 375, kBarHeight, &Menuico::Label2_Click},
        {&OPTIONS, "OPTIONS", 4440, 375, 495, &Menuico::OPTIONS_Click},
    };
    for (const Spot& s : spots) {
        ClickLabel* label = new ClickLabel(this);
        label->setObjectName(s.name);
        label->setGeometry(TwipsToPixels(s.left), 0, TwipsToPixels(s.width), TwipsToPixels(s.height));
        label->setCursor(Qt::PointingHandCursor);
        QObject::connect(label, &ClickLabel::clicked, this, s.click);
        *s.label = label;
    }
}

// Ignored while the auction window is visible. The refresh follows the toggle both on opening and
// on closing.
void Menuico::INV_Click() {
    GamePanels& panels = Panels();
    if (panels.AuctionVisible()) return;
    ToggledSound(panels.ToggleInventoryWindow());
    panels.RefreshInventoryWindows();
}

void Menuico::GUILDE_Click() {
    // The server answers with the guild window that fits the player (member, leader, or creation).
    RequestOnlineList();
    SendMessage("guildmenu");
}

void Menuico::STATS_Click() {
    Panels().ToggleInfoWindow();
}

void Menuico::CARTE_Click() {
    ShowWorldMap();
}

void Menuico::VIP_Click() {
    ShowVipShop();
}

void Menuico::Label2_Click() {
    ShowRankingWindow();
}

void Menuico::OPTIONS_Click() {
    ToggledSound(Panels().ToggleOptionsWindow());
}

Menuico& IconBarWindow() {
    return g_window.Get();
}
Menuico* LoadedIconBarWindow() {
    return g_window.Loaded();
}
void UnloadIconBarWindow() {
    g_window.Unload();
}

} // namespace client
