/*
 * Builds the whole beginner's guide in the constructor: a welcome view, six pages stacked over it
 * and seven sub-pages inside page 5. Moving around only changes which of these are hidden: clicks
 * go through GoToPage or GoToSubPage, which play a sound and call ShowPage or ShowSubPage. Page
 * and sub-page numbers count from 1 while the arrays count from 0, and number 0 means that none is
 * shown. Form_Load, passed to the window slot by GuideWindow, sets the skin and the position.
 */
#include "panels/Tuto.h"

#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "core/login_messages.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/form_pictures.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>
#include <vector>

namespace client {
namespace {

WindowSlot<Tuto> g_window;

// Pages lie over the right part of the welcome view, all at the same place.
constexpr int kPageLeft = 2760, kPageTop = 840, kPageWidth = 8940, kPageHeight = 5535;

QRect TwipsBox(int x, int y, int w, int h) {
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(w), TwipsToPixels(h));
}

// Wraps and aligns to the top left, so a long text grows downwards inside `place`. Coordinates are
// relative to `parent`, which is either the window or a page.
QLabel* Caption(QWidget* parent, std::string_view text, QRect place, const char* colour = "white") {
    QLabel* label = MakeLabel(parent, text);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return label;
}

ClickLabel* HotSpot(QWidget* parent, const std::string& name, QRect place, std::string_view text = {}) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(QString::fromStdString(name));
    // Plain text is set before the text itself, so Qt never has to guess whether it is markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(text));
    label->setGeometry(place);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet("color: white; background: transparent;");
    return label;
}

struct PageText {
    std::string title;
    std::vector<std::string> captions;
};

// The run of spaces makes the label wrap before its second sentence.
const std::string kAttackCaption =
    std::string("Pour effectuer une attaque normal vous devez appuyer sur la touche ctrl.") +
    std::string(40, ' ') + "Cette touche permet aussi de parler aux des PNJ.";

} // namespace

