/*
 * Gives one map, its far cell and one door values of their own, resets the maps and the door
 * states, and checks which fields are cleared and which survive.
 */
#include "core/world_map.h"

#include "core/limits.h"

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(WorldMapResetTest, ResetAllMapsKeepsMusicBootAndNpcs) {
    RestoreDefaultLimits();
    // Small limits keep the tables small: one map whose cells run up to index 2 each way. They
    // must be set before SizeLimitTables.
    MaxMaps = 1;
    MaxMapX = MaxMapY = 2;
    SizeLimitTables();
    WorldMap& m = WorldMaps[1];
    m.Name = "Port";
    m.Revision = 5;
    m.Up = 2;
    m.ShowAureole = 1;
    m.ExtraTextB = "b";
    MapCell& cell = m.Cell(2, 2);
    cell.Ground = 1;
    cell.Attribute = 3;
    cell.String2 = "s";
    cell.Light = 4;
    cell.F3AnimSheet = 5;
    m.Music = "port.mid";
    m.BootMap = 3;
    m.BootX = 4;
    m.ReservedLong = 6;
    m.Npcs[15] = 7;
    m.NpcRoutes[15].Round = 1;
    DoorOpen(2, 1) = 1;

    ResetAllMaps();
    ClearDoorStates();

    // Cleared texts become blanks of a fixed width, 40 for the name and 50 for the extra text, not
    // empty strings.
    EXPECT_EQ(m.Name, std::string(40, ' '));
    EXPECT_EQ(MapRevisionOf(1), 0);
    EXPECT_EQ(m.Up + m.ShowAureole, 0);
    EXPECT_EQ(m.ExtraTextB, std::string(50, ' '));
    EXPECT_EQ(m.Cell(2, 2), MapCell{});
    EXPECT_EQ(m.Music, "port.mid");
    EXPECT_EQ(m.BootMap + m.BootX + m.ReservedLong + m.Npcs[15] + m.NpcRoutes[15].Round, 3 + 4 + 6 + 7 + 1);
    EXPECT_EQ(DoorOpen(2, 1), 0);
    // The limits are global, so later tests need the defaults back.
    RestoreDefaultLimits();
}

} // namespace
} // namespace client
