/*
 * Checks the map cache record byte by byte, then the files that hold it. Expect builds the wanted
 * bytes on its own, without the encoder, so a mistake shared by encoder and decoder still shows.
 * The fixture shrinks the limits to three maps of 2 by 3 tiles, which keeps a whole record short
 * enough to spell out. Later tests change or cut valid records and expect the decoder to refuse
 * them, and the file tests check what happens to the map table and the file on disk.
 */
#include "core/map_cache.h"

#include "core/fixed_text.h"

#include "core/limits.h"
#include "core/world_map.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace client {
namespace {

using Bytes = std::vector<uint8_t>;

// An independent spelling of the file layout, field by field.
struct Expect {
    Bytes b;
    Expect& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // Numbers are stored low byte first, and le32 builds on this: 0x01020304 becomes 04 03 02 01.
    Expect& le16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Expect& le32(uint32_t v) { return le16(v & 0xFFFF).le16(v >> 16); }
    Expect& raw(std::string_view s) {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Texts of variable length carry a two-byte length in front, while raw adds none and serves
    // the texts of fixed width.
    Expect& text(std::string_view s) { return le16(static_cast<uint16_t>(s.size())).raw(s); }
};

class MapCacheTest : public ::testing::Test {
protected:
    // The limits are the highest index, not a count, and must be set before SizeLimitTables sizes
    // the tables from them. ResetAllMaps then gives every test blank maps.
    void SetUp() override {
        RestoreDefaultLimits();
        MaxMaps = 3;
        MaxMapX = 1; // 2 columns
        MaxMapY = 2; // 3 rows
        SizeLimitTables();
        ResetAllMaps();
    }
    void TearDown() override { RestoreDefaultLimits(); }

