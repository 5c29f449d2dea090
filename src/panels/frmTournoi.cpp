/*
 * Builds the dialog that creates a tournament and sends its request. The OK button and Enter in
 * the price box both end in TournoiOK_Click, which checks the player count, then the price, and
 * sends them only when both pass. The dialog lives in one window slot, which sending or closing
 * empties; a refused entry leaves it open with what was typed.
 */
#include "panels/frmTournoi.h"

#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "net/framing.h"
#include "panels/social_controls.h"
#include "platform/dialogs.h"
#include "platform/window_slot.h"
#include "widgets/form_pictures.h"

#include <QTimer>

namespace client {
namespace {
WindowSlot<frmTournoi> g_window;
constexpr int kPriceLength = 13;
} // namespace

frmTournoi::frmTournoi() : PlayerWindow("frmTournoi") {
    SetGeometryTwips(0, 0, 4800, 3000);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(70, 56, 42)));
    EnableDrag()->onMoved = [this](QPoint) { KeepOnScreen(this); };
    cmbNbr = new QComboBox(this);
    cmbNbr->setObjectName("cmbNbr");
    cmbNbr->setGeometry(TwipsToPixels(2400), TwipsToPixels(600), TwipsToPixels(1800), TwipsToPixels(330));
    for (const char* count : {"2", "4", "8", "16"})
        cmbNbr->addItem(count);
    // Nothing is chosen at first: position -1 gives no count, so TournoiOK_Click refuses until the
    // player picks one.
    cmbNbr->setCurrentIndex(-1);
    Prix = new QLineEdit("0", this);
    Prix->setObjectName("Prix");
    Prix->setMaxLength(kPriceLength);
    Prix->setGeometry(TwipsToPixels(2400), TwipsToPixels(1200), TwipsToPixels(1800), TwipsToPixels(330));
    TournoiOK = MakeSpot(this, this, "TournoiOK", 600, 2160, 1500, 420, &frmTournoi::TournoiOK_Click);
    fermer = MakeSpot(this, this, "fermer", 2700, 2160, 1500, 420, &frmTournoi::fermer_Click);
    // Enter in the price box: the button's work runs from the next yield, once the key event is
    // done with the box (the work may unload the window).
    SetMainAction([this] { QTimer::singleShot(0, this, &frmTournoi::TournoiOK_Click); });
    ApplyFormPictures(this);
}

std::optional<int> TournamentPlayerCount(int index) {
    static constexpr int kCounts[] = {2, 4, 8, 16};
    // The position alone links kCounts to the list filled in the constructor, so the two must keep
    // the same order: position 2 is "8" there and 8 here.
    if (index < 0 || index > 3) return std::nullopt;
    return kCounts[index];
}

bool IsTournamentPrice(std::string_view price) {
    // Val is asked only once the text has passed as a number. Both ends count: 1000000 is
    // accepted, 1000001 refused.
    if (!IsNumericText(price)) return false;
    const double value = Val(price);
    return value >= 0 && value <= 1000000;
}

void frmTournoi::TournoiOK_Click() {
    const std::optional<int> count = TournamentPlayerCount(cmbNbr->currentIndex());
    if (!count) {
        MsgBox("Erreur !");
        return;
    }
    const std::string price = FromQString(Prix->text());
    if (!IsTournamentPrice(price)) {
        MsgBox("Le prix d'inscription doit \xEAtre compris entre 0 et un million de tavos !");
        return;
    }
    // The price goes out as the text typed, not as the number Val read from it.
    SendMessage("tournoicreation", {*count, price});
    UnloadTournamentWindow();
}

void frmTournoi::fermer_Click() {
    UnloadTournamentWindow();
}

frmTournoi& TournamentWindow() {
    return g_window.Get();
}
frmTournoi* LoadedTournamentWindow() {
    return g_window.Loaded();
}
void UnloadTournamentWindow() {
    g_window.Unload();
}

void ShowTournamentWindow() {
    TournamentWindow().ShowOwned(&MainGameWindow());
}

} // namespace client
