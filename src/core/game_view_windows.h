// What the play loop asks of the windows around the game view: the main window's place, the
// floating windows kept beside it, the labels it keeps current, the death window, the screen shake
// and the present of the composed picture. The main game window implements every call and the
// assembly installs it; tests and benchmarks put explicit fakes in its place, or install nothing and
// the loop only draws. Positions are in twips.
#pragma once

#include "platform/surface.h"

#include <string_view>

namespace client {

struct TwipsRect {
    int top = 0, left = 0, height = 0, width = 0;
    bool operator==(const TwipsRect&) const = default;
};

// The windows glued to the main game window, in the order they are placed.
enum class GluedWindow { FrmMenuPlayer, Menuico, boutique, QueteC, DemandeTP, Lettre, photo };

// Labels of other windows that the loop keeps current.
enum class LoopLabel { HudLevel, Currency, InfoName, InfoClass };

class GameViewWindows {
public:
    virtual ~GameViewWindows() = default;

    // The game view picScreen.
    virtual int ViewWidth() = 0;
    virtual int ViewHeight() = 0;
    virtual void ShowView() = 0;
    // The loading window Chargement is unloaded when the loop starts.
    virtual void UnloadLoadingWindow() = 0;
    // Shows the back buffer from (marginX, marginY) on in the view.
    virtual void Present(const Surface& backBuffer, int marginX, int marginY) = 0;

    virtual TwipsRect MainWindow() = 0;
    virtual void HideMainWindow() = 0;
    virtual void MoveGlued(GluedWindow window, int top, int left) = 0;

    // The HUD FrmPlayer and the quest icon QueteIcone beside it.
    virtual bool HudVisible() = 0;
    virtual TwipsRect Hud() = 0;
    virtual bool QuestIconVisible() = 0;
    virtual void ShowQuestIcon(bool shown) = 0;
    virtual void MoveQuestIcon(int top, int left) = 0;
    virtual void SetQuestIconCount(int count) = 0;

    // Texts are Windows-1252; called only when the value changed.
    virtual void SetLabel(LoopLabel label, std::string_view text) = 0;
    // FrmPlayer.face: the face of this sprite number.
    virtual void SetHudFace(int sprite) = 0;
    // Tooltips of SpellMacro.pic<n> and Spellmenu.pic<n>, n 1..6.
    virtual void SetMacroTooltip(int n, std::string_view text) = 0;

    virtual bool DeathWindowVisible() = 0;
    // Shows FrmMort at (top, left) and starts its respawn countdown.
    virtual void ShowDeathWindow(int top, int left) = 0;

    // Starts the main window's 100 ms screen-shake timer (a transformation's big attack).
    virtual void StartScreenShake() = 0;
    // Ends the shake of a transformation (the view goes back to its place).
    virtual void StopScreenShake() = 0;
};

// The windows around the view: a test's fake while one is set, otherwise the real ones the assembly
// installed (the main game window, loaded on first use), or nullptr when neither is.
GameViewWindows* ViewWindows();
// Sets a fake (not owned); nullptr puts the real windows back.
void SetViewWindows(GameViewWindows* windows);
// The assembly: where the real windows come from.
void SetRealViewWindows(GameViewWindows& (*real)());

// Shorthands for the drawing procedures and the handlers.
void StartScreenShake();
void StopScreenShake();

} // namespace client
