// The player HUD: the local player's face, level, HP, KI and experience bars, and the four
// timed-effect slots (1 buff, 2 "decon", 3 paralysis, 4 anti-technique shield).
//
// Bar widths are kept in twips (the bar's pixel width is the nearest pixel) and always lie within
// 0..full width: a value above its maximum shows a full bar, a negative one an empty bar. A slot is
// idle (icon, bar and timer hidden or stopped) until its effect starts; while it runs, its 1000 ms
// timer takes the slot's step off the bar every second, never below 0, and only the end of the
// effect hides it again.
#pragma once

#include "widgets/player_window.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <array>
#include <cstdint>
#include <string_view>

namespace client {

inline constexpr int kHpBarTwips = 1950;
inline constexpr int kMpBarTwips = 1950;
inline constexpr int kExpBarTwips = 2180;
inline constexpr int kEffectBarTwips = 255;
inline constexpr int kEffectSlots = 4;

// A bar of the HUD: a picture or a colour cut to its width, which is held in twips.
class HudBar : public QLabel {
public:
    HudBar(QWidget* parent, int heightTwips);
    void SetWidthTwips(int twips);
    int WidthTwips() const { return widthTwips_; }

private:
    int widthTwips_ = 0;
};

class FrmPlayer : public PlayerWindow {
public:
    FrmPlayer();

    // The fill behind a bar's picture (the main window sets it when it loads).
    void SetBarColour(QFrame* bar, const QColor& colour);
    static QColor BarColour(const QFrame* bar);

    // Bar widths: value / maximum x full width, within 0..full width; nothing changes (apart from
    // the repaint) while the maximum is 0 or less. The captions read "<value> / <maximum>".
    void ShowHp(int32_t hp, int32_t maxHp);
    void ShowMp(int32_t mp, int32_t maxMp);
    // The experience tool tips "EXP : <current> / <needed>" (number texts) and the bar; the bar
    // keeps its width while `needed` is 0 or less.
    void ShowExperience(double current, double needed, std::string_view currentText,
                        std::string_view neededText);
    static int BarWidth(double value, double maximum, int fullTwips);

    // The face of a sprite: Game Data/K/<sprite>.png, or Game Data/K/nothing.png without it. The
    // HUD refresh asks for it again and again: a face already shown is not decoded again.
    void ShowFace(int32_t sprite);
    void ShowLevel(int32_t level);

    // Slot n (1..4). `icon` is the icon's number text (Game Data/P/petite<icon>.png), `seconds` the
    // duration and `secondsText` its number text.
    void StartEffect(int slot, std::string_view icon, std::string_view name, double seconds,
                     std::string_view secondsText);
    void EndEffect(int slot);
    // The one-second countdown of slot n.
    void Timer_Timer(int slot);
    // The whole-number width taken off per second: Int(255 / seconds), 0..255.
    static int32_t EffectStepFor(double seconds);

    QLabel* EffectIcon(int slot) const;
    HudBar* EffectBar(int slot) const;
    QTimer* EffectTimer(int slot) const;
    int32_t EffectStep(int slot) const;

    QLabel* face = nullptr;
    QLabel* lbllevel = nullptr;
    HudBar* svie = nullptr;
    QLabel* lvie = nullptr;
    HudBar* smana = nullptr;
    QLabel* lmana = nullptr;
    HudBar* sexp = nullptr;
    QLabel* xpcaption = nullptr;
    QLabel *SpellPic1 = nullptr, *SpellPic2 = nullptr, *SpellPic3 = nullptr, *SpellPic4 = nullptr;
    HudBar *pic1 = nullptr, *pic2 = nullptr, *pic3 = nullptr, *pic4 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr;
    int32_t EffectStep1 = 0, EffectStep2 = 0, EffectStep3 = 0, EffectStep4 = 0;

private:
    struct Slot {
        QLabel* icon;
        HudBar* bar;
        QTimer* timer;
        int32_t* step;
    };
    Slot SlotParts(int slot) const;
    std::string facePath_; // of the face shown
};

// Loaded hidden on first use.
FrmPlayer& PlayerHudWindow();
FrmPlayer* LoadedPlayerHudWindow();
void UnloadPlayerHudWindow();

} // namespace client
