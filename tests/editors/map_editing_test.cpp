// The map editor's rules on a 5 x 4 map: painting each layer, blocks cut at the map's edge,
// erasing, every attribute placement (a table), the map-wide operations and their questions, the
// palette selection from presses and drags, and the one-step backup file.
#include "core/game_view_mouse.h"
#include "editors/frmEditeurQuetes.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "editors/map_editing.h"
#include "platform/paths.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <limits>

namespace client {
namespace {

class MapEditing_ : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;

    void SetUp() override {
        RestoreDefaultLimits();
        MaxMaps = 3;
        MaxMapX = 4;
        MaxMapY = 3;
        SizeLimitTables();
        LocalSlot = 1;
        Characters[1].Name = "Admin";
        Characters[1].Map = 2;
        MapEditing = true;
        LayerMode = true;
        ShowAttributeLetters = false;
        SelectedLayer = MapLayer::Ground;
        SelectedAttribute = 1;
        PendingAttribute = {};
        PaletteSheet = 0, PaletteCol = 0, PaletteRow = 0;
        PaletteFrameLeft = PaletteFrameTop = 0;
        ResetPaletteFrameSize();
        ShiftHeld = false;
        PathPointPick = nullptr;
        PathPickMode = EditingQuests = false;
    }
    void TearDown() override {
        PathPointPick = nullptr;
        QuestPointPick = PickQuestPoint; // as the assembly installs it
        MapEditing = false;
        LayerMode = false;
        ShowAttributeLetters = false;
    }
    WorldMap& Map() { return WorldMaps[2]; }
    MapCell& Cell(long x, long y) { return Map().Cell(x, y); }
    // A press at the centre of cell (c, r).
    void Press(int button, int c, int r) { OnMapEditorMouse(button, 0, c * 32.0f + 16, r * 32.0f + 16); }
};

TEST_F(MapEditing_, EachLayerReceivesThePaletteTileAndSheetAndNothingElseChanges) {
    PaletteSheet = 3, PaletteCol = 5, PaletteRow = 2; // tile 33
    for (int l = 0; l < kMapLayerCount; ++l) {
        SCOPED_TRACE(l);
        const MapLayer layer = static_cast<MapLayer>(l);
        SelectedLayer = layer;
        MapCell before = Cell(1, 1);
        Press(kEditorLeftButton, 1, 1);
        MapCell expected = before;
        LayerTile(expected, layer) = 33;
        LayerSheet(expected, layer) = 3;
        EXPECT_EQ(Cell(1, 1), expected);
    }
    // Every layer is its own pair of fields.
    MapCell c;
    for (int l = 0; l < kMapLayerCount; ++l)
        LayerTile(c, static_cast<MapLayer>(l)) = 100 + l;
    for (int l = 0; l < kMapLayerCount; ++l)
        LayerSheet(c, static_cast<MapLayer>(l)) = static_cast<uint8_t>(l);
    EXPECT_EQ(c.Ground, 100);
    EXPECT_EQ(c.F3Anim, 112);
    EXPECT_EQ(c.M3AnimSheet, 6);
    EXPECT_EQ(c.FringeSheet, 7);
}

TEST_F(MapEditing_, ABlockIsCutAtTheMapEdgeAndARightPressErasesOnlyTheTile) {
    PaletteCol = 1, PaletteRow = 4, PaletteSheet = 2;
    PaletteSelectionWidth = 96, PaletteSelectionHeight = 64;
    Press(kEditorLeftButton, 3, 3); // two columns before the right edge, on the last row
    EXPECT_EQ(Cell(3, 3).Ground, 4 * 14 + 1);
    EXPECT_EQ(Cell(4, 3).Ground, 4 * 14 + 2);
    EXPECT_EQ(Cell(4, 3).GroundSheet, 2);
    EXPECT_EQ(Cell(2, 3).Ground, 0);

    Press(kEditorRightButton, 4, 3);
    EXPECT_EQ(Cell(4, 3).Ground, 0);
    EXPECT_EQ(Cell(4, 3).GroundSheet, 2) << "the sheet byte of an erased layer stays";
}

TEST_F(MapEditing_, PositionsAndButtonsThatEditNothing) {
    const WorldMap before = Map();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int button;
        float x, y;
    } cases[] = {{1, -1, 10},   {1, 10, -0.5f}, {1, 5 * 32, 10}, {1, 10, 4 * 32}, {1, nan, 10}, {1, 10, inf},
                 {1, -inf, 10}, {1, 1e30f, 10}, {0, 40, 40},     {3, 40, 40},     {4, 40, 40},  {-1, 40, 40}};
    for (const Case& k : cases)
        OnMapEditorMouse(k.button, 0, k.x, k.y);
    EXPECT_TRUE(Map() == before);

