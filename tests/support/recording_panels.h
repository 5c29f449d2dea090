// A recorder of the game panels for unit tests of the code that calls them (keys, icons, mouse,
// handlers): every call is answered explicitly and recorded as a short line.
#pragma once

#include "core/game_panels.h"

#include <string>
#include <string_view>
#include <vector>

namespace client::test {

// Records every panel call as a short line ("text:<t>", "face:<n>", "chat", ...).
class RecordingPanels : public GamePanels {
public:
    // Entries stand in call order and pile up until the test clears them. The queries
    // (NpcTextVisible, AuctionVisible, WorldMapCooldown, WorldMapLocation, AuctionSearchText) and
    // SetWorldMapCooldown add no entry, so a test can compare the whole list without counting how
    // often the caller looked at a state.
    std::vector<std::string> calls;
    // Set by the test. ShowTextWindow and HideNpcText leave it as it is, so code that shows a text
    // and then asks NpcTextVisible gets the test's value, not the effect of its own call.
    bool npcTextVisible = false;
    bool auctionVisible = false;
    int worldMapCooldown = 0;
    int worldMapLocation = 0;

    void OpenChatBox() override { calls.push_back("chat"); }
    void ToggleInfoWindow() override { calls.push_back("info"); }
    bool ToggleOptionsWindow() override { return Toggle("options"); }
    bool ToggleQuestLog() override { return Toggle("quests"); }
    void HideQuestLog() override { calls.push_back("hide-quests"); }
    // Label and text are joined by "=": label "a" with text "b" gives "quest-log:a=b".
    void SetQuestLogText(std::string_view label, std::string_view text) override {
        calls.push_back("quest-log:" + std::string(label) + "=" + std::string(text));
    }
    bool ToggleInventoryWindow() override { return Toggle("inventory"); }
    void RefreshInventoryWindows() override { calls.push_back("refresh-inventory"); }
    bool ToggleWorldMap() override { return Toggle("worldmap"); }
    void HideWorldMap() override { calls.push_back("hide-worldmap"); }
    int WorldMapCooldown() override { return worldMapCooldown; }
    // Kept in the field and not in calls; WorldMapCooldown then returns it unchanged, as nothing
    // here counts it down.
    void SetWorldMapCooldown(int s) override { worldMapCooldown = s; }
    int WorldMapLocation() override { return worldMapLocation; }
    void HideStepWindows() override { calls.push_back("hide-step-windows"); }
    void ShowWarpQuestion(std::string_view q) override { calls.push_back("warp-question:" + std::string(q)); }
    void ShowShopMenu() override { calls.push_back("shop-menu"); }
    bool NpcTextVisible() override { return npcTextVisible; }
    void ShowNpcFace(int face) override { calls.push_back("face:" + std::to_string(face)); }
    void ShowTextWindow(std::string_view t) override { calls.push_back("text:" + std::string(t)); }
    void HideNpcText() override { calls.push_back("hide-npc-text"); }
    void HidePanelsOnEscape() override { calls.push_back("hide-panels"); }
    bool AuctionVisible() override { return auctionVisible; }
    void ShowAuctionHouse() override { calls.push_back("auction"); }
    std::string AuctionSearchText() override { return "epee"; }
    void ShowLetter(std::string_view text) override { calls.push_back("letter:" + std::string(text)); }
    void ShowPicture(std::string_view number) override { calls.push_back("picture:" + std::string(number)); }
    bool TakeGameScreenshot() override {
        calls.push_back("screenshot");
        return true;
    }

private:
    // Keeps no open or closed state: two toggles of "options" leave two equal entries, and both
    // return true.
    bool Toggle(const char* name) {
        calls.push_back(name);
        return true;
    }
};

} // namespace client::test
