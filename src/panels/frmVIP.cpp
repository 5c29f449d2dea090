/*
 * Runs the VIP shop window: sixteen bonuses spread over three catalogue panels, the player's
 * credits, and a page with the web address where credits are bought. The panels share one place,
 * so moving about the shop is a matter of which are hidden, shown or raised. Loading the window
 * runs Form_Load, which asks the server for the credits; SetVipCredits takes their text and puts
 * it on the panels. A purchase sends only the bonus number, after a confirmation. The web address
 * is put together from the host in the ini file and the local player's name, and comes out empty
 * when the host is unfit.
 */
#include "panels/frmVIP.h"

#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/social_controls.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/web_links.h"
#include "platform/window_slot.h"

#include <QMouseEvent>

namespace client {
namespace {

WindowSlot<frmVIP> g_window;
// Kept outside the window, so credits that arrive while it is not loaded are not lost: the
// constructor puts this text on its labels.
std::string g_credits;

constexpr std::string_view kVipFile = "Config/VIP.ini";
constexpr std::string_view kShopPath = "/vip/boutique/index.php?name=";

// The window's panels lie one above the other under the strip of form labels.
constexpr int kWidth = 9000, kHeight = 6600, kStrip = 600;

// Display text only. A purchase sends neither field, and the confirmation takes the bonus's name
// from the ini file, so a change here alters just what the catalogue shows.
struct Bonus {
    const char* price;
    const char* description;
};
// Bonus n is kBonuses[n - 1]: 1..6 on Page1, 7..12 on Picture1, 13..16 on Picture2.
constexpr Bonus kBonuses[16] = {
    {"30 Credits", "Ajoute 30 en force."},
    {"30 Credits", "Ajoute 30 en d\xE9"
                   "fense."},
    {"30 Credits", "Ajoute 30 en vitesse."},
    {"30 Credits", "Ajoute 30 en \xE9nergie."},
    {"30 Credits", "Reset stats"},
    {"20 Credits", "+6 force, +3 d\xE9"
                   "fense, +7 \xE9nergie, +20 vitesse."},
    {"20 Credits", "+3 force, +15 d\xE9"
                   "fense, +7 \xE9nergie, +6 vitesse."},
    {"20 Credits", "+15 force, +3 d\xE9"
                   "fense, +5 \xE9nergie, +7 vitesse."},
    {"20 Credits", "+3 force, +15 d\xE9"
                   "fense, +7 \xE9nergie, +6 vitesse."},
    {"20 Credits", "Ajoute 9 dans chaque statistique."},
    {"10 Credits", "Un jeton pour changer de classe."},
    {"30 Credits", "Ajoute 25 dans chaque statistique. Niveau 220 requis."},
    {"45 Credits", "Ajoute 60 en force. Niveau 220 requis."},
    {"45 Credits", "Ajoute 60 en d\xE9"
                   "fense. Niveau 220 requis."},
    {"45 Credits", "Ajoute 60 en \xE9nergie. Niveau 220 requis."},
    {"45 Credits", "Ajoute 60 en vitesse. Niveau 220 requis."},
};

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Every byte but the unreserved ones as %HH: the value can end neither the query nor the address.
std::string PercentEncode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because c >> 4 is an index into kHex: an accented letter
    // held in a negative char would index before the table.
    for (unsigned char c : bytes) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: byte 0xE9 gives 14 and 9, so "%E9"; a space, 0x20, gives "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A caption of the window's own acting as a button.
ClickLabel* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
    auto* label = new ClickLabel(ToQString(caption), parent);
    label->setObjectName(name);
    label->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(300));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

// ---- WebPageLink ------------------------------------------------------------------------------------

WebPageLink::WebPageLink(QWidget* parent) : QLabel(parent) {
    // Plain text keeps the label from reading markup into an address.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

// Stores the address for later clicks and shows it as the label's text. `open` decides whether the
// browser starts at once: Form_Load passes false, so that loading the shop opens no page, and
// OpenCreditsPage passes true.
void WebPageLink::Navigate(std::string_view address, bool open) {
    address_ = std::string(address);
    setText(ToQString(address_));
    if (open) OpenWebAddress(address_);
}

void WebPageLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OpenWebAddress(address_);
    QLabel::mouseReleaseEvent(event);
}

// ---- frmVIP -----------------------------------------------------------------------------------------

QWidget* frmVIP::MakePanel(const char* name) {
    // Each panel gets the same rectangle below the strip, so the one on top covers the others.
    // Since it also covers the window there, it needs a drag of its own for the window to be moved
    // by it.
    auto* panel = new QWidget(this);
    panel->setObjectName(name);
    panel->setGeometry(0, TwipsToPixels(kStrip), TwipsToPixels(kWidth), TwipsToPixels(kHeight - kStrip));
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(QColor(52, 40, 60)));
    EnableDrag(panel)->onMoved = [this](QPoint) { KeepOnScreen(this); };
    return panel;
}