    MapEditing = false;
    Press(kEditorLeftButton, 1, 1);
    EXPECT_TRUE(Map() == before);
    // No map for the local player: nothing to edit, and no fault.
    MapEditing = true;
    Characters[1].Map = 7;
    Press(kEditorLeftButton, 1, 1);
}

TEST_F(MapEditing_, EveryAttributeOptionWritesItsPlacement) {
    PendingAttributeValues& p = PendingAttribute;
    p.WarpMap = 11, p.WarpX = 12, p.WarpY = 13, p.WarpQuestion = "question";
    p.MapItemNum = 21, p.MapItemValue = 22, p.KeyItem = 31, p.KeyTake = 1;
    p.SwitchX = 41, p.SwitchY = 42, p.SwitchMessage = "ouverte", p.EditorShopNum = 51;
    p.BlockClass1 = 61, p.BlockClass2 = 62, p.BlockClass3 = 63, p.SoundFile = "Porte.wav";
    p.SignText = "panneau", p.ScriptNum = 71, p.EditorNewClass = 81, p.EditorReqClass = -1;
    p.DoorCode = "1234", p.LevelMin = 91, p.LevelFace = 92, p.LevelText = "niveau";
    p.QuestFace = 93, p.BlockQuestNum = 94, p.QuestText = "quete";
    p.BlockDir1 = -1, p.BlockDir2 = 2, p.BlockDir3 = 3;

    struct Row {
        uint8_t code;
        int32_t d1, d2, d3;
        const char* s1;
    };
    const Row rows[] = {
        {2, 11, 12, 13, ""},
        {3, 21, 22, 0, ""},
        {4, 0, 0, 0, ""},
        {5, 31, 1, 0, ""},
        {6, 41, 42, 0, "ouverte"},
        {7, 0, 0, 0, ""},
        {8, 0, 0, 0, ""},
        {9, 51, 0, 0, ""},
        {10, 61, 62, 63, ""},
        {12, 0, 0, 0, "Porte.wav"},
        {13, 11, 12, 13, "question"},
        {14, 0, 0, 0, "panneau"},
        {15, 0, 0, 0, ""},
        {18, 81, -1, 0, ""},
        {19, 71, 0, 0, ""},
        {23, 0, 0, 0, "1234"},
        {25, 91, 92, 0, "niveau"},
        {27, 93, 94, 0, "quete"},
        {29, -1, 2, 3, ""},
    };
    LayerMode = false;
    ShowAttributeLetters = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.code));
        MapCell& c = Cell(2, 1);
        c.Data1 = c.Data2 = c.Data3 = 999;
        c.String1 = c.String2 = c.String3 = "old";
        c.Ground = 5;
        SelectedAttribute = row.code;
        Press(kEditorLeftButton, 2, 1);
        EXPECT_EQ(c.Attribute, row.code);
        EXPECT_EQ(c.Data1, row.d1);
        EXPECT_EQ(c.Data2, row.d2);
        EXPECT_EQ(c.Data3, row.d3);
        EXPECT_EQ(c.String1, row.s1);
        EXPECT_EQ(c.String2, "");
        EXPECT_EQ(c.String3, "");
        EXPECT_EQ(c.Ground, 5);
    }
    // The code-only attributes keep the cell's data (a warp's target under a block).
    for (uint8_t code : {1, 17, 30}) {
        MapCell& c = Cell(0, 0);
        c = MapCell{};
        c.Attribute = 2, c.Data1 = 7, c.Data2 = 8, c.Data3 = 9, c.String1 = "q";
        SelectedAttribute = code;
        Press(kEditorLeftButton, 0, 0);
        EXPECT_EQ(c.Attribute, code);
        EXPECT_EQ(c.Data1, 7);
        EXPECT_EQ(c.Data3, 9);
        EXPECT_EQ(c.String1, "q");
    }
    // Codes the window cannot place leave the cell as it is.
    for (uint8_t code : {0, 11, 16, 20, 21, 22, 24, 26, 28, 31, 255}) {
        const MapCell before = Cell(1, 2);
        SelectedAttribute = code;
        Press(kEditorLeftButton, 1, 2);
        EXPECT_EQ(Cell(1, 2), before) << int(code);
    }
    // The right button erases code, data and texts.
    Press(kEditorRightButton, 2, 1);
    EXPECT_EQ(Cell(2, 1).Attribute, 0);
    EXPECT_EQ(Cell(2, 1).Data1, 0);
    EXPECT_EQ(Cell(2, 1).String1, "");
}

