// What the play loop asks of the windows around the game view: the main window's place, the
// floating windows kept beside it, the labels it keeps current, the death window, the screen shake
// and the present of the composed picture. The main game window installs an implementation when it
// opens; with none installed the loop only draws (tests, benchmarks). Every call has a harmless
// default, so a stand-in overrides only what it needs. Positions are in twips.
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
    virtual int ViewWidth() { return 704; }
    virtual int ViewHeight() { return 448; }
    virtual void ShowView() {}
    // The loading window Chargement is unloaded when the loop starts.
    virtual void UnloadLoadingWindow() {}
    // Shows the back buffer from (marginX, marginY) on in the view.
    virtual void Present(const Surface& /*backBuffer*/, int /*marginX*/, int /*marginY*/) {}

    virtual TwipsRect MainWindow() { return {}; }
    virtual void HideMainWindow() {}
    virtual void MoveGlued(GluedWindow /*window*/, int /*top*/, int /*left*/) {}

    // The HUD FrmPlayer and the quest icon QueteIcone beside it.
    virtual bool HudVisible() { return false; }
    virtual TwipsRect Hud() { return {}; }
    virtual bool QuestIconVisible() { return false; }
    virtual void ShowQuestIcon(bool /*shown*/) {}
    virtual void MoveQuestIcon(int /*top*/, int /*left*/) {}
    virtual void SetQuestIconCount(int /*count*/) {}

    // Texts are Windows-1252; called only when the value changed.
    virtual void SetLabel(LoopLabel /*label*/, std::string_view /*text*/) {}
    // FrmPlayer.face: the face of this sprite number.
    virtual void SetHudFace(int /*sprite*/) {}
    // Tooltips of SpellMacro.pic<n> and Spellmenu.pic<n>, n 1..6.
    virtual void SetMacroTooltip(int /*n*/, std::string_view /*text*/) {}

    virtual bool DeathWindowVisible() { return false; }
    // Shows FrmMort at (top, left) and starts its respawn countdown.
    virtual void ShowDeathWindow(int /*top*/, int /*left*/) {}

    // Starts the main window's 100 ms screen-shake timer (a transformation's big attack).
    virtual void StartScreenShake() {}
    // Ends the shake of a transformation (the view goes back to its place).
    virtual void StopScreenShake() {}
};

// The installed windows (not owned), or nullptr.
GameViewWindows* ViewWindows();
void SetViewWindows(GameViewWindows* windows);

// Shorthands for the drawing procedures and the handlers.
void StartScreenShake();
void StopScreenShake();

} // namespace client
