/*
 * Displays an item's details in a small window of fixed labels. The caller prepares an ItemTooltip
 * holding text, optional colour and visibility for each label; Fill copies these through Apply,
 * and PlaceAbove sets the position. No item rule is worked out here, so wording and colours are
 * decided before Fill is called. One window serves item after item.
 */
#include "panels/InvDesc.h"

#include "platform/plain_text.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<InvDesc> g_window;

constexpr int kWidth = 3600, kHeight = 3360; // twips

QLabel* At(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QLabel* l = MakeLabel(parent);
    l->setObjectName(name);
    l->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return l;
}

// Text, colour and visibility are all set on every call, because the label still carries those of
// the item shown before.
void Apply(QLabel* label, const TooltipLabel& t, const QColor& designer) {
    SetLabelText(label, t.text);
    QPalette p = label->palette();
    QColor c = designer;
    // The colour is packed with red in the high byte: 0xFF8000 gives red 255, green 128, blue 0.
    // Without one the label falls back to the designer colour.
    if (t.colour) c = QColor((*t.colour >> 16) & 0xFF, (*t.colour >> 8) & 0xFF, *t.colour & 0xFF);
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
    label->setVisible(t.visible);
}

} // namespace

InvDesc::InvDesc() : PlayerWindow("InvDesc") {
    SetGeometryTwips(0, 0, kWidth, kHeight);
    SetSkin("Themes/D/6.yrk"); // the picture itmDesc
    // Showing the tooltip must not take activation, and with it the keyboard, from the window in
    // use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    descName = At(this, "descName", 240, 150, 3120, 255);
    lbldura = At(this, "lbldura", 2400, 450, 960, 255);
    lbllevelcap = At(this, "lbllevelcap", 1200, 750, 600, 255);
    lblforce = At(this, "lblforce", 1200, 1050, 600, 255);
    lbldefense = At(this, "lbldefense", 1200, 1350, 600, 255);
    lblvitesse = At(this, "lblvitesse", 1200, 1650, 600, 255);
    lblki = At(this, "lblki", 1200, 1950, 600, 255);
    descHpMp = At(this, "descHpMp", 2760, 750, 600, 255);
    dscKI = At(this, "dscKI", 2760, 1050, 600, 255);
    descSD = At(this, "descSD", 2760, 1350, 600, 255);
    descdefense = At(this, "descdefense", 2760, 1650, 600, 255);
    descMS = At(this, "descMS", 2760, 1950, 600, 255);
    dexcvitesse = At(this, "dexcvitesse", 2760, 2250, 600, 255);
    lblprix = At(this, "lblprix", 240, 2250, 1800, 255);
    Desc1 = At(this, "Desc1", 240, 2580, 3120, 660);
    // The description is the one label with room for several lines, 660 twips against 255 for the
    // others.
    Desc1->setWordWrap(true);
    Nbrutilise = At(this, "Nbrutilise", 240, 450, 1800, 255);
}

void InvDesc::Fill(const ItemTooltip& t) {
    const QColor designer = Qt::black;
    Apply(descName, t.descName, designer);
    Apply(lbldura, t.lbldura, designer);
    Apply(lbllevelcap, t.lbllevelcap, designer);
    Apply(lblforce, t.lblforce, designer);
    Apply(lbldefense, t.lbldefense, designer);
    Apply(lblvitesse, t.lblvitesse, designer);
    Apply(lblki, t.lblki, designer);
    Apply(descHpMp, t.descHpMp, designer);
    Apply(dscKI, t.dscKI, designer);
    Apply(descSD, t.descSD, designer);
    Apply(descdefense, t.descdefense, designer);
    Apply(descMS, t.descMS, designer);
    Apply(dexcvitesse, t.dexcvitesse, designer);
    Apply(lblprix, t.lblprix, designer);
    Apply(Desc1, t.Desc, designer);
}

// Works in pixels, unlike the twip layout above. The window's bottom edge lands on top: with top
// 500 and a height of 200 it moves to y 300.
void InvDesc::PlaceAbove(int left, int top) {
    move(left, top - height());
}

InvDesc& ItemTooltipWindow() {
    return g_window.Get();
}
InvDesc* LoadedItemTooltipWindow() {
    return g_window.Loaded();
}
void HideItemTooltip() {
    // Asks for the loaded window only, so hiding never creates one.
    if (InvDesc* w = g_window.Loaded()) w->hide();
}

} // namespace client
