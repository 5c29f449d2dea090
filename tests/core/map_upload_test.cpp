// The map upload on a 2 x 2 map whose every field differs: header, cells with rows outer and
// columns inner in the cell wire order, NPC slots with their routes, the aureole; what each of the
// three procedures does around the message; and a map changed while the message is being built.
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "core/map_upload.h"
#include "panels/frmInfoBulle.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "support/fake_sound.h"
#include "support/sent_messages.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <string>

namespace client {
namespace {

using test::EncodeNotation;
using test::SentMessages;

// Cell k = x + 2y holds 40k + p in the field that travels at position p of the cell, and
// "<letter><k>" in its three strings: no two fields of the map are alike.
void FillCell(MapCell& c, int k) {
    int b = 40 * k;
    auto byte = [](int v) { return static_cast<uint8_t>(v); };
    c.Ground = b + 1, c.Mask = b + 2, c.Anim = b + 3, c.Mask2 = b + 4, c.M2Anim = b + 5, c.Fringe = b + 6;
    c.FAnim = b + 7, c.Fringe2 = b + 8, c.F2Anim = b + 9, c.Attribute = byte(b + 10);
    c.Data1 = b + 11, c.Data2 = b + 12, c.Data3 = b + 13;
    c.String1 = "a" + std::to_string(k), c.String2 = "b" + std::to_string(k),
    c.String3 = "c" + std::to_string(k);
    c.Light = b + 17, c.GroundSheet = byte(b + 18), c.MaskSheet = byte(b + 19), c.AnimSheet = byte(b + 20);
    c.Mask2Sheet = byte(b + 21), c.M2AnimSheet = byte(b + 22), c.FringeSheet = byte(b + 23);
    c.FAnimSheet = byte(b + 24), c.Fringe2Sheet = byte(b + 25), c.F2AnimSheet = byte(b + 26);
    c.Fringe3 = b + 27, c.F3Anim = b + 28, c.Fringe3Sheet = byte(b + 29), c.F3AnimSheet = byte(b + 30);
    c.M3Anim = b + 31, c.M3AnimSheet = byte(b + 32), c.Mask3 = b + 33, c.Mask3Sheet = byte(b + 34);
}

std::string CellNotation(int k) {
    std::string out;
    for (int p = 1; p <= 34; ++p) {
        if (p >= 14 && p <= 16)
            out += "|" + std::string(1, static_cast<char>('a' + p - 14)) + std::to_string(k);
        else
            out += "|" + std::to_string(40 * k + p);
    }
    return out;
}

class MapUpload : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultLimits();
        MaxMapX = 1;
        MaxMapY = 1;
        SizeLimitTables();
        LocalSlot = 1;
        Characters[1].Map = 2;
        PreviousMap = 0;
        MapEditing = false;
        UnloadMapEditorWindows = nullptr;
        UnloadMapReport = nullptr;

        WorldMap& m = WorldMaps[2];
        m.Name = FitText("Village", kMapNameWidth);
        m.Revision = 3, m.Moral = 4, m.Up = 5, m.Down = 6, m.Left = 7, m.Right = 8;
        m.Music = "theme.mid";
        m.BootMap = 10, m.BootX = 11, m.BootY = 12, m.ExtraFlagA = 13;
        // Kept on the client only.
        m.ExtraTextA = FitText("x", kMapExtraTextWidth), m.ExtraFlagB = 91, m.ExtraFlagC = 92;
        m.ExtraFlagD = 93, m.ReservedLong = 94;
        for (int y = 0; y <= 1; ++y)
            for (int x = 0; x <= 1; ++x)
                FillCell(m.Cell(x, y), x + 2 * y);
        for (int s = 1; s <= kMapNpcSlotCount; ++s) {
            int v = 20 + 11 * (s - 1); // slot s sends v .. v + 10
            auto byte = [&](int i) { return static_cast<uint8_t>(v + i); };
            m.Npcs[s] = s == 4 ? 0 : v;
            NpcRoute& r = m.NpcRoutes[s];
            r.StartX = byte(1), r.StartY = byte(2), r.Point1X = byte(3), r.Point1Y = byte(4);
            r.Point2X = byte(5), r.Point2Y = byte(6), r.RandomMove = byte(7), r.RandomStart = byte(8);
            r.Round = byte(9), r.StillDir = byte(10);
            r.ReservedA.fill(250), r.ReservedB.fill(251); // never sent
        }
        m.ShowAureole = 1;
    }