TEST_F(MapEditing_, StartValuesWriteDirectionsUpAndEmptyTexts) {
    LayerMode = false;
    ShowAttributeLetters = true;
    SelectedAttribute = 29;
    Cell(0, 0).Data1 = 5;
    Press(kEditorLeftButton, 0, 0);
    EXPECT_EQ(Cell(0, 0).Attribute, 29);
    EXPECT_EQ(Cell(0, 0).Data1, 0);
    EXPECT_EQ(Cell(0, 0).Data2, 0);
}

TEST_F(MapEditing_, MapWideOperationsAskFirstAndNoChangesNothing) {
    PaletteCol = 2, PaletteRow = 1, PaletteSheet = 4;
    PaletteSelectionWidth = PaletteSelectionHeight = 96; // only the top-left tile fills
    SelectedLayer = MapLayer::Fringe;
    Cell(3, 2).Attribute = 2, Cell(3, 2).Data1 = 8, Cell(3, 2).String1 = "x";

    dialogs.messageAnswers = {MsgResult::No, MsgResult::No, MsgResult::No, MsgResult::No};
    const WorldMap before = Map();
    FillMapLayer();
    ClearMapLayer();
    ClearMapAttributes();
    FillMapAttribute();
    EXPECT_TRUE(Map() == before);
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Es-tu sur de vouloir r\xE9p\xE8ter cette case sur la surface de la carte?");
    EXPECT_EQ(dialogs.shown[1].text, "Es-tu sur de vouloir effacer compl\xE8tement cette couche?");
    EXPECT_EQ(dialogs.shown[2].text, "Es-tu sur de vouloir effacer les attributs de cette carte?");
    EXPECT_EQ(dialogs.shown[3].text,
              "Tu es s\xFBr de vouloir r\xE9p\xE8ter cet attribut sur la surface de la carte?");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);

    dialogs.messageAnswers = {MsgResult::Yes};
    FillMapLayer();
    for (long y = 0; y <= MaxMapY; ++y)
        for (long x = 0; x <= MaxMapX; ++x) {
            EXPECT_EQ(Cell(x, y).Fringe, 16);
            EXPECT_EQ(Cell(x, y).FringeSheet, 4);
        }
    // Filling an attribute in layer mode asks and changes nothing.
    dialogs.messageAnswers = {MsgResult::Yes};
    FillMapAttribute();
    EXPECT_EQ(Cell(0, 0).Attribute, 0);

    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    ClearMapLayer();
    EXPECT_EQ(Cell(4, 3).Fringe, 0);
    EXPECT_EQ(Cell(4, 3).FringeSheet, 0);
    ClearMapAttributes();
    EXPECT_EQ(Cell(3, 2).Attribute, 0);
    EXPECT_EQ(Cell(3, 2).Data1, 8) << "clearing the codes keeps the data";
    EXPECT_EQ(Cell(3, 2).String1, "x");

    // Attribute mode: a fill writes one placement everywhere; a layer fill then changes nothing.
    LayerMode = false;
    ShowAttributeLetters = true;
    SelectedAttribute = 14;
    PendingAttribute.SignText = "Bienvenue";
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    FillMapAttribute();
    EXPECT_EQ(Cell(4, 3).Attribute, 14);
    EXPECT_EQ(Cell(3, 2).Data1, 0);
    EXPECT_EQ(Cell(0, 0).String1, "Bienvenue");
    FillMapLayer();
    EXPECT_EQ(Cell(0, 0).Fringe, 0);
}