Tuto::Tuto() : PlayerWindow("Tuto") {
    SetGeometryTwips(0, 0, 12000, 6765);

    // The welcome view: the menu on the left, the greeting under the pages.
    Caption(this, "L'\xE9quipe vous souhaite la bienvenue sur", TwipsBox(kPageLeft + 600, 1200, 7800, 300));
    Caption(this, GameTitle, TwipsBox(kPageLeft + 600, 1560, 7800, 400), "#FFD700");
    Caption(this,
            "Un monde \xE0 explorer en ligne : combattez, progressez, formez une guilde et partagez "
            "vos aventures avec les autres joueurs.",
            TwipsBox(kPageLeft + 600, 2100, 7800, 900));
    Caption(this,
            "Ici vous trouverez le guide de d\xE9"
            "butant, qui vous aidera \xE0 comprendre comment jouer !",
            TwipsBox(kPageLeft + 600, 3300, 7800, 600));
    // The menu ends at 2550 twips, left of the pages at 2760, and the close spot ends at 420,
    // above their top at 840. Both therefore stay clickable while a page is open. The menu leads
    // to pages 1, 5 and 6; pages 2 to 4 are reached by the arrows.
    Label42 = HotSpot(this, "Label42", TwipsBox(300, 1500, 2250, 360), "  Les Touches");
    Label43 = HotSpot(this, "Label43", TwipsBox(300, 2100, 2250, 360), "  L' interface");
    Label44 = HotSpot(this, "Label44", TwipsBox(300, 2700, 2250, 360), "   Les Objets");
    Fermerfrm = HotSpot(this, "Fermerfrm", TwipsBox(11580, 120, 300, 300));
    QObject::connect(Label42, &ClickLabel::clicked, this, [this] { GoToPage(1); });
    QObject::connect(Label43, &ClickLabel::clicked, this, [this] { GoToPage(5); });
    QObject::connect(Label44, &ClickLabel::clicked, this, [this] { GoToPage(6); });
    QObject::connect(Fermerfrm, &ClickLabel::clicked, this, [this] { Fermerfrm_Click(); });

    // Some literals are split right after \xE9 because the next letter, such as the "c" in "ches",
    // is a hex digit and would be read as part of the escape.
    const PageText pages[6] = {
        {"marcher et courir",
         {"Pour se d\xE9placer normalement, vous devez utiliser les fl\xE9"
          "ches du clavier!",
          "Pour courir, vous devez utiliser les fl\xE9"
          "ches du clavier + Shift!"}},
        {"Attaque normal et special",
         {kAttackCaption, "Pour effectuer une attaque special  vous devez appuyer sur la touche W."}},
        {"Transformation et d\xE9-transformation",
         {"Pour se transformer vous devez appuyer sur la touche T",
          "Pour vous d\xE9-transformer vous devez appuyer sur la touche Y"}},
        {"ChatBox ", {"Pour ouvrez le chat vous devez appuyer sur la touche Espace !"}},
        {"Menu", {"Appuy\xE9 sur un icon pour voir sa role !"}},
        {"Les Objets",
         {"Pour ramasser les objets, il vous suffit simplement d'aller sur l'objet en question et d'appuyer "
          "sur la touche ENTRER de votre clavier et l'objet sera directement mis dans votre inventaire.",
          "Information :",
          "Je vous rappel que pour ouvir votre inventaire il vous suffit de cliquer sur cette icone."}},
    };
    const QRect page = TwipsBox(kPageLeft, kPageTop, kPageWidth, kPageHeight);
    for (int p = 0; p < 6; ++p) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QString("Guide%1").arg(p + 1));
        picture->setGeometry(page);
        // The pages are made after the welcome captions, so they lie above them, and the opaque
        // background hides the greeting while a page is shown.
        picture->setAutoFillBackground(true);
        picture->setStyleSheet("background: #10182A;");
        Caption(picture, pages[p].title, TwipsBox(600, 120, 7740, 360), "#FFD700");
        // Captions are 900 twips high and start 1050 apart: 900, 1950, 3000. The third one on the
        // objects page ends at 3900, above the pictures placed at 4200.
        int top = 900;
        for (const std::string& text : pages[p].captions) {
            Caption(picture, text, TwipsBox(600, top, 7740, 900));
            top += 1050;
        }
        // Hidden explicitly, otherwise Qt would show every page together with the window.
        picture->hide();
        Guide[static_cast<size_t>(p)] = picture;
    }

    // The arrows in the pages' top corners: name, page, right corner or left, destination.
    struct Arrow {
        const char* name;
        int page;
        bool right;
        int to;
    };
    // Pages 1 to 4 form a chain with arrows both ways. The right arrow of page 4, like the only
    // arrow of pages 5 and 6, goes to 0, which hides all pages and uncovers the welcome view.
    const Arrow arrows[] = {
        {"Label17", 1, true, 2},  {"Label18", 2, false, 1}, {"Label19", 2, true, 3},
        {"Label20", 3, false, 2}, {"Label21", 3, true, 4},  {"Label22", 4, false, 3},
        {"Label23", 4, true, 0},  {"Label25", 5, true, 0},  {"Label41", 6, true, 0},
    };
    for (const Arrow& a : arrows) {
        // The right arrow starts at 8940 - 480 = 8460 and is 420 wide, leaving the same 60 twips
        // to the page edge as the left one.
        QRect place = a.right ? TwipsBox(kPageWidth - 480, 60, 420, 360) : TwipsBox(60, 60, 420, 360);
        ClickLabel* arrow =
            HotSpot(Guide[static_cast<size_t>(a.page - 1)], a.name, place, a.right ? "\xBB" : "\xAB");
        // Copied into a local so that the lambda holds the number itself; `a` refers to a table
        // that is gone once the constructor returns.
        int to = a.to;
        QObject::connect(arrow, &ClickLabel::clicked, this, [this, to] { GoToPage(to); });
    }

    // The two pictures of the objects page.
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(Guide[5]);
        picture->setObjectName(QString("Image%1").arg(i + 1));
        picture->setGeometry(TwipsBox(600 + i * 4200, 4200, 3600, 1080));
    }

    // The interface page: seven icon areas over the pictured icon bar, each with its sub-page.
    const char* subCaptions[7] = {
        "La touche I permet aussi d'ouvrir  l'inventaire",
        "Attaque special",
        "La touche G permet aussi d'ouvrir la creation d'une guilde.",
        "La touche S permet aussi d'ouvrir la menu d'information de          votre personnage.",
        "Carte du monde",
        "Boutique Online",
        "  La touche O permet aussi          d'ouvrir l'option du jeux.",
    };
    // Guide[4] is page 5. The areas are Label33 to Label39, starting 900 twips apart from 1200, so
    // the last spans 6600 to 7215. Their sub-pages, Guide51 to Guide57, share one place below
    // them.
    for (int i = 0; i < 7; ++i) {
        ClickLabel* area =
            HotSpot(Guide[4], "Label" + std::to_string(33 + i), TwipsBox(1200 + i * 900, 1200, 615, 615));
        // Replaces the style set by HotSpot, giving the textless area a visible outline.
        area->setStyleSheet("border: 1px dotted #8090B0; background: transparent;");
        int sub = i + 1;
        QObject::connect(area, &ClickLabel::clicked, this, [this, sub] { GoToSubPage(sub); });

        auto* picture = new QLabel(Guide[4]);
        picture->setObjectName(QString("Guide5%1").arg(i + 1));
        picture->setGeometry(TwipsBox(600, 2400, 7740, 2700));
        Caption(picture, subCaptions[i], TwipsBox(120, 120, 7500, 900));
        // Only the sixth sub-page has a second caption; it starts at 1080, below the first, which
        // ends at 1020.
        if (i == 5)
            Caption(picture,
                    "Des cr\xE9"
                    "dits pour la boutique s'obtiennent par notre service de micropaiement.",
                    TwipsBox(120, 1080, 7500, 900));
        picture->hide();
        GuideSub[static_cast<size_t>(i)] = picture;
    }
    // Runs last, once the pages, areas and sub-pages have been created and named.
    ApplyFormPictures(this);
}

