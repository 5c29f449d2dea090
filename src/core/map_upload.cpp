/*
 * Sends the map the local player stands on to the server, in three ways that share SendMap. The
 * plain upload and the one that closes the editor go on to music and warp through
 * PlayMapMusicAndWarp, while UploadMapAs only sends. SendMap yields many times, so input and
 * messages can be handled before it returns, and code after it must read the current state afresh.
 */
#include "core/map_upload.h"

#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/admin_senders.h"
#include "net/connection.h"
#include "core/text_windows.h"
#include "platform/events.h"

#include <string>

namespace client {
namespace {

void SendMap(int32_t number) {
    // A copy: the build yields, and what is handled meanwhile (new limits, edits) must not change
    // what is sent. Its own grid gives the bounds for the same reason.
    const WorldMap map = WorldMaps[PlayerMapOf(LocalSlot)];
    MessageWriter m("MAPDATA", 256 + map.Cells.size() * 34 * 3);
    std::string name = TrimSpaces(map.Name);
    // The number comes from the caller, not from the copied map, which is how UploadMapAs sends
    // one map's content under another number.
    m.Add({number, name, map.Revision, map.Moral, map.Up, map.Down, map.Left, map.Right, map.Music,
           map.BootMap, map.BootX, map.BootY, map.ExtraFlagA});
    for (long y = 0; y <= map.Cells.maxY(); ++y) {
        for (long x = 0; x <= map.Cells.maxX(); ++x) {
            DoEvents();
            AddMapCellFields(m, map.Cell(x, y));
        }
    }
    for (long slot = 1; slot <= kMapNpcSlotCount; ++slot) {
        const NpcRoute& r = map.NpcRoutes[slot];
        m.Add({map.Npcs[slot], r.StartX, r.StartY, r.Point1X, r.Point1Y, r.Point2X, r.Point2Y, r.RandomMove,
               r.RandomStart, r.Round, r.StillDir});
        DoEvents();
    }
    m.Add(map.ShowAureole);
    std::string message = m.Finish();
    DoEvents();
    SendToServer(message);
    DoEvents();
}

void PlayMapMusicAndWarp() {
    // Looked up again because SendMap has yielded and the player may be on another map by now.
    int32_t current = PlayerMapOf(LocalSlot);
    StartMusicPlayback(TrimSpaces(WorldMaps[current].Music));
    AdminWarpToMap(current);
}

} // namespace

void AddMapCellFields(MessageWriter& m, const MapCell& c) {
    // HandleMapTiles reads these fields at offsets 0 to 33, Attribute at 9 and Light at 16 for
    // example, so order and count must change in both places together.
    m.Add({c.Ground,       c.Mask,        c.Anim,       c.Mask2,       c.M2Anim,       c.Fringe,
           c.FAnim,        c.Fringe2,     c.F2Anim,     c.Attribute,   c.Data1,        c.Data2,
           c.Data3,        c.String1,     c.String2,    c.String3,     c.Light,        c.GroundSheet,
           c.MaskSheet,    c.AnimSheet,   c.Mask2Sheet, c.M2AnimSheet, c.FringeSheet,  c.FAnimSheet,
           c.Fringe2Sheet, c.F2AnimSheet, c.Fringe3,    c.F3Anim,      c.Fringe3Sheet, c.F3AnimSheet,
           c.M3Anim,       c.M3AnimSheet, c.Mask3,      c.Mask3Sheet});
}

void UploadMap() {
    SendMap(PlayerMapOf(LocalSlot));
    PlayMapMusicAndWarp();
}

void UploadMapAndCloseEditor() {
    SendMap(PlayerMapOf(LocalSlot));
    MapEditing = false;
    // Calling an empty std::function throws, hence the test.
    if (UnloadMapEditorWindows) UnloadMapEditorWindows();
    PlayMapMusicAndWarp();
}

void UploadMapAs(int32_t n) {
    if (UnloadMapReport) UnloadMapReport();
    // Asks the player to do nothing during the save, since SendMap still lets input through.
    ShowInfoBubble("Ne rien faire le temps de l'enregistrement !");
    SendMap(n);
    ShowInfoBubble("Copier-coller OK !");
}

} // namespace client
