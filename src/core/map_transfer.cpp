/*
 * Turns the server's map messages into the records the game walks on. HandleMapData picks the
 * record and leaves its number in ReceivingMap, which HandleMapTiles and HandleMapNpcs index with,
 * so the header has to come first and the NPC list, which saves the cache file, last. Items and
 * NPC positions wait in the incoming tables until HandleMapDone copies them. The header sets
 * AwaitingMap, which holds back the local player's steps, and HandleMapDone clears it.
 * HandleMapDown is a second way in: it fetches a cache file, has it test-decoded and loads it
 * through ReadMapCache.
 */
#include "core/map_transfer.h"

#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/framing.h"
#include "platform/download.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/web_links.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace client {
namespace {

// A message must carry every field a table needs before anything of it is stored.
void RequireFields(const Message& m, size_t lastField) {
    // Fields are read from part 1 on, so a last field of 19 needs at least 20 parts; with 19 parts
    // the test 19 <= 19 raises the error.
    if (m.PartCount() <= lastField) RaiseError(ErrIndexOutOfRange, "client");
}

// Trimmed so that padding neither hides the word PlayMapMusic tests for nor makes two equal names
// differ in HandleMapDone.
std::string MusicOf(int32_t map) {
    return TrimSpaces(WorldMaps[map].Music);
}

void PlayMapMusic(const std::string& music) {
    // "Aucune" is French for "none": a map with this music name silences whatever was playing.
    if (music == "Aucune")
        StopMusicPlayback();
    else
        StartMusicPlayback(music);
}

} // namespace

void HandleCheckForMap(const Message& m) {
    const int32_t map = m.Int32(1);
    const int32_t revision = m.Int32(2);
    (void)WorldMaps[map]; // a map outside the table is refused before anything changes
    // With map number 0 the other players no longer match the local player's map, so none of them
    // blocks a tile until a later message places them again.
    for (int32_t slot = 1; slot <= MaxPlayers; ++slot)
        if (slot != LocalSlot) StorePlayerMap(slot, 0);
    ClearDoorStates();
    // The cached copy answers only when it really holds that revision: a file that fails to load or
    // holds another revision (a transfer cut before its NPC list was saved) asks for the map.
    if (FileExistsInAppFolder(MapCacheFileName(map)) && MapRevisionOf(map) == revision &&
        ReadMapCache(map) && MapRevisionOf(map) == revision) {
        // By now the record has been reloaded from the file, so changes made only in memory are
        // gone and the cached content is what gets used.
        SendMessage("needmap", {"no"});
        return;
    }
    // Noted before the new map's data arrive, so that HandleMapDone can compare the new music with
    // that of the map the player is on at this moment.
    PreviousMap = PlayerMapOf(LocalSlot);
    SendMessage("needmap", {"yes"});
}

void HandleMapData(const Message& m) {
    const int32_t number = m.Int32(1);
    // Indexing comes before the assignment to ReceivingMap: a number outside the table raises its
    // error while ReceivingMap still names the earlier map.
    WorldMap& map = WorldMaps[number];
    RequireFields(m, 19);
    ReceivingMap = number;
    map.Name = FitText(m.Text(2), kMapNameWidth);
    map.Revision = m.Int32(3);
    map.Moral = m.Byte(4);
    map.Up = m.Int32(5);
    map.Down = m.Int32(6);
    map.Left = m.Int32(7);
    map.Right = m.Int32(8);
    map.Music.assign(m.Text(9));
    map.BootMap = m.Int32(10);
    map.BootX = m.Byte(11);
    map.BootY = m.Byte(12);
    map.ExtraFlagA = m.Byte(13);
    map.ExtraTextA = FitText(m.Text(14), kMapExtraTextWidth);
    map.ExtraFlagB = m.Byte(15);
    map.ExtraTextB = FitText(m.Text(16), kMapExtraTextWidth);
    map.ExtraFlagC = m.Byte(17);
    map.ShowAureole = m.Int16(18);
    map.ExtraFlagD = m.Byte(19);
    AwaitingMap = true;
}