void frmVIP::PlaceBonus(QWidget* panel, int index, int row) {
    // Rows stand 780 twips apart: row 0 at 360, row 5 at 4260. With its 600 twips of description
    // the sixth row ends at 4860, clear of the credits at 5280; a seventh would run into them.
    const int top = 360 + row * 780;
    const Bonus& bonus = kBonuses[index];
    QLabel* price = MakeLabel(panel, bonus.price);
    price->setGeometry(TwipsToPixels(240), TwipsToPixels(top), TwipsToPixels(1500), TwipsToPixels(300));
    QLabel* description = MakeLabel(panel, bonus.description);
    description->setGeometry(TwipsToPixels(1800), TwipsToPixels(top), TwipsToPixels(5400),
                             TwipsToPixels(600));
    // Two lines at most, the first on the line of the price and of "Acheter".
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ClickLabel* buy = MakeButton(panel, "", "Acheter", 7500, top, 1200);
    buy->setObjectName(QStringLiteral("lblAchat_%1").arg(index));
    // The index is captured by value, as the click comes long after this call has returned. It is
    // the bonus's place in kBonuses, not its row on the panel.
    connect(buy, &ClickLabel::clicked, this, [this, index] { lblAchat_Click(index); });
    lblAchat[static_cast<size_t>(index)] = buy;
}

