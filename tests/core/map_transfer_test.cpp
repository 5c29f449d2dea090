// The map transfer messages: the cache decision and its answer, the header, the cells in their wire
// order, the NPC list and the cache file, the incoming items and NPC slots made live at the end, the
// music rule, the small map messages, and the download of a cache file from loopback HTTP.
#include "support/dispatch_parts.h"
#include "core/map_transfer.h"

#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/dispatch.h"
#include "platform/download.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "support/fake_sound.h"
#include "support/http_server.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace client {
namespace {

using Parts = std::vector<std::string>;

using test::Dispatch;

// Turns encoded bytes into a string so that they can be written to a file, served over HTTP or
// compared with what dir.Read returns. The iterator pair keeps zero bytes, which a C string would
// stop at.
std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

// A small world: 5 maps of (maxX+1) x (maxY+1) cells, 4 players, 3 ground items.
void SizeWorld(int32_t maxX, int32_t maxY) {
    // The limits are set before SizeLimitTables runs, because the tables take their size from
    // them. With maxX = maxY = 1 a map has 2 x 2 = 4 cells; map 6, ground item 4 and column 2 are
    // then the first numbers out of range, and the error tests below send just those.
    RestoreDefaultLimits();
    MaxMaps = 5;
    MaxPlayers = 4;
    MaxMapItems = 3;
    MaxMapX = maxX;
    MaxMapY = maxY;
    SizeLimitTables();
}

// Shared ground for the transfer tests: a world of 2 x 2 maps in which the local player is slot 2,
// with its own application folder for the cache files. The limits, tables and transfer flags are
// globals, so SetUp puts them in a known state and TearDown gives back the default limits. A test
// that needs larger maps calls SizeWorld again.
class MapTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ClearIniCache();
        SizeWorld(1, 1);
        LocalSlot = 2;
        ReceivingMap = 0;
        PreviousMap = 0;
        AwaitingMap = false;
        InputLocked = false;
    }
    void TearDown() override {
        // The error tests leave the reception failure set; without this the next test would start
        // as if its connection had already failed.
        ClearReceptionFailure();
        RestoreDefaultLimits();
        SizeLimitTables();
    }
    // A cache file for map `n` holding `revision` and the name `name`.
    void WriteCache(int32_t n, int32_t revision, const std::string& name) {
        // Works on a copy, so the record in memory keeps its own revision and name. That lets a
        // test tell by the name alone whether the client has read the file. The copy also brings
        // the cell grid, so the record must already be sized for the current limits.
        WorldMap map = WorldMaps[n];
        map.Revision = revision;
        map.Name = FitText(name, kMapNameWidth);
        dir.Write(MapCacheFileName(n), Bytes(EncodeMapRecord(map)));
    }

    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    TestExitGuard exits;
};

// ---- the cache decision ----------------------------------------------------------------------------