TEST_F(MapEditing_, PaletteSelectionFromPressesAndDrags) {
    // A press picks column x \ 32 and row y \ 32 plus the scroll.
    PickPaletteTile(kEditorLeftButton, 0, 100, 70, 5);
    EXPECT_EQ(PaletteCol, 3);
    EXPECT_EQ(PaletteRow, 7);
    EXPECT_EQ(PaletteFrameLeft, 96);
    EXPECT_EQ(PaletteFrameTop, 64);
    EXPECT_EQ(PaletteTileNumber(), 7 * 14 + 3);

    // Drag right and down: the frame grows, its corner stays.
    DragPaletteSelection(5 * 32 + 1, 4 * 32 + 31, 5);
    EXPECT_EQ(PaletteSelectionWidth, 96);
    EXPECT_EQ(PaletteSelectionHeight, 96);
    EXPECT_EQ(PaletteCol, 3);
    EXPECT_EQ(PaletteRow, 7);
    // Left of or above the frame: that side stays.
    DragPaletteSelection(10, 10, 5);
    EXPECT_EQ(PaletteSelectionWidth, 96);
    EXPECT_EQ(PaletteSelectionHeight, 96);
    DragPaletteSelection(-40, -40, 5);
    EXPECT_EQ(PaletteSelectionWidth, 96);
    // Shift-press inside a wide frame shrinks it to the pressed column.
    ShiftHeld = true;
    PickPaletteTile(kEditorLeftButton, 0, 3 * 32 + 5, 2 * 32 + 5, 5);
    EXPECT_EQ(PaletteSelectionWidth, 32);
    EXPECT_EQ(PaletteSelectionHeight, 32);
    // A drag past the palette's right edge stops at its last column.
    DragPaletteSelection(40 * 32, 2 * 32, 5);
    EXPECT_EQ(PaletteSelectionWidth, (14 - 3) * 32);
    ShiftHeld = false;

    // The right button, and presses outside the palette, select nothing.
    PickPaletteTile(kEditorRightButton, 0, 0, 0, 0);
    PickPaletteTile(kEditorLeftButton, 0, -3, 0, 0);
    PickPaletteTile(kEditorLeftButton, 0, 14 * 32, 0, 0);
    EXPECT_EQ(PaletteCol, 3);
    EXPECT_EQ(PaletteRow, 7);

    // In attribute mode the frame is one tile after every press or drag.
    ShowAttributeLetters = true;
    DragPaletteSelection(10 * 32, 10 * 32, 5);
    EXPECT_EQ(PaletteSelectionWidth, 32);
    EXPECT_EQ(PaletteSelectionHeight, 32);
}

TEST_F(MapEditing_, PaletteScrollRangeAndFrameFollowingTheScroll) {
    EXPECT_EQ(PaletteScrollMax(1024, 448), 18);
    EXPECT_EQ(PaletteScrollMax(448, 448), 0);
    EXPECT_EQ(PaletteScrollMax(100, 448), 0);
    EXPECT_EQ(PaletteScrollMax(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()), 0);

    PaletteRow = 12;
    PaletteFrameTop = 0;
    FollowPaletteScroll(10, 320); // row 12 is the third visible row
    EXPECT_EQ(PaletteFrameTop, 64);
    PaletteFrameTop = 7;
    FollowPaletteScroll(0, 320); // rows 0..9 visible: the frame stays
    EXPECT_EQ(PaletteFrameTop, 7);
}

