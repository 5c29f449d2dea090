// A small world for the movement, key and world-message tests: one 20 x 15 map, the local player
// in slot 1 standing at (5, 5) facing down, a fake clock, the key table, a recorder of what the
// client sends and a recorder of what it asks of the panels.
#pragma once

#include "core/definitions.h"
#include "core/game_panels.h"
#include "core/limits.h"
#include "core/play_loop.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/world_map.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include "support/recording_panels.h"

#include <string>
#include <vector>

namespace client::test {

class WorldTest : public ::testing::Test {
protected:
    TempAppFolder dir;
    FakeClock clock{100000};
    SentMessages sent;
    RecordingPanels panels;

    void SetUp() override {
        RestoreDefaultLimits();
        MaxPlayers = 5;
        MaxMaps = 3;
        MaxMapX = 19;
        MaxMapY = 14;
        SizeLimitTables();
        ArrowTemplates.Resize(1, kArrowTemplateCount);
        InitKeyNames();
        FaceSurfaces.Resize(0, 3);
        for (auto& n : MapNpcSlots) n = MapNpcSlot{};
        for (auto& f : NpcWalkFrames) f = 0;
        LocalSlot = 1;
        StorePlayerName(1, "Moi");
        CharacterState& me = Characters[1];
        me.Map = 1;
        me.X = 5;
        me.Y = 5;
        me.Dir = 1;
        me.Level = 5;
        me.ClassNum = 1;
        AwaitingMap = InputLocked = InputLocked2 = MapEditing = false;
        Playing = true;
        DirUp = DirDown = DirLeft = DirRight = RunHeld = AttackHeld = KiHeld = false;
        ChatText.clear();
        ReleaseAllKeys();
        SetGamePanels(&panels);
    }
    void TearDown() override {
        SetGamePanels(nullptr);
        ReleaseAllKeys();
    }

    static CharacterState& Me() { return Characters[1]; }
    static MapCell& Cell(int x, int y) { return WorldMaps[1].Cell(x, y); }
    // Another player in slot `slot` on map 1 at (x, y).
    static void PlacePlayer(int slot, int x, int y) {
        StorePlayerName(slot, "Autre" + std::to_string(slot));
        Characters[slot].Map = 1;
        Characters[slot].X = static_cast<uint8_t>(x);
        Characters[slot].Y = static_cast<uint8_t>(y);
    }
};

} // namespace client::test