frmVIP::frmVIP() : PlayerWindow("frmVIP") {
    SetGeometryTwips(0, 0, kWidth, kHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(36, 28, 44)));
    EnableDrag()->onMoved = [this](QPoint) { KeepOnScreen(this); };

    Page1 = MakePanel("Page1");
    Page2 = MakePanel("Page2");
    Page3 = MakePanel("Page3");
    Picture1 = MakePanel("Picture1");
    Picture2 = MakePanel("Picture2");
    Pagecredits = MakePanel("Pagecredits");

    for (int i = 0; i < 6; ++i)
        PlaceBonus(Page1, i, i);
    // The row starts again at 0 on each panel while the index runs on: index 7 is row 1 here.
    for (int i = 6; i < 12; ++i)
        PlaceBonus(Picture1, i, i - 6);
    for (int i = 12; i < 16; ++i)
        PlaceBonus(Picture2, i, i - 12);

    // The credits and their refresh on each catalogue panel.
    const char* refreshNames[] = {"refreshcredit", "refreshcredit2", "refreshcredit3"};
    QWidget* creditPanels[] = {Page1, Picture1, Picture2};
    for (size_t k = 0; k < 3; ++k) {
        // Each catalogue panel has its own label for the same credits; SetVipCredits writes all
        // three together, so whichever panel is showing is up to date.
        credit[k] = MakeLabel(creditPanels[k], g_credits);
        credit[k]->setObjectName(QStringLiteral("credit_%1").arg(k));
        credit[k]->setGeometry(TwipsToPixels(240), TwipsToPixels(5280), TwipsToPixels(1800),
                               TwipsToPixels(300));
        ClickLabel* refresh = MakeButton(creditPanels[k], refreshNames[k], "Actualiser", 2160, 5280, 1300);
        connect(refresh, &ClickLabel::clicked, this, &frmVIP::refreshcredit_Click);
    }

    // Moving between the catalogue panels.
    auto link = [this](QWidget* panel, const char* name, const char* caption, int left, auto action) {
        // These buttons share the line at 5640 twips, just under the credits line, which ends at
        // 5580. Passing the window as the context ends the connection when the window is
        // destroyed.
        connect(MakeButton(panel, name, caption, left, 5640, 1500), &ClickLabel::clicked, this, action);
    };
    link(Page1, "Label7", "Suivant", 5700, [this] { ShowCatalogue(Picture1); });
    // The caption is cut into pieces because a \x escape swallows every hex digit after it: the
    // "c" and "d" that follow the accented letters would otherwise become part of the escape.
    link(Picture2, "Label13",
         "Pr\xE9"
         "c\xE9"
         "dent",
         5700, [this] { ShowCatalogue(Picture1); });
    link(Picture1, "Label8",
         "Pr\xE9"
         "c\xE9"
         "dent",
         3900, [this] { ShowCatalogue(Page1); });
    link(Picture1, "Label14", "Suivant", 5700, [this] { ShowCatalogue(Picture2); });
    // On the first page "Fermer" holds the right-hand place: the page arrow takes a free one, not
    // the place of the next page's "<" (a quick second press would come straight back).
    link(Page1, "lblPageSuivante", ">", 2100, [this] { StepPage(1); });
    link(Page2, "lblPageSuivante", ">", 7500, [this] { StepPage(1); });
    link(Page2, "lblPagePrecedente", "<", 3900, [this] { StepPage(-1); });
    link(Page3, "lblPagePrecedente", "<", 3900, [this] { StepPage(-1); });
    link(Picture1, "Label6",
         "Acheter des cr\xE9"
         "dits",
         240, [this] { OpenCreditsPage(); });
    link(Picture2, "Label6",
         "Acheter des cr\xE9"
         "dits",
         240, [this] { OpenCreditsPage(); });
    link(Page1, "lblAcheterCredit",
         "Acheter des cr\xE9"
         "dits",
         240, [this] { OpenCreditsPage(); });
    link(Page1, "Label5", "Fermer", 7500, [this] { Hide_Click(); });
    link(Picture1, "fermer", "Fermer", 7500, [this] { Hide_Click(); });
    link(Picture2, "fermervip", "Fermer", 7500, [this] { Hide_Click(); });

    // The credits page.
    WebBrowser1 = new WebPageLink(Pagecredits);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setGeometry(TwipsToPixels(240), TwipsToPixels(240), TwipsToPixels(kWidth - 480),
                             TwipsToPixels(5100));
    link(Pagecredits, "lblBoutique", "Boutique", 240, [this] { lblBoutique_Click(); });
    link(Pagecredits, "Label2", "Fermer", 7500, [this] { Label2_Click(); });

    // The strip of form labels.
    connect(MakeButton(this, "boutique", "Boutique", 240, 150, 1500), &ClickLabel::clicked, this,
            [this] { ShowCatalogue(Page1); });
    connect(MakeButton(this, "credits",
                       "Cr\xE9"
                       "dits",
                       1900, 150, 1500),
            &ClickLabel::clicked, this, &frmVIP::credits_Click);
    connect(MakeButton(this, "Label4", "X", 8520, 150, 360), &ClickLabel::clicked, this,
            &frmVIP::Label4_Click);

    // Picture1 is not in this list, and Form_Load leaves it alone too, so it is the panel seen
    // when the window first opens.
    for (QWidget* panel : {Page1, Page2, Page3, Picture2, Pagecredits})
        panel->hide();
}

void frmVIP::Form_Load() {
    pageEnCour = 1;
    ShowOwned(&MainGameWindow());
    Page1->hide();
    Page2->hide();
    // The link is hidden on its own, besides its panel. Showing Pagecredits alone would therefore
    // leave it blank, which is why the ways into that page show WebBrowser1 as well.
    WebBrowser1->hide();
    WebBrowser1->Navigate(VipShopAddress(), false);
    SendMessage("refreshcredit");
}

void frmVIP::ShowCatalogue(QWidget* panel) {
    for (QWidget* other : {Page1, Page2, Page3, Picture1, Picture2})
        if (other != panel) other->hide();
    panel->show();
}

// Steps through Page1, Page2 and Page3 only; the panels Picture1 and Picture2 are reached through
// ShowCatalogue. The ends hold: from Page3, at = 2 and a step of 1 gives 3, clamped back to 2.
void frmVIP::StepPage(int step) {
    QWidget* pages[] = {Page1, Page2, Page3};
    int at = 0;
    // isVisibleTo asks whether the panel would show within this window, so the answer holds even
    // while the window itself is hidden. With none of the three showing, `at` stays 0.
    for (int k = 0; k < 3; ++k)
        if (pages[k]->isVisibleTo(this)) at = k;
    const int to = std::clamp(at + step, 0, 2);
    for (int k = 0; k < 3; ++k)
        pages[k]->setVisible(k == to);
}

