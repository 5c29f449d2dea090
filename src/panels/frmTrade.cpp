/*
 * Draws the shop window and the buy/sell menu, and turns clicks in them into server requests.
 * ShopOffers, OpenShop and the local character's TradeShop are the state the two share with the
 * rest of the client: OpenShopMenu stores the shop number, the menu's buy label asks the server
 * for that shop, and frmTrade then draws whatever ShopOffers holds. Picking a box moves OpenShop,
 * and lblDeal_Click sends it as the offer wanted; no item or money changes hands in this code.
 * Closing frmTrade replaces the window on next use, while the menu is merely hidden and used
 * again.
 */
#include "panels/frmTrade.h"

#include "panels/frmQuorin.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/FrmInv.h"
#include "panels/InvDesc.h"
#include "core/item_rules.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace client {
namespace {

WindowSlot<frmTrade> g_trade;
QPointer<frmTrade> g_retired; // the window dropped last, hidden, destroyed at the next drop
WindowSlot<boutique> g_menu;

// The 66 offers fill six rows of eleven, row by row. Box 13 falls in column 2, row 1, so it sits
// at x = 16 + 2 * 38 = 92 and y = 40 + 38 = 78.
constexpr int kGridLeft = 16, kGridTop = 40, kPitch = 38, kColumns = 11; // pixels

ActionLabel* Caption(QWidget* parent, const char* name, int left, int top, int width) {
    auto* l = new ActionLabel(parent, "");
    l->setObjectName(name);
    l->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(285));
    return l;
}

// The colour is packed with red in the lowest byte, then green, then blue: 0xFF8000 gives red 0,
// green 128, blue 255. The cast to unsigned keeps the shifts free of sign bits.
void SetColouredText(QLabel* label, std::string_view text, int32_t systemColour) {
    SetLabelText(label, text);
    QPalette p = label->palette();
    auto c = static_cast<uint32_t>(systemColour);
    p.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    label->setPalette(p);
}

} // namespace

frmTrade::frmTrade() : PlayerWindow("frmTrade") {
    SetGeometryTwips(0, 0, 7080, 4800);
    setWindowTitle("Magasin");
    SetSkin("Themes/D/3.yrk");
    SetAlpha(245);
    // Move events must arrive with no button held, or mouseMoveEvent could not hide the tooltip
    // when the pointer merely passes over the window.
    setMouseTracking(true);
    EnableDrag()->onMoved = [this](QPoint) { KeepOnScreen(this); };
    for (int i = 0; i < 67; ++i) {
        auto* box = new SlotBox(this, i);
        box->setObjectName(QString("picItem%1").arg(i));
        if (i < 66)
            box->move(kGridLeft + (i % kColumns) * kPitch, kGridTop + (i / kColumns) * kPitch);
        else
            box->move(kGridLeft, kGridTop + 6 * kPitch + 16);
        // Box 66, the price box, gets the same handlers as the offers, so picItem_Click has to
        // turn its index away.
        box->onPress = [this](int index, Qt::MouseButton b) {
            if (b == Qt::LeftButton) picItem_Click(index);
        };
        box->onDoubleClick = [this](int index) { picItem_DblClick(index); };
        picItem[i] = box;
    }
    shpSelect = new QFrame(this);
    shpSelect->setObjectName("shpSelect");
    shpSelect->setStyleSheet("QFrame { border: 1px solid white; background: transparent; }");
    shpSelect->resize(kItemIconSize + 2, kItemIconSize + 2);
    // The frame lies over the selected box; without this it would take the clicks and double
    // clicks meant for that box.
    shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTradeFor = MakeLabel(this);
    lblTradeFor->setObjectName("lblTradeFor");
    lblTradeFor->setGeometry(kGridLeft + 40, kGridTop + 6 * kPitch + 16, 200, 18);
    lblQuantity = MakeLabel(this);
    lblQuantity->setObjectName("lblQuantity");
    lblQuantity->setGeometry(kGridLeft + 40, kGridTop + 6 * kPitch + 34, 200, 18);
    lblDeal = Caption(this, "lblDeal", 5400, 4200, 1200);
    Label1 = Caption(this, "Label1", 6720, 90, 300);
    lblDeal->onClick = [this] { lblDeal_Click(); };
    Label1->onClick = [this] { Label1_Click(); };
}

// Boxes count from 0 and offers from 1, so box 0 selects offer 1. OpenShop must be set before
// DrawShopOffers, which reads it to draw the price box.
void frmTrade::picItem_Click(int index) {
    if (index < 0 || index >= 66) return;
    PlaySfx("MENU_Valider.wav");
    OpenShop = index + 1;
    ShowTradeSlot(OpenShop);
    DrawShopOffers();
}

// The index plays no part: the request is for OpenShop, the offer selected last, so a double click
// on the price box asks for that offer too.
void frmTrade::picItem_DblClick(int) {
    lblDeal_Click();
}

void frmTrade::lblDeal_Click() {
    PlaySfx("MENU_Points.wav");
    if (!ShopOffers.Contains(OpenShop)) return;
    if (ShopOffers[OpenShop].GiveItem > 0) SendMessage("traderequest", {0, OpenShop});
}