    // The notation of "MAPDATA" for map 2 numbered `number`.
    static std::string Expected(int number) {
        std::string out = "MAPDATA|" + std::to_string(number) + "|Village|3|4|5|6|7|8|theme.mid|10|11|12|13";
        for (int k : {0, 1, 2, 3}) // (0,0) (1,0) (0,1) (1,1)
            out += CellNotation(k);
        for (int s = 1; s <= kMapNpcSlotCount; ++s) {
            int v = 20 + 11 * (s - 1);
            out += "|" + std::to_string(s == 4 ? 0 : v);
            for (int i = 1; i <= 10; ++i)
                out += "|" + std::to_string(v + i);
        }
        return out + "|1|$";
    }
};

TEST_F(MapUpload, SendsTheWholeMapThenStartsItsMusicAndAsksForTheWarp) {
    test::TempAppFolder folder;
    test::FakeSoundDevice device;
    ClearIniCache();
    ASSERT_TRUE(PutIniValue("CONFIG", "Music", "1", "Config/Account.ini"));
    MusicVolume = 100;
    ASSERT_TRUE(InitSound());
    folder.Write("Music/theme.mid", "MThd");
    WorldMaps[2].Music = " theme.mid "; // travels as stored, plays trimmed

    SentMessages sent;
    UploadMap();
    ASSERT_EQ(sent.messages.size(), 2u);
    std::string expected = Expected(2);
    expected.replace(expected.find("|theme.mid|"), 11, "| theme.mid |");
    EXPECT_EQ(EncodeNotation(sent.messages[0]), expected);
    EXPECT_EQ(EncodeNotation(sent.messages[1]), "WARPTO|2|$");
    EXPECT_EQ(PreviousMap, 2);
    EXPECT_EQ(CurrentMusic, "theme.mid");
    CloseSound();
    ClearIniCache();
}

TEST_F(MapUpload, SaveAndQuitClosesTheEditorFirst) {
    MapEditing = true;
    int unloads = 0;
    bool editingWhenUnloaded = true;
    UnloadMapEditorWindows = [&] {
        ++unloads;
        editingWhenUnloaded = MapEditing;
    };
    SentMessages sent;
    UploadMapAndCloseEditor();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(editingWhenUnloaded);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(EncodeNotation(sent.messages[0]), Expected(2));
    EXPECT_EQ(EncodeNotation(sent.messages[1]), "WARPTO|2|$");
    UnloadMapEditorWindows = nullptr;
}

TEST_F(MapUpload, PasteUnderAnotherNumberSendsOnlyTheMapBetweenTwoNotices) {
    int listUnloads = 0;
    UnloadMapReport = [&] { ++listUnloads; };
    std::string bubbleWhenSent;
    SentMessages sent;
    SendHook capture = SetSendHook([&](std::string_view m) {
        bubbleWhenSent = FromQString(InfoBulle().txtbox->toPlainText());
        sent.messages.emplace_back(m);
    });
    UploadMapAs(5);
    SetSendHook(std::move(capture));
    EXPECT_EQ(listUnloads, 1);
    EXPECT_EQ(EncodeNotation(sent.Only()), Expected(5));
    EXPECT_EQ(bubbleWhenSent, "Ne rien faire le temps de l'enregistrement !");
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), "Copier-coller OK !");
    EXPECT_EQ(PreviousMap, 0); // no warp
    UnloadMapReport = nullptr;
}

TEST_F(MapUpload, AMapChangedWhileTheMessageIsBuiltTravelsAsItWasWhenTheSaveBegan) {
    // The build yields after every cell; something handled then replaces the maps (a new limits
    // message sizes the tables anew, larger, smaller or the same) and edits the map.
    for (long size : {1L, 3L, 0L}) {
        SCOPED_TRACE(size);
        SetUp();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [size] {
                MaxMapX = MaxMapY = size;
                SizeLimitTables();
                WorldMaps[2].Cell(0, 0).Ground = 9999;
            },
            Qt::QueuedConnection);
        SentMessages sent;
        UploadMapAs(2);
        EXPECT_EQ(WorldMaps[2].Cell(0, 0).Ground, 9999); // the change did happen during the build
        EXPECT_EQ(EncodeNotation(sent.Only()), Expected(2));
    }
}

} // namespace
} // namespace client