void HandleMapTiles(const Message& m) {
    WorldMap& map = WorldMaps[ReceivingMap];
    const size_t columns = static_cast<size_t>(MaxMapX) + 1;
    const size_t rows = static_cast<size_t>(MaxMapY) + 1;
    // The whole grid must be present before the first cell changes. With MaxMapX and MaxMapY at 30
    // that is 34 * 31 * 31 = 32674 fields.
    RequireFields(m, kCellWireFields * columns * rows);
    // k is the first field of the current cell, 1 + 34 * (y * columns + x). With 31 columns, cell
    // (0, 1) starts at 1 + 34 * 31 = 1055. The offsets below must keep the order in which
    // AddMapCellFields writes.
    size_t k = 1;
    for (size_t y = 0; y < rows; ++y) {
        for (size_t x = 0; x < columns; ++x, k += kCellWireFields) {
            MapCell& c = map.Cell(static_cast<long>(x), static_cast<long>(y));
            c.Ground = m.Int32(k);
            c.Mask = m.Int32(k + 1);
            c.Anim = m.Int32(k + 2);
            c.Mask2 = m.Int32(k + 3);
            c.M2Anim = m.Int32(k + 4);
            c.Fringe = m.Int32(k + 5);
            c.FAnim = m.Int32(k + 6);
            c.Fringe2 = m.Int32(k + 7);
            c.F2Anim = m.Int32(k + 8);
            c.Attribute = m.Byte(k + 9);
            c.Data1 = m.Int32(k + 10);
            c.Data2 = m.Int32(k + 11);
            c.Data3 = m.Int32(k + 12);
            c.String1.assign(m.Text(k + 13));
            c.String2.assign(m.Text(k + 14));
            c.String3.assign(m.Text(k + 15));
            c.Light = m.Int32(k + 16);
            c.GroundSheet = m.Byte(k + 17);
            c.MaskSheet = m.Byte(k + 18);
            c.AnimSheet = m.Byte(k + 19);
            c.Mask2Sheet = m.Byte(k + 20);
            c.M2AnimSheet = m.Byte(k + 21);
            c.FringeSheet = m.Byte(k + 22);
            c.FAnimSheet = m.Byte(k + 23);
            c.Fringe2Sheet = m.Byte(k + 24);
            c.F2AnimSheet = m.Byte(k + 25);
            c.Fringe3 = m.Int32(k + 26);
            c.F3Anim = m.Int32(k + 27);
            c.Fringe3Sheet = m.Byte(k + 28);
            c.F3AnimSheet = m.Byte(k + 29);
            c.M3Anim = m.Int32(k + 30);
            c.M3AnimSheet = m.Byte(k + 31);
            c.Mask3 = m.Int32(k + 32);
            c.Mask3Sheet = m.Byte(k + 33);
        }
    }
}

void HandleMapNpcs(const Message& m) {
    WorldMap& map = WorldMaps[ReceivingMap];
    RequireFields(m, kNpcWireFields * kMapNpcSlotCount);
    for (int32_t i = 1; i <= kMapNpcSlotCount; ++i) {
        // Slot 1 takes fields 1 to 11, slot 2 fields 12 to 22, and so on.
        const size_t k = 1 + kNpcWireFields * static_cast<size_t>(i - 1);
        map.Npcs[i] = m.Int32(k);
        NpcRoute& r = map.NpcRoutes[i];
        r.StartX = m.Byte(k + 1);
        r.StartY = m.Byte(k + 2);
        r.Point1X = m.Byte(k + 3);
        r.Point1Y = m.Byte(k + 4);
        r.Point2X = m.Byte(k + 5);
        r.Point2Y = m.Byte(k + 6);
        r.RandomMove = m.Byte(k + 7);
        r.RandomStart = m.Byte(k + 8);
        r.Round = m.Byte(k + 9);
        r.StillDir = m.Byte(k + 10);
    }
    // Header, cells and routes are all in the record by now, so this file can answer a later
    // "checkformap" for the same revision. A failed write is not reported; the map stays usable in
    // memory.
    WriteMapCache(ReceivingMap);
}

void HandleMapItemData(const Message& m) {
    // A negative limit counts as 0 here; cast straight to size_t it would become a huge field
    // count and every message would be refused.
    RequireFields(m, 5 * static_cast<size_t>(std::max(MaxMapItems, 0)));
    for (int32_t i = 1; i <= MaxMapItems; ++i) {
        // Five fields an item: item 1 starts at 5 * 1 - 4 = 1, item 2 at 6.
        const size_t k = 5 * static_cast<size_t>(i) - 4;
        GroundItem& item = IncomingGroundItems[i];
        item.ItemNum = m.Int32(k);
        item.Value = m.Int32(k + 1);
        item.Dur = m.Int32(k + 2);
        item.X = m.Byte(k + 3);
        item.Y = m.Byte(k + 4);
    }
}

void HandleMapNpcData(const Message& m) {
    RequireFields(m, 4 * kMapNpcSlotCount);
    for (int32_t i = 1; i <= kMapNpcSlotCount; ++i) {
        // Four fields a slot: slot 1 starts at 1, slot 2 at 4 * 2 - 3 = 5.
        const size_t k = 4 * static_cast<size_t>(i) - 3;
        MapNpcSlot& slot = IncomingMapNpcSlots[i];
        slot.NpcNum = m.Int32(k);
        slot.X = m.Byte(k + 1);
        slot.Y = m.Byte(k + 2);
        slot.Dir = m.Byte(k + 3);
    }
}

