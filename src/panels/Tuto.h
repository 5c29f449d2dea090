// The beginner's guide: a welcome view with a menu of three topics, six pages of pictures with
// captions and arrows, and seven sub-pages inside the interface page, one per icon of the pictured
// icon bar. At most one page shows (none: the welcome view) and at most one sub-page; closing only
// hides the window, so the next opening shows the page and sub-page last seen. It holds no data
// and sends nothing. Layered but not draggable, centred on the screen.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>

#include <array>

namespace client {

class Tuto : public PlayerWindow {
public:
    Tuto();

    // The load: the skin as the window's background, layered, centred on the screen.
    void Form_Load();

    // Page 1..6, or 0 for the welcome view; the other pages are hidden.
    void ShowPage(int page);
    // Sub-page 1..7 of page 5 (Guide51..Guide57); the other sub-pages are hidden, page 5 stays.
    void ShowSubPage(int subPage);
    // What a menu entry, an arrow or an icon area does: the sound, then the page or sub-page.
    void GoToPage(int page);
    void GoToSubPage(int subPage);
    void Fermerfrm_Click();

    // The page shown (0 the welcome view) and the sub-page shown (0 none).
    int CurrentPage() const;
    int CurrentSubPage() const;

    std::array<QLabel*, 6> Guide{};    // Guide1..Guide6
    std::array<QLabel*, 7> GuideSub{}; // Guide51..Guide57, inside Guide5
    ClickLabel* Label42 = nullptr;     // "  Les Touches"
    ClickLabel* Label43 = nullptr;     // "  L' interface"
    ClickLabel* Label44 = nullptr;     // "   Les Objets"
    ClickLabel* Fermerfrm = nullptr;
};

// Loaded hidden on first use (its Form_Load runs then).
Tuto& GuideWindow();
Tuto* LoadedGuideWindow();
void UnloadGuideWindow();

// The server's "commande" and the icon bar's guide label: shows the guide over the main game window.
void OpenGuide();

} // namespace client