TEST_F(MapEditing_, PickModesOfOtherEditorsTakeThePositionFirst) {
    std::vector<std::pair<int32_t, int32_t>> picked;
    PathPointPick = [&](int32_t c, int32_t r) { picked.emplace_back(c, r); };
    QuestPointPick = [&](int32_t c, int32_t r) { picked.emplace_back(-c, -r); };
    PathPickMode = true;
    EditingQuests = true;
    OnMapEditorMouse(0, 0, 70, 40); // a move without a button
    OnMapEditorMouse(kEditorLeftButton, 0, 70, 40);
    PathPickMode = false;
    OnMapEditorMouse(kEditorLeftButton, 0, 100, 10);
    EditingQuests = false;
    EXPECT_EQ(picked, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {2, 1}, {-3, 0}}));
    EXPECT_EQ(Cell(2, 1).Ground, 0) << "the pick mode took the press";
    EXPECT_EQ(Cell(3, 0).Ground, 0);
    OnMapEditorMouse(0, 0, 70, 40);
    EXPECT_EQ(picked.size(), 3u) << "no pick mode: a move edits nothing and picks nothing";
}

TEST_F(MapEditing_, BackupIsWrittenBeforeEachPressAndRestoresOneStep) {
    EXPECT_EQ(MapBackupFileName(2), "Maps/map2BACKUP.ztc");
    EXPECT_EQ(MapBackupFileName(-4), "Maps/map-4BACKUP.ztc");
    ASSERT_TRUE(WriteMapCache(2));
    const std::vector<uint8_t> cache = *ReadAppFile("Maps/map2.ztc");

    // Restore without a backup does nothing.
    EXPECT_FALSE(RestoreMapBackup());

    PaletteCol = 1;
    WriteMapBackup();
    Press(kEditorLeftButton, 0, 0); // first click
    WriteMapBackup();
    PaletteCol = 2;
    Press(kEditorLeftButton, 1, 0); // second click
    auto file = ReadAppFile("Maps/map2BACKUP.ztc");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, EncodeMapRecord([] {
        WorldMap m = WorldMaps[2];
        m.Cell(1, 0).Ground = 0;
        return m;
    }()));

    ASSERT_TRUE(RestoreMapBackup());
    EXPECT_EQ(Cell(0, 0).Ground, 1);
    EXPECT_EQ(Cell(1, 0).Ground, 0);
    EXPECT_EQ(*ReadAppFile("Maps/map2.ztc"), cache) << "the cache keeps the map as the server sent it";
    ASSERT_TRUE(RestoreMapBackup());
    EXPECT_EQ(Cell(0, 0).Ground, 1);

    DeleteMapBackup(2);
    EXPECT_FALSE(FileExistsInAppFolder("Maps/map2BACKUP.ztc"));
    EXPECT_FALSE(RestoreMapBackup());
    DeleteMapBackup(2); // nothing to delete: no fault
}

TEST_F(MapEditing_, HostileBackupsAndSlotsLeaveTheMapAndItsCache) {
    ASSERT_TRUE(WriteMapCache(2));
    const auto cache = ReadAppFile("Maps/map2.ztc");
    Cell(1, 1).Ground = 9; // an unsent edit

    // A truncated backup, and one made for another map size, are not restored.
    dir.Write("Maps/map2BACKUP.ztc", std::vector<unsigned char>(cache->begin(), cache->end() - 3));
    EXPECT_FALSE(RestoreMapBackup());
    MaxMapX = 5;
    dir.Write("Maps/map2BACKUP.ztc", *cache);
    EXPECT_FALSE(RestoreMapBackup());
    MaxMapX = 4;
    EXPECT_EQ(Cell(1, 1).Ground, 9);
    EXPECT_EQ(*ReadAppFile("Maps/map2.ztc"), *cache);

    // No backup is written for a slot not in use or a map outside the table.
    RemoveAppFile("Maps/map2BACKUP.ztc");
    Characters[1].Name = "   ";
    WriteMapBackup();
    Characters[1].Name = "Admin";
    for (int32_t map : {0, -1, 4}) {
        Characters[1].Map = map;
        WriteMapBackup();
        EXPECT_FALSE(RestoreMapBackup());
    }
    EXPECT_TRUE(ListAppFolder("Maps").size() == 1u) << "only map2.ztc";
}

} // namespace
} // namespace client