// Clears the catalogue away and opens the browser at once. The address is built anew, so it
// follows the ini file and player name as they are now.
void frmVIP::OpenCreditsPage() {
    for (QWidget* panel : {Page1, Page2, Page3, Picture1, Picture2})
        panel->hide();
    Pagecredits->show();
    Pagecredits->raise();
    WebBrowser1->show();
    WebBrowser1->Navigate(VipShopAddress(), true);
}

// Unlike OpenCreditsPage, lays the page over the catalogue without hiding it and starts no
// browser: the link keeps the address last given to Navigate and waits for a click.
void frmVIP::credits_Click() {
    Pagecredits->show();
    Pagecredits->raise();
    WebBrowser1->show();
}

void frmVIP::lblBoutique_Click() {
    Pagecredits->hide();
    WebBrowser1->hide();
    Page1->show();
}

void frmVIP::Label2_Click() {
    PlaySfx("MENU_Fermer.wav");
    Pagecredits->hide();
    Page1->hide();
}

void frmVIP::lblAchat_Click(int index) {
    if (index < 0 || index > 15) return;
    // Indexes start at 0, but the ini sections and the server's numbers start at 1: index 0 reads
    // section "1" and sends 1.
    const std::string name = GetIniValue(IntText(index + 1), "nom", kVipFile);
    const MsgResult answer = MsgBox("Es-tu certains de vouloir acheter ce bonus?", MsgButtons::YesNo,
                                    MsgIcon::Question, "Bonus: " + name);
    // The credits shown do not change here; they wait for the next SetVipCredits.
    if (answer == MsgResult::Yes) SendMessage("vipachat", {index + 1});
}

// Hides the window without unloading it, so it comes back on the panel it was left on.
// Label4_Click unloads it instead, and the next opening builds it afresh.
void frmVIP::Hide_Click() {
    PlaySfx("MENU_Fermer.wav");
    hide();
}

void frmVIP::Label4_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadVipShopWindow();
}

void frmVIP::refreshcredit_Click() {
    SendMessage("refreshcredit");
}

frmVIP& VipShopWindow() {
    return g_window.Get([](frmVIP& w) { w.Form_Load(); });
}
frmVIP* LoadedVipShopWindow() {
    return g_window.Loaded();
}
void UnloadVipShopWindow() {
    g_window.Unload();
}

void ShowVipShop() {
    frmQuorin& main = MainGameWindow();
    frmVIP& shop = VipShopWindow();
    // Done after VipShopWindow because a fresh load has already shown the window from Form_Load;
    // the ShowOwned below is what brings back one that Hide_Click had hidden.
    shop.MoveTwips(main.LeftTwips() + 10, main.TopTwips() + 10);
    PlaySfx("MENU_Valider.wav");
    shop.ShowOwned(&main);
}

void SetVipCredits(std::string_view credits) {
    // Stored before the check for a loaded window, so the text is there for a window built later.
    g_credits = std::string(credits);
    if (frmVIP* shop = g_window.Loaded())
        for (QLabel* label : shop->credit)
            SetLabelText(label, g_credits);
}

std::string VipShopAddress(std::string_view host, std::string_view playerName) {
    std::string origin = TrimSpaces(host);
    // One closing slash is forgiven, since kShopPath brings its own. A second one stays and is
    // refused by the loop below.
    if (!origin.empty() && origin.back() == '/') origin.pop_back();
    const size_t scheme = origin.find("://");
    if (scheme == std::string::npos || !IsWebAddress(origin)) return {};
    // Only scheme, host and port: a path, query, fragment or user part would move the page.
    for (size_t i = scheme + 3; i < origin.size(); ++i) {
        // The scan starts past "://", so the scheme's own slashes do not count. Spaces, control
        // characters and bytes from 0x7F up are refused along with the listed signs; a port
        // passes, as ":" is not among them.
        const auto c = static_cast<unsigned char>(origin[i]);
        if (c <= ' ' || c >= 0x7F ||
            std::string_view("/?#@\\%").find(static_cast<char>(c)) != std::string_view::npos)
            return {};
    }
    // Only the name is encoded: the origin has just been checked and the path is fixed. A player
    // "A b" ends the address with "A%20b".
    return origin + std::string(kShopPath) + PercentEncode(playerName);
}

std::string VipShopAddress() {
    // With no host set, the other overload finds no "://" and returns an empty address.
    return VipShopAddress(GetIniValue("VIP", "host", kVipFile), PlayerNameOf(LocalSlot));
}

} // namespace client