TEST_F(MapTransfer, CheckForMapAnswersFromTheCacheOnlyWhenFileAndRevisionAgree) {
    test::ConnectedServer s("127.0.19.1", 31901);
    ASSERT_TRUE(s.ok());
    struct Case {
        const char* what;
        bool file;
        int32_t fileRevision;   // revision inside the file
        int32_t memoryRevision; // revision the client holds for the map
        const char* answer;
        const char* nameAfter; // the record's name afterwards
    };
    // The request is for revision 7 each time. The names show the order of the checks: a record
    // held at another revision (row three) is refused without reading the file, while one at
    // revision 7 has its file loaded. In the last row the loaded file turns out to be revision 6,
    // so the map is still asked for although the name is now "Cached".
    const Case cases[] = {
        {"no file", false, 0, 7, "yes", "Held"},
        {"file, same revision", true, 7, 7, "no", "Cached"},
        {"file, older revision", true, 6, 6, "yes", "Held"},
        // A transfer cut before its NPC list left the record ahead of its file.
        {"file behind the record held", true, 6, 7, "yes", "Cached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the previous case, so that "no file" would hold wherever it stood in
        // the table.
        RemoveAppFile(MapCacheFileName(3));
        if (c.file) WriteCache(3, c.fileRevision, "Cached");
        // A fresh record has no cells, so the grid is sized again. The next case needs it too,
        // since WriteCache copies this record.
        WorldMaps[3] = WorldMap{};
        WorldMaps[3].Cells.Resize(MaxMapX, MaxMapY);
        WorldMaps[3].Revision = c.memoryRevision;
        WorldMaps[3].Name = FitText("Held", kMapNameWidth);
        // The local player (slot 2) stands on map 4 while slots 1 and 3 stand on the map being
        // checked. The message must take the others off their map and leave the local player where
        // he is.
        Characters[2].Map = 4;
        Characters[1].Map = Characters[3].Map = 3;
        DoorOpen(1, 1) = 1;
        PreviousMap = 0;
        s.server.ClearReceived();

        Dispatch({"checkformap", "3", "7"});
        ASSERT_TRUE(test::PumpUntil([&] { return !s.server.ReceivedMessages().empty(); }));
        // The explicit length 8 keeps the zero byte after "needmap"; built from the bare literal,
        // the string would end before it. The answer "yes" thus reads needmap, zero, yes, zero.
        EXPECT_EQ(s.server.ReceivedMessages()[0], std::string("needmap\0", 8) + c.answer + '\0');
        EXPECT_EQ(Characters[1].Map, 0);
        EXPECT_EQ(Characters[3].Map, 0);
        EXPECT_EQ(Characters[2].Map, 4);
        EXPECT_EQ(DoorOpen(1, 1), 0);
        const bool fromCache = std::string(c.answer) == "no";
        EXPECT_EQ(TrimSpaces(WorldMaps[3].Name), c.nameAfter);
        // When the map has to be sent, the map being left (4) is remembered for the music rule.
        // With the cache in use PreviousMap keeps the 0 set above.
        EXPECT_EQ(PreviousMap, fromCache ? 0 : 4);
    }
}

TEST_F(MapTransfer, CheckForMapOfNoMapIsAReceptionError) {
    // SizeWorld allows 5 maps, so 6 is the first number beyond the last. The exit surfaces as a
    // ProcessExit exception, and the failure flag must be set as well.
    EXPECT_THROW(Dispatch({"checkformap", "6", "1"}), ProcessExit);
    EXPECT_TRUE(ReceptionFailed());
}

// ---- header, cells, NPC list -------------------------------------------------------------------------

Parts Header(const std::string& map, const std::string& revision = "9") {
    // Part 0 is the message name, then come map, name, revision, moral, the four neighbours (up,
    // down, left, right), music, boot map, x and y, and the extra flags and texts, with the
    // aureole flag at part 18. BadHeadersAreReceptionErrors changes parts by index, so a field
    // inserted here shifts its cases.
    return {"mapdatas", map, "Plaine", revision, "1", "2", "3", "4", "5", "theme.mid", "1", "6", "7", "1",
            "texte a", "2", "texte b", "3", "1", "4", ""};
}

TEST_F(MapTransfer, HeaderFillsTheRecordAndStartsTheWait) {
    // The header carries no value for this field. Setting 77 beforehand shows that the record is
    // filled field by field and not replaced by a new one.
    WorldMaps[2].ReservedLong = 77;
    Dispatch(Header("2"));
    const WorldMap& m = WorldMaps[2];
    EXPECT_EQ(ReceivingMap, 2);
    EXPECT_TRUE(AwaitingMap);
    EXPECT_EQ(m.Name, FitText("Plaine", 40));
    EXPECT_EQ(m.Revision, 9);
    EXPECT_EQ(m.Moral, 1);
    EXPECT_EQ((std::vector<int32_t>{m.Up, m.Down, m.Left, m.Right}), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(m.Music, "theme.mid");
    EXPECT_EQ(m.BootMap, 1);
    EXPECT_EQ(m.BootX, 6);
    EXPECT_EQ(m.BootY, 7);
    EXPECT_EQ(m.ExtraFlagA, 1);
    EXPECT_EQ(m.ExtraTextA, FitText("texte a", 50));
    EXPECT_EQ(m.ExtraFlagB, 2);
    EXPECT_EQ(m.ExtraTextB, FitText("texte b", 50));
    EXPECT_EQ(m.ExtraFlagC, 3);
    EXPECT_EQ(m.ShowAureole, 1);
    EXPECT_EQ(m.ExtraFlagD, 4);
    EXPECT_EQ(m.ReservedLong, 77);
}

TEST_F(MapTransfer, BadHeadersAreReceptionErrors) {
    struct Case {
        const char* what;
        Parts parts;
    };
    Parts badByte = Header("2");
    // Part 4 is the moral, stored in a byte: 255 is the largest value that fits, so 256 must be
    // refused rather than wrap to 0.
    badByte[4] = "256";
    Parts shortHeader = Header("2");
    // Keeps parts 0 to 11, so the message ends after the boot column and the boot row is the first
    // field missing.
    shortHeader.resize(12);
    const Case cases[] = {{"map 0", Header("0")}, {"map beyond MaxMaps", Header("6")},
                          {"moral beyond a byte", badByte}, {"fields missing", shortHeader}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure of the previous case is cleared so that each header is judged on its own.
        ClearReceptionFailure();
        EXPECT_THROW(Dispatch(c.parts), ProcessExit);
    }
}

// The value of wire field p (1..34) of cell i, as a test sends it.
std::string CellField(size_t i, size_t p) {
    // Fields 14 to 16 are the three texts; cell 2, field 15 is "s2.15". Cell and field numbers are
    // both part of the value, so a swapped field or a shifted cell shows up in the comparison.
    if (p >= 14 && p <= 16) return "s" + std::to_string(i) + "." + std::to_string(p);
    const bool isByte = p == 10 || (p >= 18 && p <= 26) || p == 29 || p == 30 || p == 32 || p == 34;
    // Bytes wrap at 256 to stay valid: cell 1, field 18 gives 7 + 18 = 25. Neighbouring cells
    // differ by 7, so a shift by one cell is still seen.
    if (isByte) return std::to_string((i * 7 + p) % 256);
    // The wide numbers differ for every cell and field. The largest one used, cell 960 of the 31 x
    // 31 map at field 33, is 96000033 and fits in 32 bits.
    return std::to_string(100000 * static_cast<long>(i) + static_cast<long>(p));
}

// The cell a test expects for cell i: every field named by its wire position.
MapCell ExpectedCell(size_t i) {
    // Both helpers read the same text that Tiles sends, so sender and expectation can't drift
    // apart in value; only the mapping from position to field is under test. A change to the byte
    // positions in CellField must be matched here by the choice of b or n.
    auto n = [&](size_t p) { return static_cast<int32_t>(std::stol(CellField(i, p))); };
    auto b = [&](size_t p) { return static_cast<uint8_t>(std::stoi(CellField(i, p))); };
    MapCell c;
    c.Ground = n(1), c.Mask = n(2), c.Anim = n(3), c.Mask2 = n(4), c.M2Anim = n(5), c.Fringe = n(6);
    c.FAnim = n(7), c.Fringe2 = n(8), c.F2Anim = n(9), c.Attribute = b(10), c.Data1 = n(11);
    c.Data2 = n(12), c.Data3 = n(13), c.String1 = CellField(i, 14), c.String2 = CellField(i, 15);
    c.String3 = CellField(i, 16), c.Light = n(17), c.GroundSheet = b(18), c.MaskSheet = b(19);
    c.AnimSheet = b(20), c.Mask2Sheet = b(21), c.M2AnimSheet = b(22), c.FringeSheet = b(23);
    c.FAnimSheet = b(24), c.Fringe2Sheet = b(25), c.F2AnimSheet = b(26), c.Fringe3 = n(27);
    c.F3Anim = n(28), c.Fringe3Sheet = b(29), c.F3AnimSheet = b(30), c.M3Anim = n(31);
    c.M3AnimSheet = b(32), c.Mask3 = n(33), c.Mask3Sheet = b(34);
    return c;
}

Parts Tiles(size_t cells) {
    Parts parts{"maptiles"};
    for (size_t i = 0; i < cells; ++i)
        for (size_t p = 1; p <= kCellWireFields; ++p)
            parts.push_back(CellField(i, p));
    // The closing empty part follows the last field. A 2 x 2 map therefore makes 1 + 4 * 34 + 1 =
    // 138 parts.
    parts.push_back("");
    return parts;
}

TEST_F(MapTransfer, TilesFillCellsRowByRowInWireOrder) {
    // The smallest grid of the fixture and a much larger one of 961 cells. Cell (x, y) is expected
    // at wire index y * size + x, so (1, 0) is cell 1 and (0, 1) is cell 2 or cell 31; a reader
    // that went column by column would fail at both sizes.
    for (int32_t size : {2, 31}) {
        SCOPED_TRACE(size);
        SizeWorld(size - 1, size - 1);
        Dispatch(Header("4"));
        Dispatch(Tiles(static_cast<size_t>(size * size)));
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < size; ++x)
                ASSERT_EQ(WorldMaps[4].Cell(x, y), ExpectedCell(static_cast<size_t>(y * size + x)))
                    << "cell " << x << "," << y;
    }
}

TEST_F(MapTransfer, BadTilesAreReceptionErrors) {
    Parts badSheet = Tiles(4);
    // Part 0 is the name and cell 0 fills parts 1 to 34, so cell 1 begins at part 35. Wire field
    // 18 lies 17 further, at part 52.
    badSheet[1 + kCellWireFields + 17] = "300"; // GroundSheet of cell (1, 0)
    Parts shortGrid = Tiles(3);
    struct Case {
        const char* what;
        Parts parts;
        bool header;
    };
    const Case cases[] = {{"before any header", Tiles(4), false},
                          {"a sheet number beyond a byte", badSheet, true},
                          {"a cell missing", shortGrid, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearReceptionFailure();
        // No map is being received until a header names one, so the first case must not inherit
        // the number left by an earlier transfer.
        ReceivingMap = 0;
        if (c.header) Dispatch(Header("1"));
        // Taken after the header has filled the record, so the comparison below concerns the cells
        // alone.
        WorldMap before = WorldMaps[1];
        EXPECT_THROW(Dispatch(c.parts), ProcessExit);
        // A grid that is too short must be refused before any cell is written: three of four cells
        // present still leave the record as the header left it.
        if (c.what == std::string("a cell missing")) {
            EXPECT_EQ(WorldMaps[1], before);
        }
    }
}

Parts Npcs() {
    Parts parts{"mapnpcs"};
    for (int i = 1; i <= 15; ++i) {
        // Each of the 15 slots sends 11 values: the NPC number, then ten route values. Slot 2
        // sends 6 and 21 to 30, slot 3 sends 9 and 31 to 40; no route value occurs twice, so a
        // misplaced one can't pass unseen.
        parts.push_back(std::to_string(i * 3));
        for (int v = 1; v <= 10; ++v)
            parts.push_back(std::to_string(i * 10 + v));
    }
    parts.push_back("");
    return parts;
}

TEST_F(MapTransfer, NpcListFillsTheRoutesAndWritesTheCacheFile) {
    // The order matters: the header chooses the map that the next two messages fill, and the NPC
    // list, being the last part of the record, triggers the writing of the file.
    Dispatch(Header("3"));
    Dispatch(Tiles(4));
    Dispatch(Npcs());
    const WorldMap& m = WorldMaps[3];
    for (int i = 1; i <= 15; ++i) {
        const NpcRoute& r = m.NpcRoutes[i];
        EXPECT_EQ(m.Npcs[i], i * 3);
        // The route fields in wire order, so that the whole slot is compared at once with the ten
        // numbers sent for it.
        const std::vector<int> got{r.StartX,     r.StartY,      r.Point1X, r.Point1Y,  r.Point2X,
                                   r.Point2Y,    r.RandomMove,  r.RandomStart, r.Round, r.StillDir};
        std::vector<int> want;
        for (int v = 1; v <= 10; ++v)
            want.push_back(i * 10 + v);
        EXPECT_EQ(got, want) << "slot " << i;
    }
    // Byte equality with the encoded record shows that the file holds the header and cells as well
    // as the routes.
    EXPECT_EQ(dir.Read(MapCacheFileName(3)), Bytes(EncodeMapRecord(m)));
}

// ---- items and NPC slots, the end of the transfer ------------------------------------------------------

TEST_F(MapTransfer, ItemsAndNpcSlotsBecomeLiveOnlyAtTheEnd) {
    // HP is not among the four values "mapnpcdata" sends per slot. Different values in the live
    // and incoming slots therefore show later whether the whole slot was copied or just the fields
    // received.
    MapNpcSlots[4].HP = 55;
    IncomingMapNpcSlots[4].HP = 12;
    AwaitingMap = InputLocked = true;
    // Five values for each of the 3 ground items: item number, value, durability, column and row.
    // The second group is all zero, an empty place between two filled ones.
    Dispatch({"mapitemdata", "7", "2", "90", "3", "4", "0", "0", "0", "0", "0", "8", "1", "1", "5", "6", ""});
    Parts npcs{"mapnpcdata"};
    // Number, column, row and direction for each slot; slot 4 sends 4, 5, 6 and 3.
    for (int i = 1; i <= 15; ++i)
        for (const std::string& v : {std::to_string(i), std::to_string(i + 1), std::to_string(i + 2), std::string("3")})
            npcs.push_back(v);
    Dispatch(npcs);
    // Until "mapdone" arrives the received data waits in the incoming tables, and the live ones
    // still show what was there before.
    EXPECT_EQ(GroundItems[1].ItemNum, 0);
    EXPECT_EQ(MapNpcSlots[4].NpcNum, 0);

    Dispatch({"mapdone", ""});
    EXPECT_FALSE(AwaitingMap);
    EXPECT_FALSE(InputLocked);
    EXPECT_EQ(GroundItems[1].ItemNum, 7);
    EXPECT_EQ(GroundItems[1].Dur, 90);
    EXPECT_EQ(GroundItems[3].X, 5);
    EXPECT_EQ(GroundItems[3].Y, 6);
    EXPECT_EQ(MapNpcSlots[4].NpcNum, 4);
    EXPECT_EQ(MapNpcSlots[4].X, 5);
    EXPECT_EQ(MapNpcSlots[4].Dir, 3);
    EXPECT_EQ(MapNpcSlots[4].HP, 12); // the slot is copied whole
}

TEST_F(MapTransfer, MusicChangesOnlyWithTheMapsMusic) {
    test::FakeSoundDevice device;
    // The sound settings come before InitSound, with music switched on and at full volume, so that
    // a start which doesn't happen is due to the music rule.
    ASSERT_TRUE(PutIniValue("CONFIG", "Music", "1", "Config/Account.ini"));
    MusicVolume = 100;
    ASSERT_TRUE(InitSound());
    for (const char* f : {"a.mid", "b.mid"})
        dir.Write(std::string("Music/") + f, "MThd");
    // The trailing blank is deliberate: map 2 has the same music without it, and going from one to
    // the other must not start it again.
    WorldMaps[1].Music = "a.mid ";
    WorldMaps[2].Music = "a.mid";
    WorldMaps[3].Music = "b.mid";
    WorldMaps[4].Music = "Aucune";
    struct Step {
        int32_t map;
        const char* playing; // the music after "mapdone"
        size_t starts;       // musics started so far
    };
    // The starts column tells "kept playing" from "started again", which the name alone can't do.
    // Map 2 leaves the count at 1, map 4 with "Aucune" stops the music without a start, and going
    // back to map 1 raises the count to 3 because nothing was playing.
    const Step steps[] = {{1, "a.mid", 1}, {2, "a.mid", 1}, {3, "b.mid", 2}, {4, "", 2}, {1, "a.mid", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.map);
        Characters[2].Map = s.map;
        Dispatch({"mapdone", ""});
        EXPECT_EQ(CurrentMusic, s.playing);
        EXPECT_EQ(device.musics.size(), s.starts);
        EXPECT_EQ(PreviousMap, s.map);
    }
    // The first map after login stops the menu music when it has none.
    StartMusicPlayback("b.mid");
    // Zero stands for no map before this one, so the rule has no earlier map's music to compare
    // with and must still stop what is playing.
    PreviousMap = 0;
    Characters[2].Map = 4;
    Dispatch({"mapdone", ""});
    EXPECT_EQ(CurrentMusic, "");
    CloseSound();
}

// ---- outside a transfer ----------------------------------------------------------------------------------

TEST_F(MapTransfer, NotWarpEndsTheWaitOnlyOnTheOuterRing) {
    SizeWorld(9, 9);
    struct Case {
        int x, y;
        bool stillWaiting;
    };
    // On a 10 x 10 map the outer ring is column or row 0 or 9. One coordinate on it is enough, as
    // in (0, 5), while (1, 8) lies just inside the corner on both axes and goes on waiting.
    const Case cases[] = {{0, 5, false}, {9, 5, false}, {5, 0, false}, {5, 9, false}, {5, 5, true}, {1, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Characters[2].X = static_cast<uint8_t>(c.x);
        Characters[2].Y = static_cast<uint8_t>(c.y);
        AwaitingMap = true;
        Dispatch({"notwarp", ""});
        EXPECT_EQ(AwaitingMap, c.stillWaiting);
    }
}

TEST_F(MapTransfer, DoorsAndSingleItems) {
    Dispatch({"mapkey", "1", "0", "1", ""});
    EXPECT_EQ(DoorOpen(1, 0), 1);
    Dispatch({"spawnitem", "2", "14", "3", "80", "1", "1", ""});
    EXPECT_EQ(GroundItems[2].ItemNum, 14);
    EXPECT_EQ(GroundItems[2].Value, 3);
    EXPECT_EQ(GroundItems[2].Dur, 80);
    // Item number 0 is valid and empties the place; it is how a ground item disappears.
    Dispatch({"spawnitem", "2", "0", "0", "0", "1", "1", ""});
    EXPECT_EQ(GroundItems[2].ItemNum, 0);

    // On the 2 x 2 map column 2 is outside, and a door state of 256 doesn't fit in a byte. Ground
    // items are numbered from 1 to 3, so both 4 and 0 are refused.
    const Parts bad[] = {{"mapkey", "2", "0", "1", ""},
                         {"mapkey", "0", "0", "256", ""},
                         {"spawnitem", "4", "1", "1", "1", "0", "0", ""},
                         {"spawnitem", "0", "1", "1", "1", "0", "0", ""}};
    for (const Parts& parts : bad) {
        ClearReceptionFailure();
        EXPECT_THROW(Dispatch(parts), ProcessExit) << parts[0] << " " << parts[1] << " " << parts[3];
    }
}

// ---- the download of a cache file ------------------------------------------------------------------------

TEST(MapDownloadAddress, BaseAndFolderJoinedByOneSlash) {
    struct Case {
        const char *base, *folder, *address;
    };
    // Slashes at the end of the base and at either end of the folder are reduced to one between
    // the parts. An empty folder and a lone "/" both mean the base itself, so neither leaves a
    // double slash before the file name.
    const Case cases[] = {
        {"a/b", "maps", "a/b/maps/map5.ztc"},    {"a/b", "/", "a/b/map5.ztc"},
        {"a/b/", "/maps/", "a/b/maps/map5.ztc"}, {"a/b/", "/", "a/b/map5.ztc"},
        {"a/b", "", "a/b/map5.ztc"},             {"a/b", "/maps", "a/b/maps/map5.ztc"},
        {"a/b/", "maps/", "a/b/maps/map5.ztc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapDownloadAddress(c.base, c.folder, 5), c.address) << c.base << " + " << c.folder;
}

// Adds a loopback HTTP server and two encodings of map 2 to the transfer fixture: "old" is the
// cache file on disk at revision 1, "served" is the newer record at revision 2. The tests tell
// them apart by the file's bytes or by the map's name, "Ancienne" or "Nouvelle".
class MapDownload : public MapTransfer {
protected:
    // Each test its own server address, as the tests run side by side.
    static std::string AddressOf(const std::string& test) {
        // A new test of this fixture must be added here and the loop bound below raised. Otherwise
        // it fails with "no address for" and gets the fallback address.
        static const char* const kTests[] = {"ACompleteValidAnswerReplacesTheCacheFile",
                                             "AFailedAnswerKeepsTheCacheFile",
                                             "OnlyWebAddressesOfKnownMapsAreFetched",
                                             "MessagesArrivingDuringTheDownloadWaitForTheNewCache",
                                             "ANestedDownloadWritesAFileOfItsOwn"};
        for (int i = 0; i < 5; ++i)
            if (test == kTests[i]) return "127.0.19." + std::to_string(20 + i);
        ADD_FAILURE() << "no address for " << test;
        return "127.0.19.29";
    }
    void SetUp() override {
        // Must come first: it sizes the world, and the records encoded below copy their grid from
        // WorldMaps[2].
        MapTransfer::SetUp();
        address = test::ListenOnFreeAddress(
            http, AddressOf(::testing::UnitTest::GetInstance()->current_test_info()->name()), 31920);
        ASSERT_FALSE(address.empty());
        base = "http://" + address + ":31920";
        // The cache as it stands: revision 1 of map 2.
        WriteCache(2, 1, "Ancienne");
        old = dir.Read(MapCacheFileName(2));
        // Built from a copy, so the client's own record stays as it was and "Nouvelle" can reach
        // it only through a download.
        WorldMap fresh = WorldMaps[2];
        fresh.Revision = 2;
        fresh.Name = FitText("Nouvelle", kMapNameWidth);
        fresh.Cell(1, 1).String1 = "panneau";
        served = Bytes(EncodeMapRecord(fresh));
    }
    test::TinyHttpServer http;
    std::string address, base;
    std::string old, served;
};

TEST_F(MapDownload, ACompleteValidAnswerReplacesTheCacheFile) {
    struct Case {
        const char* folder;
        const char* path; // as the server is asked for it
    };
    // A blank inside the folder travels percent-encoded; the blanks around the fields are cut.
    for (const Case& c : {Case{" maps ", "/maps/map2.ztc"}, Case{"my maps", "/my%20maps/map2.ztc"}}) {
        SCOPED_TRACE(c.folder);
        http.requests.clear();
        // The first round has replaced the cache file, so the old one is put back; otherwise the
        // second round would pass without writing anything.
        dir.Write(MapCacheFileName(2), old);
        http.Serve(c.path, test::TinyHttpServer::Ok(served));
        Dispatch({"mapdown", "2", " " + base + " ", c.folder, ""});
        EXPECT_EQ(http.requests, std::vector<std::string>{c.path});
        EXPECT_EQ(dir.Read(MapCacheFileName(2)), served);
        EXPECT_EQ(TrimSpaces(WorldMaps[2].Name), "Nouvelle");
        // The answer is first written under a temporary name beside the cache file, and that name
        // must be gone once the new cache is in place.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "Maps" / "map2.ztc.download"));
    }
}

TEST_F(MapDownload, AFailedAnswerKeepsTheCacheFile) {
    struct Case {
        const char* what;
        std::string response;
    };
    // The bodies of the first two would read as a map: only the status and the length tell.
    const std::string padded = served + std::string(100, ' ');
    const Case cases[] = {
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(served.size()) +
                          "\r\nConnection: close\r\n\r\n" + served},
        {"cut short", test::TinyHttpServer::Cut(padded, served.size())},
        {"no map record", test::TinyHttpServer::Ok(served.substr(0, served.size() - 10))},
        {"redirect elsewhere", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
                               "Connection: close\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        http.requests.clear();
        http.Serve("/map2.ztc", c.response);
        // A name found neither in the file nor in the answer, so that "Ancienne" afterwards proves
        // the cache was read again in this round.
        WorldMaps[2].Name = FitText("Tenue", kMapNameWidth);
        Dispatch({"mapdown", "2", base + "/", "/", ""});
        EXPECT_EQ(http.requests.size(), 1u);
        EXPECT_EQ(dir.Read(MapCacheFileName(2)), old);
        EXPECT_EQ(TrimSpaces(WorldMaps[2].Name), "Ancienne"); // read from the cache as it stands
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "Maps" / "map2.ztc.download"));
    }
    // Without any server at all.
    Dispatch({"mapdown", "2", "http://127.0.19.28:31928", "maps", ""});
    EXPECT_EQ(dir.Read(MapCacheFileName(2)), old);
}

TEST_F(MapDownload, OnlyWebAddressesOfKnownMapsAreFetched) {
    http.Serve("/map2.ztc", test::TinyHttpServer::Ok(served));
    WorldMaps[2].Name = FitText("Tenue", kMapNameWidth);
    Dispatch({"mapdown", "9", base, "/", ""});
    Dispatch({"mapdown", "0", base, "/", ""});
    // Checked before the next messages, because for a known map they read the cache again and
    // change the name. An unknown map number leaves even the record of map 2 alone.
    EXPECT_EQ(TrimSpaces(WorldMaps[2].Name), "Tenue");
    for (const std::string& other : {std::string("file:///tmp"), "ftp://" + address + ":31920", address + ":31920"})
        Dispatch({"mapdown", "2", other, "/", ""});
    // Only the blank is mended: other characters no address may hold keep it from being fetched.
    Dispatch({"mapdown", "2", base, "a<b>", ""});
    // One check covers all the refused messages: the last one names a reachable server, so an
    // empty list shows that the address was turned down before any request was made.
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(dir.Read(MapCacheFileName(2)), old);
    EXPECT_EQ(TrimSpaces(WorldMaps[2].Name), "Ancienne"); // still read from the cache
}

TEST_F(MapDownload, MessagesArrivingDuringTheDownloadWaitForTheNewCache) {
    // The game server shares the HTTP server's loopback address and differs by port, 31921 beside
    // 31920.
    test::ConnectedServer s(address, 31921);
    ASSERT_TRUE(s.ok());
    http.Serve("/maps/map2.ztc", test::TinyHttpServer::Ok(served));
    // Both messages in one write: the second is already there while the first downloads.
    s.server.SendBytes(std::string("mapdown\0" "2\0", 10) + base + std::string("\0maps\0\0\xED", 8) +
                       std::string("checkformap\0" "2\0" "2\0\xED", 17));
    ASSERT_TRUE(test::PumpUntil([&] { return !s.server.ReceivedMessages().empty(); }));
    EXPECT_EQ(http.requests, std::vector<std::string>{"/maps/map2.ztc"});
    // Answered from the cache the download brought: revision 2 is held.
    EXPECT_EQ(s.server.ReceivedMessages(), std::vector<std::string>{std::string("needmap\0no\0", 11)});
    EXPECT_EQ(TrimSpaces(WorldMaps[2].Name), "Nouvelle");
}

// A downloader that starts a second download of the same map from inside the first, as a nested
// handler would, and notes the file each one writes.
class NestingDownloader final : public Downloader {
public:
    DownloadResult Fetch(std::string_view address, const std::filesystem::path& target, int64_t) override {
        // Noted before the nested call, so that the count is 1 only in the outer download. The
        // inner one sees 2 and doesn't nest again, which ends the recursion.
        targets.push_back(target);
        if (targets.size() == 1) DownloadMapFile(2, address);
        // The outer file is written after the inner download has finished completely, the order in
        // which a shared name would let one disturb the other.
        std::ofstream(target, std::ios::binary) << body;
        return DownloadResult{true, 200, static_cast<int64_t>(body.size())};
    }
    std::string body;
    std::vector<std::filesystem::path> targets;
};

TEST_F(MapDownload, ANestedDownloadWritesAFileOfItsOwn) {
    NestingDownloader nesting;
    nesting.body = served;
    SetDownloader(&nesting);
    EXPECT_TRUE(DownloadMapFile(2, base + "/map2.ztc"));
    // Reset before the local downloader goes out of scope. The check above is an EXPECT, so this
    // line is reached even when the download fails.
    SetDownloader(nullptr);
    ASSERT_EQ(nesting.targets.size(), 2u);
    EXPECT_NE(nesting.targets[0], nesting.targets[1]);
    EXPECT_EQ(dir.Read(MapCacheFileName(2)), served);
    for (const auto& t : nesting.targets) EXPECT_FALSE(std::filesystem::exists(t)) << t;
}

} // namespace
} // namespace client
