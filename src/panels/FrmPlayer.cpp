/*
 * Draws the player's state as bars whose widths are computed in twips, and runs the timed effects
 * below them. The Show methods push fresh values into the widgets, while StartEffect, Timer_Timer
 * and EndEffect take one effect slot from a full bar to a hidden one. Slot numbers run from 1 and
 * are resolved in SlotParts, which hands out the icon, bar, timer and step that belong together.
 */
#include "panels/FrmPlayer.h"

#include "platform/numbers.h"
#include "core/picture_file.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <string>

namespace client {
namespace {

WindowSlot<FrmPlayer> g_window;

// Layout of the HUD, in twips: the face on the left, the three bars to its right, the four effect
// slots (icon above its countdown bar) below the bars.
constexpr int kBarLeft = 1080;
constexpr int kBarHeight = 225;
constexpr int kIconSize = 480;
constexpr int kSlotLeft = 1080;
constexpr int kSlotPitch = 600;
constexpr int kSlotTop = 1080;

QLabel* Caption(QWidget* parent, const char* name, int left, int top, int width) {
    QLabel* label = MakeLabel(parent);
    label->setObjectName(name);
    label->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                       TwipsToPixels(kBarHeight));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

HudBar::HudBar(QWidget* parent, int heightTwips) : QLabel(parent) {
    // Pinned to the top left, the picture is cut from the right when the bar narrows, not scaled
    // or shifted.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    resize(0, TwipsToPixels(heightTwips));
}

void HudBar::SetWidthTwips(int twips) {
    // The twips value is kept beside the pixel size so that the countdown subtracts from an exact
    // width and does not collect rounding errors tick by tick.
    widthTwips_ = std::max(0, twips);
    resize(TwipsToPixels(widthTwips_), height());
}

FrmPlayer::FrmPlayer() : PlayerWindow("FrmPlayer") {
    SetGeometryTwips(0, 0, 3450, 1800);
    // The quest counter sits beside the HUD and travels with it.
    EnableDrag()->onMoved = [](QPoint delta) {
        // Looked up at each move, because the counter may not be loaded; adding the same delta
        // keeps its distance from the HUD.
        QWidget* counter = LoadedWindow("QueteIcone");
        if (counter && counter->isVisible()) counter->move(counter->pos() + delta);
    };

    face = new QLabel(this);
    face->setObjectName("face");
    face->setGeometry(0, 0, TwipsToPixels(960), TwipsToPixels(960));
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbllevel = Caption(this, "lbllevel", 0, 960, 960);
    lbllevel->hide();

    auto bar = [this](const char* name, int top, int fullTwips, const char* skin) {
        HudBar* b = new HudBar(this, kBarHeight);
        b->setObjectName(name);
        b->move(TwipsToPixels(kBarLeft), TwipsToPixels(top));
        b->setPixmap(LoadSkin(skin));
        b->SetWidthTwips(fullTwips);
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        return b;
    };
    svie = bar("svie", 150, kHpBarTwips, "Themes/D/7.yrk");
    lvie = Caption(this, "lvie", kBarLeft, 150, kHpBarTwips);
    smana = bar("smana", 450, kMpBarTwips, "Themes/D/8.yrk");
    lmana = Caption(this, "lmana", kBarLeft, 450, kMpBarTwips);
    sexp = bar("sexp", 750, 0, "Themes/D/9.yrk");
    // The caption label lies over the whole experience bar, so its tool tip shows wherever the
    // bar would be, even while the bar is short.
    xpcaption = Caption(this, "xpcaption", kBarLeft, 750, kExpBarTwips);
    xpcaption->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    // The members' addresses are collected so that one loop can fill them: i = 2 fills SpellPic3,
    // pic3 and Timer3 at left 1080 + 2 * 600 = 2280 twips. Each array needs kEffectSlots entries.
    QLabel** icons[] = {&SpellPic1, &SpellPic2, &SpellPic3, &SpellPic4};
    HudBar** bars[] = {&pic1, &pic2, &pic3, &pic4};
    QTimer** timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    for (int i = 0; i < kEffectSlots; ++i) {
        const int left = kSlotLeft + i * kSlotPitch;
        QLabel* icon = new QLabel(this);
        icon->setObjectName(QString("SpellPic%1").arg(i + 1));
        icon->setGeometry(TwipsToPixels(left), TwipsToPixels(kSlotTop), TwipsToPixels(kIconSize),
                          TwipsToPixels(kIconSize));
        icon->setScaledContents(true);
        icon->hide();
        *icons[i] = icon;

        HudBar* b = new HudBar(this, 60);
        b->setObjectName(QString("pic%1").arg(i + 1));
        b->move(TwipsToPixels(left), TwipsToPixels(kSlotTop + kIconSize + 30));
        SetBarColour(b, QColor(255, 255, 255));
        b->SetWidthTwips(kEffectBarTwips);
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->hide();
        *bars[i] = b;

        QTimer* t = new QTimer(this);
        t->setObjectName(QString("Timer%1").arg(i + 1));
        t->setInterval(1000);
        // Captured by value, so each timer keeps its own number, counted from 1 as SlotParts
        // expects.
        const int slot = i + 1;
        QObject::connect(t, &QTimer::timeout, this, [this, slot] { Timer_Timer(slot); });
        *timers[i] = t;
    }
}

void FrmPlayer::SetBarColour(QFrame* bar, const QColor& colour) {
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
}

QColor FrmPlayer::BarColour(const QFrame* bar) {
    return bar->palette().color(QPalette::Window);
}

int FrmPlayer::BarWidth(double value, double maximum, int fullTwips) {
    // Negated so that NaN ends here too; maximum <= 0 would let it through. Past the checks, 50 of
    // 100 with a full width of 1950 gives 975, and 250 of 200 is cut to 1950.
    if (!(maximum > 0)) return 0;
    const double width = value / maximum * fullTwips;
    if (!(width > 0)) return 0; // negative values and NaN
    if (width >= fullTwips) return fullTwips;
    return RoundToInt32(width);
}

void FrmPlayer::ShowHp(int32_t hp, int32_t maxHp) {
    if (maxHp > 0) {
        svie->SetWidthTwips(BarWidth(hp, maxHp, kHpBarTwips));
        // The caption shows the numbers as given even where the bar is limited: 250 of 200 reads
        // "250 / 200" over a full bar.
        SetLabelText(lvie, IntText(hp) + " / " + IntText(maxHp));
    }
    svie->update();
}

void FrmPlayer::ShowMp(int32_t mp, int32_t maxMp) {
    if (maxMp > 0) {
        smana->SetWidthTwips(BarWidth(mp, maxMp, kMpBarTwips));
        SetLabelText(lmana, IntText(mp) + " / " + IntText(maxMp));
    }
    smana->update();
}

void FrmPlayer::ShowExperience(double current, double needed, std::string_view currentText,
                               std::string_view neededText) {
    const std::string tip = "EXP : " + std::string(currentText) + " / " + std::string(neededText);
    SetPlainToolTip(sexp, tip);
    SetPlainToolTip(xpcaption, tip);
    // Nothing is needed for the next level (the highest level): the bar keeps what it showed.
    if (needed > 0) sexp->SetWidthTwips(BarWidth(current, needed, kExpBarTwips));
    sexp->update();
}

void FrmPlayer::ShowFace(int32_t sprite) {
    std::string path = "Game Data/K/" + IntText(sprite) + ".png";
    if (!FileExistsInAppFolder(path)) path = "Game Data/K/nothing.png";
    // Compared after the fallback, so two sprites without a picture share one path and cause no
    // reload. The path is remembered before loading, so a picture that fails to load is not tried
    // again until another path has been shown.
    if (path == facePath_) return;
    facePath_ = path;
    face->setPixmap(QPixmap::fromImage(LoadPictureFile(path, false)));
}

void FrmPlayer::ShowLevel(int32_t level) {
    SetLabelText(lbllevel, IntText(level));
}

int32_t FrmPlayer::EffectStepFor(double seconds) {
    // A duration of 0 or less (or no number at all) would divide by zero or make the bar grow: such
    // an effect empties its bar at the first second. A step larger than the bar does the same.
    if (!(seconds > 0)) return kEffectBarTwips;
    // Rounded down: 10 seconds give 25 per tick, so 5 twips are left after ten ticks and the
    // eleventh empties the bar. A duration above 255 seconds gives 0 and the bar stays full.
    const double step = std::floor(kEffectBarTwips / seconds);
    return step >= kEffectBarTwips ? kEffectBarTwips : static_cast<int32_t>(step);
}

// The const accessors share this lookup with StartEffect, which writes the step through the
// pointer; the const_cast allows that and holds as long as the window itself is not a const
// object. A slot number outside 1..4 goes to RaiseError.
FrmPlayer::Slot FrmPlayer::SlotParts(int slot) const {
    switch (slot) {
    case 1: return {SpellPic1, pic1, Timer1, const_cast<int32_t*>(&EffectStep1)};
    case 2: return {SpellPic2, pic2, Timer2, const_cast<int32_t*>(&EffectStep2)};
    case 3: return {SpellPic3, pic3, Timer3, const_cast<int32_t*>(&EffectStep3)};
    case 4: return {SpellPic4, pic4, Timer4, const_cast<int32_t*>(&EffectStep4)};
    default: RaiseError(9, "FrmPlayer");
    }
}

QLabel* FrmPlayer::EffectIcon(int slot) const {
    return SlotParts(slot).icon;
}
HudBar* FrmPlayer::EffectBar(int slot) const {
    return SlotParts(slot).bar;
}
QTimer* FrmPlayer::EffectTimer(int slot) const {
    return SlotParts(slot).timer;
}
int32_t FrmPlayer::EffectStep(int slot) const {
    return *SlotParts(slot).step;
}

void FrmPlayer::StartEffect(int slot, std::string_view icon, std::string_view name, double seconds,
                            std::string_view secondsText) {
    Slot s = SlotParts(slot);
    s.icon->show();
    // The icon number comes from the server: it names a file only when it is a bare name.
    const std::string file = "petite" + std::string(icon) + ".png";
    // Stays empty when the name is refused; the icon then shows no picture while the bar still
    // runs.
    QImage picture;
    if (IsBareFileName(file)) picture = LoadPictureFile("Game Data/P/" + file, false);
    s.icon->setPixmap(QPixmap::fromImage(picture));
    // The literal is split because a hex escape takes every hex digit that follows it, and the
    // next letter, e, is one.
    SetPlainToolTip(s.icon, std::string(name) + " : Dur\xE9" "e " + std::string(secondsText) + " secondes.");
    *s.step = EffectStepFor(seconds);
    s.bar->SetWidthTwips(kEffectBarTwips);
    s.bar->show();
    s.timer->start();
}

void FrmPlayer::EndEffect(int slot) {
    // The step and the bar width keep their old values here, since StartEffect sets both anew.
    Slot s = SlotParts(slot);
    s.icon->hide();
    SetPlainToolTip(s.icon, "");
    s.bar->hide();
    s.timer->stop();
}

void FrmPlayer::Timer_Timer(int slot) {
    Slot s = SlotParts(slot);
    // With a step of 25 the bar goes 255, 230 and so on down to 5, then 0 instead of -20. At 0 the
    // timer goes on ticking until EndEffect stops it.
    s.bar->SetWidthTwips(std::max(0, s.bar->WidthTwips() - *s.step));
    s.bar->update();
}

FrmPlayer& PlayerHudWindow() {
    return g_window.Get();
}
FrmPlayer* LoadedPlayerHudWindow() {
    return g_window.Loaded();
}
void UnloadPlayerHudWindow() {
    g_window.Unload();
}

} // namespace client
