// A fake of the windows around the game view for tests and benchmarks of the play loop and the
// frame: every call is answered explicitly (a 704 x 448 view, nothing visible, the main window at
// the origin) and does nothing else. Tests derive from it and override what they observe.
#pragma once

#include "core/game_view_windows.h"

namespace client::test {

class FakeViewWindows : public GameViewWindows {
public:
    int ViewWidth() override { return 704; }
    int ViewHeight() override { return 448; }
    void ShowView() override {}
    void UnloadLoadingWindow() override {}
    void Present(const Surface&, int, int) override {}
    TwipsRect MainWindow() override { return {}; }
    void HideMainWindow() override {}
    void MoveGlued(GluedWindow, int, int) override {}
    bool HudVisible() override { return false; }
    TwipsRect Hud() override { return {}; }
    bool QuestIconVisible() override { return false; }
    void ShowQuestIcon(bool) override {}
    void MoveQuestIcon(int, int) override {}
    void SetQuestIconCount(int) override {}
    void SetLabel(LoopLabel, std::string_view) override {}
    void SetHudFace(int) override {}
    void SetMacroTooltip(int, std::string_view) override {}
    bool DeathWindowVisible() override { return false; }
    void ShowDeathWindow(int, int) override {}
    void StartScreenShake() override {}
    void StopScreenShake() override {}
};

} // namespace client::test