    // Starts from a blank map so that the cells already match the limits, then sets values chosen
    // to differ, so that two swapped fields would show. The negative ones check that signs
    // survive.
    static WorldMap Sample() {
        WorldMap m = WorldMaps[1];
        m.Name = "Plaine";
        m.Revision = 0x01020304;
        m.Moral = 2;
        m.Up = 5;
        m.Down = 6;
        m.Left = -1;
        m.Right = 8;
        m.Music = "th\xE8me.mid";
        m.BootMap = 9;
        m.BootX = 10;
        m.BootY = 11;
        m.ReservedLong = 12;
        m.ExtraFlagA = 13;
        // Ground tells the cells apart: column 1 of row 2 gets 10 * 2 + 1 + 1 = 22.
        for (long y = 0; y <= MaxMapY; ++y)
            for (long x = 0; x <= MaxMapX; ++x)
                m.Cell(x, y).Ground = static_cast<int32_t>(10 * y + x + 1);
        MapCell& c = m.Cell(1, 2);
        c.F3Anim = 77;
        c.Attribute = 4;
        c.Data1 = 100;
        c.Data3 = -2;
        c.String1 = "sign";
        c.String3 = "ab";
        c.Light = 55;
        c.GroundSheet = 1;
        c.F3AnimSheet = 250;
        m.Npcs[1] = 40;
        m.Npcs[15] = 41;
        m.NpcRoutes[1].StartX = 1;
        m.NpcRoutes[1].Point2Y = 6;
        m.NpcRoutes[1].ReservedA[7] = 0xAA;
        m.NpcRoutes[1].Round = 1;
        m.NpcRoutes[1].StillDir = 4;
        m.NpcRoutes[1].ReservedB[5] = 0xBB;
        m.ExtraTextA = "a";
        m.ExtraFlagB = 14;
        m.ExtraTextB = "b";
        m.ExtraFlagC = 15;
        m.ShowAureole = -2;
        m.ExtraFlagD = 16;
        return m;
    }
};

// Appends one cell as the file stores it. The eleven layers between ground and F3Anim, and their
// sheet bytes, are written as zero, so it suits only cells that leave them unset.
Expect& Cell(Expect& e, int32_t ground, const MapCell& c) {
    e.le32(static_cast<uint32_t>(ground));
    for (int i = 0; i < 11; ++i)
        e.le32(0);
    e.le32(static_cast<uint32_t>(c.F3Anim)).u8(c.Attribute);
    e.le32(static_cast<uint32_t>(c.Data1))
        .le32(static_cast<uint32_t>(c.Data2))
        .le32(static_cast<uint32_t>(c.Data3));
    e.text(c.String1).text(c.String2).text(c.String3).le32(static_cast<uint32_t>(c.Light)).u8(c.GroundSheet);
    for (int i = 0; i < 11; ++i)
        e.u8(0);
    return e.u8(c.F3AnimSheet);
}

TEST_F(MapCacheTest, RecordBytesFollowTheFileLayout) {
    WorldMap m = Sample();
    Expect e;
    // The name takes 40 bytes whatever its length: 6 letters and 34 spaces. Left is -1 and is
    // stored as 0xFFFFFFFF.
    e.raw("Plaine").raw(std::string(34, ' ')).le32(0x01020304).u8(2).le32(5).le32(6).le32(0xFFFFFFFF).le32(8);
    e.text("th\xE8me.mid").le32(9).u8(10).u8(11).le32(12).u8(13);
    const size_t descriptorAt = e.b.size();
    // Two dimensions; the y dimension (3 rows from 0) is named first, then x (2 columns from 0).
    e.le16(2).le32(3).le32(0).le32(2).le32(0);
    // Cells by rows, x fastest.
    MapCell empty;
    for (int32_t ground : {1, 2, 11, 12, 21})
        Cell(e, ground, empty);
    Cell(e, 22, m.Cell(1, 2));
    // Follows the cells directly: slots 1 to 15 are stored and slot 0 is not.
    e.le32(40);
    for (int i = 2; i <= 14; ++i)
        e.le32(0);
    e.le32(41);
    // A route takes 24 bytes: six for the points, eight for ReservedA, four from Round to StillDir
    // and six for ReservedB. The marks 0xAA and 0xBB sit in the last byte of each reserved block,
    // so a block cut short would show.
    e.u8(1).u8(0).u8(0).u8(0).u8(0).u8(6).raw(std::string(7, '\0')).u8(0xAA).u8(1).u8(0).u8(0).u8(4);
    e.raw(std::string(5, '\0')).u8(0xBB);
    for (int i = 2; i <= 15; ++i)
        e.raw(std::string(24, '\0'));
    e.raw("a").raw(std::string(49, ' ')).u8(14).raw("b").raw(std::string(49, ' ')).u8(15).le16(0xFFFE).u8(16);

    Bytes got = EncodeMapRecord(m);
    ASSERT_EQ(got.size(), e.b.size());
    EXPECT_EQ(got, e.b);
    const Bytes descriptor{2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(got.begin() + descriptorAt, got.begin() + descriptorAt + 18), descriptor);

    std::optional<WorldMap> back = DecodeMapRecord(got, MaxMapX, MaxMapY);
    ASSERT_TRUE(back);
    m.Name = FitText(m.Name, 40); // fixed texts come back at their width
    m.ExtraTextA = FitText(m.ExtraTextA, 50);
    m.ExtraTextB = FitText(m.ExtraTextB, 50);
    EXPECT_EQ(*back, m);
}

TEST_F(MapCacheTest, WideMapHasOneCellPerTileOrderedByRows) {
    MaxMapX = 29;
    MaxMapY = 19;
    // The tables must be sized again before the cells are touched, since column 29 does not exist
    // under the fixture's limits.
    SizeLimitTables();
    WorldMap& m = WorldMaps[2];
    m.Cell(29, 0).Light = 1;
    m.Cell(0, 1).Light = 2;
    Bytes bytes = EncodeMapRecord(m);
    // Header 40+4+1+16+2+4+1+1+4+1, then the descriptor, then 600 cells of 88 bytes with empty texts.
    const size_t cellsAt = 74 + 18;
    EXPECT_EQ(bytes.size(), cellsAt + 600 * 88 + 15 * 4 + 15 * 24 + 50 + 1 + 50 + 1 + 2 + 1);
    // Within a cell, Light comes after 13 layer numbers, the attribute byte, three data numbers
    // and three empty text lengths: 52 + 1 + 12 + 6 = 71. The fixed step of 88 holds only while
    // all texts are empty. Cell n is y * 30 + x, so (29, 0) is 29 and (0, 1) is 30.
    auto lightOfCell = [&](size_t n) { return bytes[cellsAt + n * 88 + 13 * 4 + 1 + 12 + 6]; };
    EXPECT_EQ(lightOfCell(29), 1);
    EXPECT_EQ(lightOfCell(30), 2);
}

TEST_F(MapCacheTest, WriteThenReadRestoresTheRecordAndEmptyTexts) {
    test::TempAppFolder folder;
    WorldMaps[1] = Sample();
    WorldMaps[1].Music = "";
    ASSERT_TRUE(WriteMapCache(1));
    std::string file = folder.Read("Maps/map1.ztc");
    EXPECT_EQ(file.substr(61, 2), std::string(2, '\0'));         // empty music: length 0, no bytes
    // The length 4 is given because a plain literal would end at its first zero byte.
    EXPECT_EQ(file.substr(63, 4), std::string("\x09\0\0\0", 4)); // then BootMap

    WorldMap written = WorldMaps[1];
    ResetAllMaps();
    // Reading must replace this with the empty text from the file, not skip it.
    WorldMaps[1].Music = "kept";
    EXPECT_EQ(MapRevisionOf(1), 0);
    ASSERT_TRUE(ReadMapCache(1));
    EXPECT_EQ(MapRevisionOf(1), 0x01020304);
    EXPECT_EQ(WorldMaps[1].Music, "");
    EXPECT_EQ(WorldMaps[1].Cell(1, 2), written.Cell(1, 2));
}

TEST_F(MapCacheTest, AShorterRecordReplacesALongerFileWhole) {
    test::TempAppFolder folder;
    // The name differs in case from the one used elsewhere, so the write has to find the existing
    // file whatever its case. The new record is far shorter than 5000 bytes, and none of the old
    // ones may remain.
    folder.Write("maps/MAP2.ZTC", std::string(5000, 'x'));
    ASSERT_TRUE(WriteMapCache(2));
    EXPECT_EQ(folder.Read("maps/MAP2.ZTC").size(), EncodeMapRecord(WorldMaps[2]).size());

    // Bytes after a whole record (a file written by another program) are ignored.
    Bytes withTail = EncodeMapRecord(Sample());
    withTail.insert(withTail.end(), 300, 0x7F);
    std::optional<WorldMap> read = DecodeMapRecord(withTail, MaxMapX, MaxMapY);
    ASSERT_TRUE(read);
    // ExtraFlagD is the last field of the record, so its value shows that decoding stayed in step
    // to the end.
    EXPECT_EQ(read->ExtraFlagD, 16);
}

TEST_F(MapCacheTest, TextsBeyondATwoByteLengthAreCutNotWrapped) {
    WorldMap m = Sample();
    // Kept to 16 bits, a length of 70000 would wrap to 4464 and one of 65536 to 0, and every field
    // after it would be read from the wrong place. Both texts are cut to 65535 instead.
    m.Music = std::string(70000, 'm');
    m.Cell(0, 0).String2 = std::string(65536, 's');
    std::optional<WorldMap> back = DecodeMapRecord(EncodeMapRecord(m), MaxMapX, MaxMapY);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Music, std::string(65535, 'm'));
    EXPECT_EQ(back->Cell(0, 0).String2, std::string(65535, 's'));
    EXPECT_EQ(back->ExtraFlagD, 16);
}

TEST_F(MapCacheTest, MissingFileLeavesTheRecordAlone) {
    test::TempAppFolder folder;
    WorldMaps[3].Revision = 8;
    EXPECT_FALSE(ReadMapCache(3));
    EXPECT_EQ(MapRevisionOf(3), 8);
    // With MaxMaps at 3, number 99 would be outside the table, but the missing file is noticed
    // first.
    EXPECT_FALSE(ReadMapCache(99)); // no file: not even the map number matters
}

TEST_F(MapCacheTest, EveryTruncationIsRefused) {
    Bytes whole = EncodeMapRecord(Sample());
    // Tries each prefix from no bytes up to all but the last one, so a cut inside any field is
    // covered.
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(DecodeMapRecord(std::span(whole.data(), n), MaxMapX, MaxMapY)) << n << " bytes";
}

TEST_F(MapCacheTest, MalformedDescriptorsAndTextLengthsAreRefused) {
    const Bytes whole = EncodeMapRecord(Sample());
    const size_t descriptorAt = 40 + 4 + 1 + 16 + 2 + 10 + 4 + 1 + 1 + 4 + 1;
    // The name, revision, moral and four neighbours come first: 40 + 4 + 1 + 16 = 61.
    const size_t musicLengthAt = 61;
    const size_t firstCellTextAt = descriptorAt + 18 + 13 * 4 + 1 + 12;
    struct Case {
        const char* what;
        size_t at;
        Bytes put;
    } cases[] = {
        {"one dimension", descriptorAt, {1, 0}},
        {"three dimensions", descriptorAt, {3, 0}},
        {"rows counted from 1", descriptorAt + 6, {1, 0, 0, 0}},
        {"columns counted from 1", descriptorAt + 14, {1, 0, 0, 0}},
        {"dimensions swapped", descriptorAt + 2, {2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
        {"more rows than the limits", descriptorAt + 2, {4, 0, 0, 0}},
        {"negative count", descriptorAt + 2, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge count", descriptorAt + 10, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"music longer than the file", musicLengthAt, {0xFF, 0xFF}},
        {"cell text longer than the file", firstCellTextAt, {0xFF, 0xFF}},
        {"cell text eating the rest", firstCellTextAt, {0x00, 0x08}},
    };
    for (const Case& c : cases) {
        // Each case patches a fresh copy and keeps its length, so a refusal comes from the patched
        // bytes and not from a short record.
        Bytes bad = whole;
        std::copy(c.put.begin(), c.put.end(), bad.begin() + static_cast<long>(c.at));
        EXPECT_FALSE(DecodeMapRecord(bad, MaxMapX, MaxMapY)) << c.what;
    }
    EXPECT_TRUE(DecodeMapRecord(whole, MaxMapX, MaxMapY));
    // The dimensions must match the limits exactly: a record of 2 columns is refused when 3 are
    // expected.
    EXPECT_FALSE(DecodeMapRecord(whole, MaxMapX + 1, MaxMapY)) << "limits changed since the file was written";
}

TEST_F(MapCacheTest, AnInvalidFileIsForgottenSoTheMapIsAskedAgain) {
    test::TempAppFolder folder;
    Bytes bytes = EncodeMapRecord(Sample());
    bytes.resize(bytes.size() / 2);
    folder.Write("Maps/map1.ztc", bytes);
    WorldMaps[1].Revision = 0;
    WorldMaps[1].Name = "before";

    // The record is decoded in full before the table is touched, so the map keeps its name and its
    // 2 * 3 = 6 cells. The bad file is deleted.
    EXPECT_FALSE(ReadMapCache(1));
    EXPECT_EQ(WorldMaps[1].Name, "before");
    EXPECT_EQ(WorldMaps[1].Cells.size(), 6u);
    EXPECT_FALSE(FileExistsInAppFolder("Maps/map1.ztc"));
}

TEST_F(MapCacheTest, AValidFileForAMapOutsideTheTableRaisesErrorNine) {
    test::TempAppFolder folder;
    folder.Write("Maps/map4.ztc", EncodeMapRecord(Sample()));
    try {
        // The table ends at map 3. Unlike the missing file above, this one exists and decodes, so
        // the read gets as far as storing the map and fails there.
        ReadMapCache(4);
        FAIL() << "no error";
    } catch (const ClientError& e) {
        EXPECT_EQ(e.number, ErrIndexOutOfRange);
    }
    EXPECT_THROW(WriteMapCache(0), ClientError);
}

} // namespace
} // namespace client