void frmTrade::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadTradeWindow();
}

// Redraws from ShopOffers alone, so it can be called whenever the offers or OpenShop change. Each
// picture is cleared first, and an offer without an item gets the empty slot; the price box does
// the same when OpenShop is outside the table or nothing is asked in payment.
void frmTrade::DrawShopOffers() {
    for (int i = 0; i < 66; ++i) {
        picItem[i]->ClearPicture();
        const int32_t item = ShopOffers[i + 1].GiveItem;
        if (item > 0)
            DrawItemIcon(picItem[i], item);
        else
            DrawEmptySlot(picItem[i]);
    }
    picItem[66]->ClearPicture();
    const int32_t paid = ShopOffers.Contains(OpenShop) ? ShopOffers[OpenShop].GiveValue : 0;
    if (paid > 0)
        DrawItemIcon(picItem[66], paid);
    else
        DrawEmptySlot(picItem[66]);
}

void frmTrade::mouseMoveEvent(QMouseEvent* event) {
    HideItemTooltip();
    PlayerWindow::mouseMoveEvent(event);
}

frmTrade& TradeWindow() {
    return g_trade.Get([](frmTrade& w) { w.DrawShopOffers(); });
}
frmTrade* LoadedTradeWindow() {
    return g_trade.Loaded();
}
// Label1_Click calls this from a handler of the window being closed, so deleting that window here
// would destroy it under its own running code. It is hidden and parked in g_retired instead, and
// the one parked before it is deleted. The QPointer turns null if that window has already gone,
// which makes the delete harmless.
void UnloadTradeWindow() {
    frmTrade* w = g_trade.Loaded();
    if (!w) return;
    delete g_retired.data();
    w->hide();
    g_retired = w;
    // Forget it without destroying it: the slot makes a fresh window on next use.
    g_trade = WindowSlot<frmTrade>();
}

void ShowTradeSlot(int32_t offer) {
    if (!ShopOffers.Contains(offer)) return;
    frmTrade& w = TradeWindow();
    // The frame is two pixels larger than an icon, so one pixel up and to the left centres it
    // around the box.
    w.shpSelect->move(w.picItem[offer - 1]->pos() - QPoint(1, 1));
    const ShopTradeLine& line = ShopOffers[offer];
    // An empty offer is still marked but its price labels are cleared. The item number is checked
    // here because it indexes ItemTemplates below.
    if (line.GiveItem <= 0 || !IsItemNumber(line.GiveItem)) {
        SetLabelText(w.lblTradeFor, "");
        SetLabelText(w.lblQuantity, "");
        return;
    }
    InvDesc& tip = ItemTooltipWindow();
    tip.Fill(OfferTooltip(ItemTemplates[line.GiveItem]));
    tip.PlaceAbove(w.x(), w.y());
    tip.ShowOwned(LoadedMainGameWindow());
    if (IsItemNumber(line.GiveValue))
        SetColouredText(w.lblTradeFor, ItemNameOf(line.GiveValue), ItemTemplates[line.GiveValue].NameColour);
    else
        SetLabelText(w.lblTradeFor, "");
    SetLabelText(w.lblQuantity, std::to_string(line.GetValue));
}

// ---- boutique --------------------------------------------------------------------------------------

boutique::boutique() : PlayerWindow("boutique") {
    SetGeometryTwips(0, 0, 4680, 1440);
    SetSkin("Themes/D/26.yrk");
    EnableDrag();
    Acheter = Caption(this, "Acheter", 360, 600, 1800);
    Vendre = Caption(this, "Vendre", 2520, 600, 1800);
    Fermer = Caption(this, "Fermer", 4320, 90, 300);
    Acheter->onClick = [this] { Acheter_Click(); };
    Vendre->onClick = [this] { Vendre_Click(); };
    Fermer->onClick = [this] { Fermer_Click(); };
}

// Asks for the shop stored by OpenShopMenu; 0 or less means there is none and nothing is sent. The
// menu stays open.
void boutique::Acheter_Click() {
    if (!Characters.Contains(LocalSlot)) return;
    const int32_t shop = Characters[LocalSlot].TradeShop;
    if (shop > 0) SendMessage("demandemagasin", {shop});
}

void boutique::Vendre_Click() {
    hide();
    OpenInventoryForSale();
}

void boutique::Fermer_Click() {
    PlaySfx("MENU_Fermer.wav");
    hide();
}

boutique& ShopMenuWindow() {
    return g_menu.Get();
}
boutique* LoadedShopMenuWindow() {
    return g_menu.Loaded();
}

void ShowShopMenuWindow(QWidget* owner) {
    boutique& menu = ShopMenuWindow();
    menu.SetSkin("Themes/D/26.yrk");
    menu.ShowOwned(owner);
}

// The number is stored before the menu shows because Acheter_Click reads it from the character,
// not from the menu. Without a local character the menu still opens, but there is nowhere to keep
// the number.
void OpenShopMenu(int32_t shopNum) {
    if (Characters.Contains(LocalSlot)) Characters[LocalSlot].TradeShop = shopNum;
    PlaySfx("MENU_Valider.wav");
    ShowShopMenuWindow(LoadedMainGameWindow());
}

} // namespace client