void Tuto::Form_Load() {
    SetSkin("Themes/D/45.yrk");
    SetWindowTransparency(this, Alpha());
    // Centres on the full geometry of the primary screen. On 1920 by 1080 with a window of 800 by
    // 451 pixels, (959, 539) minus (399, 225) puts the corner at (560, 314). Without a primary
    // screen the position is left alone.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
}

// Shows at most one page, without a sound; any number outside 1 to 6 hides them all.
void Tuto::ShowPage(int page) {
    for (int p = 1; p <= 6; ++p)
        Guide[static_cast<size_t>(p - 1)]->setVisible(p == page);
}

void Tuto::ShowSubPage(int subPage) {
    for (int s = 1; s <= 7; ++s)
        GuideSub[static_cast<size_t>(s - 1)]->setVisible(s == subPage);
}

// Leaves the sub-page choice untouched, so returning to page 5 shows the sub-page last opened
// there.
void Tuto::GoToPage(int page) {
    PlaySfx("MENU_Valider.wav");
    ShowPage(page);
}

void Tuto::GoToSubPage(int subPage) {
    PlaySfx("MENU_Valider.wav");
    ShowSubPage(subPage);
}

void Tuto::Fermerfrm_Click() {
    Close();
}

// Uses isHidden, which reflects the page's own state; isVisible would also be false for the chosen
// page whenever the guide window itself is not on screen.
int Tuto::CurrentPage() const {
    for (int p = 1; p <= 6; ++p)
        if (!Guide[static_cast<size_t>(p - 1)]->isHidden()) return p;
    return 0;
}

// A sub-page counts as current even while page 5 is hidden, because only its own flag is tested.
int Tuto::CurrentSubPage() const {
    for (int s = 1; s <= 7; ++s)
        if (!GuideSub[static_cast<size_t>(s - 1)]->isHidden()) return s;
    return 0;
}

Tuto& GuideWindow() {
    return g_window.Get([](Tuto& w) { w.Form_Load(); });
}
Tuto* LoadedGuideWindow() {
    return g_window.Loaded();
}
void UnloadGuideWindow() {
    g_window.Unload();
}

// Chooses no page: the welcome view appears when all pages are hidden, as they are in a newly
// built window.
void OpenGuide() {
    GuideWindow().ShowOwned(&MainGameWindow());
}

} // namespace client