void HandleMapDone(const Message&) {
    InputLocked = false;
    for (int32_t i = 1; i <= MaxMapItems; ++i)
        GroundItems[i] = IncomingGroundItems[i];
    for (int32_t i = 1; i <= kMapNpcSlotCount; ++i)
        MapNpcSlots[i] = IncomingMapNpcSlots[i];
    // Cleared after both copies, and before the early return below, so the wait ends even when
    // there is no music to choose.
    AwaitingMap = false;

    const int32_t map = PlayerMapOf(LocalSlot);
    // Before the local player's data named a map there is no music to choose.
    if (map == 0) return;
    const std::string music = MusicOf(map);
    // Equal names let the running music play on instead of starting over. Contains is asked before
    // MusicOf, which would otherwise index with a number the table may not hold.
    if (PreviousMap >= 1 && WorldMaps.Contains(PreviousMap) && MusicOf(PreviousMap) == music) {
        PreviousMap = map;
        return;
    }
    PlayMapMusic(music);
    PreviousMap = map;
}

std::string MapDownloadAddress(std::string_view base, std::string_view folder, int32_t map) {
    std::string b(base), f(folder);
    const bool baseEnds = !b.empty() && b.back() == '/';
    const bool folderBegins = !f.empty() && f.front() == '/';
    if (!baseEnds && !folderBegins) b += '/';
    if (f != "/" && !f.empty() && f.back() != '/') f += '/';
    // One of two meeting slashes goes: base "a/" and folder "/maps" with map 7 give "a/" + "maps/"
    // + "map7.ztc". A folder of "/" shrinks to nothing here.
    if (folderBegins && baseEnds) f.erase(0, 1);
    return b + f + "map" + std::to_string(map) + ".ztc";
}

bool DownloadMapFile(int32_t map, std::string_view address) {
    const std::string cacheName = MapCacheFileName(map);
    CreateAppFolder("Maps");
    const std::filesystem::path target = AppPath(cacheName);
    if (target.empty()) return false;
    // Each download in progress writes its own file, so a nested one never shares the first's.
    static int inProgress = 0;
    // The count goes down in the destructor, so every way out, an exception included, gives the
    // number back.
    struct InProgress {
        InProgress() { ++inProgress; }
        ~InProgress() { --inProgress; }
    } counted;
    std::filesystem::path partial = target;
    // For map 7 the first download writes map7.ztc.download, and one nested inside it
    // map7.ztc.2.download.
    if (inProgress > 1) partial += "." + std::to_string(inProgress);
    partial += ".download";

    const DownloadResult result = ActiveDownloader().Fetch(address, partial, kMaxMapDownloadBytes);
    bool valid = false;
    if (result.complete && result.status == 200) {
        // The stream lives only in this block, so the file is closed before the rename below;
        // Windows may refuse to rename a file that is still open.
        std::ifstream in(partial, std::ios::binary);
        if (in) {
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            valid = !in.bad() && DecodeMapRecord(bytes, MaxMapX, MaxMapY).has_value();
        }
    }
    std::error_code ec;
    if (valid) {
        // The new file takes the place of the old one in a single rename. If that fails, the
        // partial file is removed like an invalid one.
        std::filesystem::rename(partial, target, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(partial, ec);
    return false;
}

namespace {

// A blank inside a folder name ("my maps") is fetched as a browser fetches it, written %20; the
// address check stays strict for every other character an address may not hold.
std::string WithBlanksEncoded(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    for (char c : address) {
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}

} // namespace

void HandleMapDown(const Message& m) {
    const int32_t map = m.Int32(1);
    // Here a bad number is ignored without an error, before it can enter a file name or an
    // address.
    if (map < 1 || map > MaxMaps) return;
    const std::string address = WithBlanksEncoded(MapDownloadAddress(m.Trimmed(2), m.Trimmed(3), map));
    // The download yields; the messages that arrive meanwhile wait for the new cache to be read.
    ReceivedMessagesHold hold;
    if (IsWebAddress(address)) DownloadMapFile(map, address);
    // Runs even when the address was refused or the download failed; the record is then reloaded
    // from the cache file already there, if any.
    ReadMapCache(map);
}

void HandleNotWarp(const Message&) {
    if (!AwaitingMap) return;
    const int32_t x = PlayerXOf(LocalSlot);
    const int32_t y = PlayerYOf(LocalSlot);
    // Only the outermost ring of tiles lifts the wait, the place where StepAllowed asks for a
    // neighbouring map. With MaxMapX = 30, x = 0 and x = 30 count and 1 to 29 do not.
    if (x < 1 || x >= MaxMapX || y < 1 || y >= MaxMapY) AwaitingMap = false;
}

void HandleMapKey(const Message& m) {
    const int32_t x = m.Int32(1);
    const int32_t y = m.Int32(2);
    const uint8_t open = m.Byte(3);
    // StepAllowed takes 0 as closed and any other value as open.
    DoorOpen(x, y) = open;
}

void HandleSpawnItem(const Message& m) {
    GroundItem& item = GroundItems[m.Int32(1)];
    GroundItem value;
    value.ItemNum = m.Int32(2);
    value.Value = m.Int32(3);
    value.Dur = m.Int32(4);
    value.X = m.Byte(5);
    value.Y = m.Byte(6);
    // Stored in one assignment after every field has been read, so an error raised by a field
    // leaves the live item as it was.
    item = value;
}

} // namespace client
