/*
 * Shows a ranking of thirty places as labels in three columns of ten, in one window shared through
 * g_window. The constructor lays out the labels, SetRankingText fills them by place, and
 * ShowRankingWindow places the window over the main one. Closing only hides it, so the texts stay
 * until UnloadRankingWindow.
 */
#include "panels/Classement.h"

#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"
#include "widgets/form_pictures.h"

namespace client {
namespace {
WindowSlot<Classement> g_window;

// Left edge of each column in twips: places 1..10, 11..20 and 21..30.
constexpr int kColumnLeft[] = {600, 9600, 5100};
constexpr int kRowTop = 1500, kRowHeight = 720, kLabelWidth = 3900, kLabelHeight = 330;

// The colours restart every ten places, so 11 and 21 are gold like 1.
QColor PlaceColour(int place) {
    switch ((place - 1) % 10) {
    case 0:
        return QColor(255, 255, 0); // gold
    case 1:
        return QColor(192, 192, 192); // silver
    case 2:
        return QColor(255, 128, 0); // orange
    default:
        return QColor(255, 255, 255);
    }
}
} // namespace

Classement::Classement() : PlayerWindow("Classement") {
    SetGeometryTwips(0, 0, 13935, 9630);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(40, 32, 24)));
    EnableDrag();
    for (int place = 1; place <= 30; ++place) {
        QLabel* label = MakeLabel(this, "-");
        label->setObjectName(QStringLiteral("Label1_%1").arg(place));
        // Place 14 gives column 1, row 3: left 9600, top 1500 + 3 * 720 = 3660 twips.
        const int column = (place - 1) / 10, row = (place - 1) % 10;
        label->setGeometry(TwipsToPixels(kColumnLeft[column]), TwipsToPixels(kRowTop + row * kRowHeight),
                           TwipsToPixels(kLabelWidth), TwipsToPixels(kLabelHeight));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, PlaceColour(place));
        label->setPalette(palette);
        Label1[place] = label;
    }
    Label2 = MakeSpot(this, this, "Label2", 13200, 120, 600, 480, &Classement::Label2_Click);
    ApplyFormPictures(this);
}

void Classement::Label2_Click() {
    PlaySfx("MENU_Fermer.wav");
    hide();
}

Classement& RankingWindow() {
    return g_window.Get();
}
Classement* LoadedRankingWindow() {
    return g_window.Loaded();
}
void UnloadRankingWindow() {
    g_window.Unload();
}

void ShowRankingWindow() {
    frmQuorin& main = MainGameWindow();
    Classement& ranking = RankingWindow();
    // Placed anew from the main window at each opening, so a dragged position is not kept.
    ranking.MoveTwips(main.LeftTwips() + 70, main.TopTwips() + 450);
    PlaySfx("MENU_Valider.wav");
    ranking.ShowOwned(&main);
}

void SetRankingText(int place, std::string_view text) {
    // Label1 is indexed by place, from 1; a place such as 0 or 31 is dropped before the window is
    // fetched.
    if (place < 1 || place > 30) return;
    SetLabelText(RankingWindow().Label1[place], text);
}

} // namespace client
