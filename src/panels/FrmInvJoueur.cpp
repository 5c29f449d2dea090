/*
 * Keeps one shared window and brings it up to date in two separate steps: FillOtherInventory draws
 * the boxes for a player slot, and ShowOtherInventoryWindow copies the label texts and shows the
 * window. Both go through the same WindowSlot, so they work on the same instance. Neither calls
 * the other, so fresh boxes and fresh labels need both calls.
 */
#include "panels/FrmInvJoueur.h"

#include "panels/frmQuorin.h"
#include "core/player_table.h"
#include "panels/item_boxes.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmInvJoueur> g_window;

QLabel* MakeInfoLabel(QWidget* parent, const char* name, int top) {
    QLabel* label = MakeLabel(parent);
    label->setObjectName(name);
    label->setGeometry(TwipsToPixels(240), TwipsToPixels(top), TwipsToPixels(4200), TwipsToPixels(285));
    return label;
}
} // namespace

FrmInvJoueur::FrmInvJoueur() : PlayerWindow("FrmInvJoueur") {
    setWindowTitle("Inventaire Joueur");
    SetGeometryTwips(0, 0, 4680, 6600);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(60, 48, 36)));
    EnableDrag();
    lblname = MakeInfoLabel(this, "lblname", 120);
    lbllevel = MakeInfoLabel(this, "lbllevel", 420);
    lblstr = MakeInfoLabel(this, "lblstr", 720);
    lbldef = MakeInfoLabel(this, "lbldef", 1020);
    lblmagi = MakeInfoLabel(this, "lblmagi", 1320);
    lblspeed = MakeInfoLabel(this, "lblspeed", 1620);
    lblTavos = MakeInfoLabel(this, "lblTavos", 1920);
    for (int i = 0; i < 24; ++i) {
        auto* box = new PictureBox(this);
        box->setObjectName(QStringLiteral("picInv_%1").arg(i));
        // Six boxes to a row, four rows, 48 pixels from one box to the next: i = 7 is column 1 of
        // row 1, so its left edge is 16 + 48 = 64. Only the offset of the first row is converted
        // from twips; the rest is already in pixels.
        box->setGeometry(16 + (i % 6) * 48, TwipsToPixels(2400) + (i / 6) * 48, 32, 32);
        picInv[static_cast<size_t>(i)] = box;
    }
    lblFermer = new ActionLabel(this, "X");
    lblFermer->setObjectName("lblFermer");
    lblFermer->setAlignment(Qt::AlignCenter);
    lblFermer->setGeometry(TwipsToPixels(4680 - 360), TwipsToPixels(60), TwipsToPixels(300), TwipsToPixels(285));
    SetPlainToolTip(lblFermer, "Fermer");
    lblFermer->onClick = [this] { Close(); };
}

FrmInvJoueur& OtherInventoryWindow() {
    return g_window.Get();
}
FrmInvJoueur* LoadedOtherInventoryWindow() {
    return g_window.Loaded();
}
void UnloadOtherInventoryWindow() {
    g_window.Unload();
}

void FillOtherInventory(int32_t slot) {
    FrmInvJoueur& w = OtherInventoryWindow();
    // Boxes count from 0 but inventory positions from 1, hence i + 1: picInv[0] shows position 1
    // and picInv[23] position 24.
    for (int i = 0; i < 24; ++i)
        DrawSlot(w.picInv[static_cast<size_t>(i)], InvItemOf(slot, i + 1));
}

void ShowOtherInventoryWindow() {
    FrmInvJoueur& w = OtherInventoryWindow();
    const OtherInventoryLabels& t = FrmInvJoueurLabels;
    SetLabelText(w.lblname, t.lblname);
    SetLabelText(w.lbllevel, t.lbllevel);
    SetLabelText(w.lblstr, t.lblstr);
    SetLabelText(w.lbldef, t.lbldef);
    SetLabelText(w.lblmagi, t.lblmagi);
    SetLabelText(w.lblspeed, t.lblspeed);
    SetLabelText(w.lblTavos, t.lblTavos);
    w.ShowOwned(&MainGameWindow());
}

} // namespace client
