// The VIP shop: a catalogue of sixteen bonuses bought with credits (panels Page1, Picture1 and
// Picture2 shown one at a time, Page2 and Page3 reached by the page arrows) and the credits page,
// the shop's web page where credits are bought. The player's credits come from the server.
//
// The web page opens in the desktop's browser: the window has no browser of its own. WebBrowser1
// keeps the page's address, shows it as plain text on the credits page and hands it to the
// desktop when the credits page is asked for (and when the address is clicked). The address is the
// shop host of Config/VIP.ini ([VIP] host, an http or https origin) followed by the shop's path and
// the player's name, percent-encoded, so no name can change the host or the path.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>

#include <array>
#include <string>
#include <string_view>

namespace client {

// The stand-in of the embedded browser: the address it was sent to, shown as text.
class WebPageLink : public QLabel {
public:
    explicit WebPageLink(QWidget* parent);
    // Keeps `address`; hands it to the desktop's browser when `open` is set.
    void Navigate(std::string_view address, bool open);
    const std::string& Address() const { return address_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string address_;
};

class frmVIP : public PlayerWindow {
public:
    frmVIP();

    // The window's load event: shown, the catalogue's first panel, the page address, the credits asked for.
    void Form_Load();

    void ShowCatalogue(QWidget* panel); // Label7, Label13, Label8, boutique, Label14
    void StepPage(int step);            // lblPageSuivante (+1), lblPagePrecedente (-1)
    void OpenCreditsPage();             // Label6, lblAcheterCredit
    void credits_Click();               // the credits page without a new visit
    void lblBoutique_Click();           // from the credits page back to the catalogue
    void Label2_Click();                // closes the credits page and Page1
    void lblAchat_Click(int index);     // buys bonus index + 1 after the question
    void Hide_Click();                  // Label5, fermer, fermervip
    void Label4_Click();                // unloads the window
    void refreshcredit_Click();         // refreshcredit, refreshcredit2, refreshcredit3

    int pageEnCour = 0;

    QWidget* Page1 = nullptr;
    QWidget* Page2 = nullptr;
    QWidget* Page3 = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Pagecredits = nullptr;
    WebPageLink* WebBrowser1 = nullptr;
    std::array<QLabel*, 3> credit{};
    std::array<ClickLabel*, 16> lblAchat{};

private:
    QWidget* MakePanel(const char* name);
    void PlaceBonus(QWidget* panel, int index, int row);
};

frmVIP& VipShopWindow();
frmVIP* LoadedVipShopWindow();
void UnloadVipShopWindow();

// The icon bar: placed 10 twips right of and below the main window's top-left corner, the opening
// sound, shown over the main game window (loaded first when needed).
void ShowVipShop();

// The credits the server sent: every credit label shows them, now and when the window loads.
void SetVipCredits(std::string_view credits);

// The shop page of `playerName` on `host` ("" when the host is not an http or https origin with
// nothing after its host and port but an optional "/").
std::string VipShopAddress(std::string_view host, std::string_view playerName);
// The same with the host of Config/VIP.ini and the local player's name.
std::string VipShopAddress();

} // namespace client
