// Resets of the world maps and door states.
#include "core/world_map.h"

#include "core/fixed_text.h"

namespace client {

// WorldMaps must already reach MaxMaps, or the checked access raises error 9.
void ResetAllMaps() {
    for (int32_t n = 1; n <= MaxMaps; ++n) {
        WorldMap& m = WorldMaps[n];
        m.Name = FitText("", kMapNameWidth);
        m.Revision = 0;
        m.Moral = 0;
        m.Up = m.Down = m.Left = m.Right = 0;
        m.ExtraFlagA = 0;
        // Cells are overwritten in place, so the grid keeps the shape its readers rely on.
        for (MapCell& cell : m.Cells)
            cell = MapCell{};
        m.ExtraTextA = FitText("", kMapExtraTextWidth);
        m.ExtraFlagB = 0;
        m.ExtraTextB = FitText("", kMapExtraTextWidth);
        m.ExtraFlagC = 0;
        m.ShowAureole = 0;
        m.ExtraFlagD = 0;
    }
}

// Clears values only; the grid keeps its size.
void ClearDoorStates() {
    for (uint8_t& door : DoorOpen)
        door = 0;
}

// A map number outside the table raises error 9.
int32_t MapRevisionOf(int32_t map) {
    return WorldMaps[map].Revision;
}

} // namespace client
