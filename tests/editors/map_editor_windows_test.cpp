// The map editor's windows on a 2 x 1 map: opening (windows, places, "mapreport"), the palette
// picked with the mouse, the mode buttons, the layer toolbar's options and commands, the attribute
// chooser, quitting with and without saving (the whole map's exact bytes), and the restore button.
#include "core/camera.h"
#include "panels/frmQuorin.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/world_map.h"
#include "editors/FrmAttributs.h"
#include "editors/FrmCouches.h"
#include "editors/frmMapEditor.h"
#include "editors/frmMapReport.h"
#include "editors/map_editing.h"
#include "core/map_upload.h"
#include "platform/paths.h"
#include "platform/surface_view.h"
#include "widgets/click_label.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace client {
namespace {

// Each test starts with the player in slot 1 standing on map 2, the map that the editor opens,
// paints and uploads. The temporary folder receives the cache and backup files, `dialogs` answers
// the questions from a scripted list, and `sent` records what would go to the server.
class MapEditorWindows : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::SentMessages sent;

    void SetUp() override {
        RestoreDefaultLimits();
        // The limits are highest indexes, not sizes: MaxMapX = 1 and MaxMapY = 0 give the two
        // cells (0, 0) and (1, 0). They must be set before SizeLimitTables, and the character and
        // map entries are used only after it.
        MaxMaps = 3;
        MaxMapX = 1;
        MaxMapY = 0;
        SizeLimitTables();
        LocalSlot = 1;
        Characters[1].Name = "Admin";
        Characters[1].Map = 2;
        HideMapObjects = false;
        PendingAttribute = {};
        PaletteCol = PaletteRow = PaletteSheet = 0;
        PaletteFrameLeft = PaletteFrameTop = 0;
        ResetPaletteFrameSize();
        ShiftHeld = false;
        // One tile sheet, taller than the palette.
        LastTileSheet = 0;
        // Both bounds are inclusive, so Resize(0, 0) makes room for sheet 0 alone, while the
        // Resize(0, -1) in TearDown leaves the table empty.
        TileSheets.Resize(0, 0);
        TileSheetLoaded.Resize(0, 0);
        // In 32-pixel tiles the sheet is 14 columns by 32 rows. The width matters to the tests
        // that paint, because a tile's number is row * 14 + column.
        TileSheets[0].Create(448, 1024);
        TileSheetLoaded[0] = 1;
        MainGameWindow().setGeometry(300, 200, 704, 480);
    }
    void TearDown() override {
        // The windows, the hook and the mode flags are globals that outlive the fixture. SetUp
        // does not reset all of them, MapEditing and LayerMode for example, so whatever stayed
        // here would leak into the next test.
        UnloadLayerToolbar();
        UnloadAttributeWindow();
        UnloadMapEditorWindow();
        UnloadMainGameWindow();
        UnloadMapEditorWindows = nullptr;
        TileSheets.Resize(0, -1);
        TileSheetLoaded.Resize(0, -1);
        PaletteSurface.Release();
        MapEditing = LayerMode = ShowAttributeLetters = HideMapObjects = false;
    }
    MapCell& Cell(long x) { return WorldMaps[2].Cell(x, 0); }
    // A point left out is null and becomes the widget's centre. QPoint(0, 0) is null as well, so
    // this helper cannot click the top left corner.
    static void Click(QWidget* w, QPoint at = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }
};

TEST_F(MapEditorWindows, OpeningShowsTheEditorInLayerModeAroundTheMainWindowAndAsksForTheMapList) {
    // A main window small enough that the three windows around it fit on the test's screen.
    MainGameWindow().setGeometry(172, 60, 150, 120);
    OpenMapEditor();
    EXPECT_TRUE(MapEditing);
    EXPECT_TRUE(LayerMode);
    EXPECT_FALSE(ShowAttributeLetters);
    // This is the only message that opening sends. Tests that compare later messages first call
    // Take() to drop it.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"mapreport|$"});

    frmMapEditor& editor = MapEditorWindow();
    FrmCouches& bar = LayerToolbar();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(AttributeWindow().isVisible());
    EXPECT_EQ(editor.windowTitle(), "Editeur de Cartes");
    EXPECT_TRUE(editor.windowFlags() & Qt::Tool);
    EXPECT_EQ(editor.tilescmb->count(), 1);
    EXPECT_EQ(editor.tilescmb->currentText(), "Tiles0");
    EXPECT_TRUE(bar.optGround->isChecked());
    EXPECT_EQ(SelectedLayer, MapLayer::Ground);

    const QRect main = MainGameWindow().frameGeometry();
    // QRect::bottom() and right() give the last pixel inside the rectangle, hence the + 1: a bar
    // ending at y = 59 touches a main window starting at y = 60.
    EXPECT_EQ(bar.frameGeometry().bottom() + 1, main.top());
    EXPECT_EQ(editor.frameGeometry().left(), main.right() + 1);
    // The attribute window is still hidden here, but it already has its place left of the main
    // window.
    EXPECT_EQ(AttributeWindow().frameGeometry().right() + 1, main.left());
    // The sheet is 1024 pixels tall in a 448-pixel palette.
    EXPECT_EQ(editor.scrlPicture->maximum(), (1024 - 448) / 32);
    // The surface holds the whole sheet, not just the 448 pixels in view; scrolling only moves the
    // part that shows.
    EXPECT_EQ(PaletteSurface.Height(), 1024);
}

// The editor asks for the map list as it opens; the list, made by the answer, then takes its place
// left of the main window, its bottom level with the main window's.
TEST_F(MapEditorWindows, TheMapListTakesItsPlaceTheFirstTimeItShows) {
    MainGameWindow().setGeometry(400, 400, 150, 120);
    OpenMapEditor();
    // Opening only sends the request. The list window must not exist until the answer is there to
    // fill it.
    ASSERT_EQ(LoadedMapReportWindow(), nullptr);
    // The line is filled in by hand in place of the server's answer, so ShowMapReport can build
    // the window without any message.
    MapReportLines = {"1 : Plaine"};
    ShowMapReport();
    ASSERT_NE(LoadedMapReportWindow(), nullptr);
    const QRect list = LoadedMapReportWindow()->frameGeometry();
    const QRect main = MainGameWindow().frameGeometry();
    EXPECT_EQ(list.right() + 1, main.left());
    EXPECT_EQ(list.bottom(), main.bottom());
    // TearDown does not unload the list window, so the test that creates it has to.
    UnloadMapReportWindow();
}

TEST_F(MapEditorWindows, ThePaletteSelectsWithTheMouseAndShiftExtendsTheFrame) {
    OpenMapEditor();
    frmMapEditor& editor = MapEditorWindow();
    editor.scrlPicture->setValue(4);
    // Column 100 / 32 = 3. The row is 70 / 32 = 2 in view plus the 4 rows scrolled past, so 6. The
    // frame is placed in view coordinates, at 3 * 32 = 96 and 2 * 32 = 64.
    Click(editor.picBackSelect, {100, 70});
    EXPECT_EQ(PaletteCol, 3);
    EXPECT_EQ(PaletteRow, 6);
    EXPECT_EQ(editor.shpSelected->geometry(), QRect(96, 64, 32, 32));

    // Click passes no keyboard modifiers with the mouse event, so the extension depends on
    // ShiftHeld, which the palette's own key events set and clear.
    QTest::keyPress(editor.picBackSelect, Qt::Key_Shift);
    EXPECT_TRUE(ShiftHeld);
    Click(editor.picBackSelect, {5 * 32 + 3, 3 * 32 + 3});
    // The frame now runs from column 3 to 5 and from view row 2 to 3: 3 * 32 = 96 wide and 2 * 32
    // = 64 high. The tile picked first stays the origin of the selection.
    EXPECT_EQ(editor.shpSelected->geometry(), QRect(96, 64, 96, 64));
    EXPECT_EQ(PaletteCol, 3);
    EXPECT_EQ(PaletteRow, 6);
    QTest::keyRelease(editor.picBackSelect, Qt::Key_Shift);
    EXPECT_FALSE(ShiftHeld);

    // The selection follows the scroll while its row is in view.
    editor.scrlPicture->setValue(5);
    // Row 6 with 5 rows scrolled past is view row 1, so y = 32.
    EXPECT_EQ(editor.shpSelected->y(), 32);

    // In attribute mode the frame is one tile.
    editor.Attrib_Click();
    EXPECT_EQ(editor.shpSelected->size(), QSize(32, 32));
}

TEST_F(MapEditorWindows, ModeButtonsSwitchBetweenTheLayerToolbarAndTheAttributeChooser) {
    OpenMapEditor();
    frmMapEditor& editor = MapEditorWindow();
    // The toolbar and the chooser exclude each other: each mode button shows its own window, hides
    // the other one and flips both mode flags.
    Click(editor.Attrib);
    EXPECT_TRUE(ShowAttributeLetters);
    EXPECT_FALSE(LayerMode);
    EXPECT_FALSE(LayerToolbar().isVisible());
    EXPECT_TRUE(AttributeWindow().isVisible());
    EXPECT_TRUE(AttributeWindow().fraAttribs->isVisible());
    EXPECT_TRUE(AttributeWindowVisible());

    Click(editor.Couche);
    EXPECT_FALSE(ShowAttributeLetters);
    EXPECT_TRUE(LayerMode);
    EXPECT_TRUE(LayerToolbar().isVisible());
    EXPECT_FALSE(AttributeWindow().isVisible());

    Click(editor.Label4);
    EXPECT_TRUE(HideMapObjects);
    Click(editor.Label4);
    EXPECT_FALSE(HideMapObjects);
}

TEST_F(MapEditorWindows, LayerToolbarOptionsAndCommands) {
    OpenMapEditor();
    sent.Take();
    FrmCouches& bar = LayerToolbar();
    const auto options = bar.LayerOptions();
    // LayerOptions() has to list the buttons in MapLayer order, since the index is cast straight
    // to a layer. The streamed index tells which button failed.
    for (int l = 0; l < kMapLayerCount; ++l) {
        Click(options[l]);
        EXPECT_EQ(SelectedLayer, static_cast<MapLayer>(l)) << l;
    }
    Click(bar.optMask2);
    PaletteCol = 4;
    // One answer is used up per question, in order: No and Yes for the two fills with Labelxxxx,
    // then No for Label1.
    dialogs.messageAnswers = {MsgResult::No, MsgResult::Yes, MsgResult::No};
    Click(bar.Labelxxxx);
    EXPECT_EQ(Cell(0).Mask2, 0);
    Click(bar.Labelxxxx);
    // With row 0 and column 4 the tile number is 4. The fill writes it to every cell of the
    // selected layer, not only to one under the mouse.
    EXPECT_EQ(Cell(0).Mask2, 4);
    EXPECT_EQ(Cell(1).Mask2, 4);
    Click(bar.Label1); // No: the layer stays
    EXPECT_EQ(Cell(1).Mask2, 4);

    // Saving without closing, in screenshot mode: the map is sent, the editor stays.
    HideMapObjects = true;
    dialogs.messageAnswers = {MsgResult::No};
    Click(bar.Label2scxc);
    // A refused save changes nothing: no message goes out and screenshot mode stays on. Only an
    // accepted save turns it off.
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_TRUE(HideMapObjects);
    dialogs.messageAnswers = {MsgResult::Yes};
    Click(LayerToolbar().Label2scxc);
    const auto messages = sent.Take();
    ASSERT_EQ(messages.size(), 2u);
    // rfind with start position 0 can only match at the beginning, so this checks the prefix
    // alone. The exact content is checked in the next test.
    EXPECT_EQ(messages[0].rfind("MAPDATA|2|", 0), 0u);
    EXPECT_EQ(messages[1], "WARPTO|2|$");
    EXPECT_FALSE(HideMapObjects);
    EXPECT_TRUE(MapEditing);
    EXPECT_NE(LoadedLayerToolbar(), nullptr);
}

TEST_F(MapEditorWindows, SaveAndQuitSendsTheWholeMapAndRemovesTheBackup) {
    OpenMapEditor();
    sent.Take();
    // Row 1, column 3 of a 14-column sheet is tile 1 * 14 + 3 = 17, the ground number expected in
    // the message below.
    PaletteRow = 1, PaletteCol = 3, PaletteSheet = 1;
    // The test calls OnMapEditorMouse directly instead of pressing in the game view, so it writes
    // the backup itself, before the edit.
    WriteMapBackup();
    OnMapEditorMouse(kEditorLeftButton, 0, 40, 10); // cell (1, 0)
    ASSERT_TRUE(FileExistsInAppFolder("Maps/map2BACKUP.ztc"));

    dialogs.messageAnswers = {MsgResult::No};
    SaveAndQuitMapEditor();
    EXPECT_TRUE(sent.Take().empty());

    dialogs.messageAnswers = {MsgResult::Yes};
    SaveAndQuitMapEditor();
    // Header, cell (0, 0), cell (1, 0) with ground 17 on sheet 1, 15 empty NPC slots, the aureole.
    std::string zeros;
    // Builds one cell's 34 fields, each with its leading separator. Field 1 is the ground tile and
    // field 18 its sheet; fields 14 to 16 are texts, which are sent empty instead of as 0.
    auto cell = [](const char* ground, const char* sheet) {
        std::string out;
        for (int p = 1; p <= 34; ++p)
            out += p == 1               ? std::string("|") + ground
                   : p == 18            ? std::string("|") + sheet
                   : p >= 14 && p <= 16 ? "|"
                                        : "|0";
        return out;
    };
    // The two empty header fields are the map's name and its music. The cells follow in order of
    // x, so the painted cell comes second.
    std::string expected = "MAPDATA|2||0|0|0|0|0|0||0|0|0|0" + cell("0", "0") + cell("17", "1");
    // Each of the 15 NPC slots takes 11 fields, so 165 zeros in all.
    for (int i = 0; i < 15 * 11; ++i)
        expected += "|0";
    expected += "|0|$";
    const auto messages = sent.Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], expected);
    EXPECT_EQ(messages[1], "WARPTO|2|$");
    EXPECT_FALSE(MapEditing);
    EXPECT_EQ(LoadedMapEditorWindow(), nullptr);
    EXPECT_EQ(LoadedLayerToolbar(), nullptr);
    EXPECT_EQ(LoadedAttributeWindow(), nullptr);
    EXPECT_FALSE(FileExistsInAppFolder("Maps/map2BACKUP.ztc"));
}

TEST_F(MapEditorWindows, QuitWithoutSavingDropsTheEditsAndTheRestoredState) {
    // The cache has to exist before any edit: it is the state that quitting without saving must
    // bring back, and its bytes are kept to show that the session never rewrites it.
    ASSERT_TRUE(WriteMapCache(2));
    const std::string cache = dir.Read("Maps/map2.ztc");
    OpenMapEditor();
    frmMapEditor& editor = MapEditorWindow();
    PaletteCol = 5;
    WriteMapBackup();
    OnMapEditorMouse(kEditorLeftButton, 0, 5, 5); // first click: (0, 0)
    // This second backup already contains the first click. Retour therefore undoes only the second
    // one: cell (0, 0) keeps 5 and cell (1, 0) goes back to 0.
    WriteMapBackup();
    OnMapEditorMouse(kEditorLeftButton, 0, 40, 5); // second click: (1, 0)
    Click(editor.Retour);
    EXPECT_EQ(Cell(0).Ground, 5);
    EXPECT_EQ(Cell(1).Ground, 0);
    OnMapEditorMouse(kEditorLeftButton, 0, 40, 5); // an edit after the restore

    dialogs.messageAnswers = {MsgResult::No};
    QuitMapEditorWithoutSaving();
    EXPECT_TRUE(MapEditing);
    dialogs.messageAnswers = {MsgResult::Yes};
    QuitMapEditorWithoutSaving();
    EXPECT_FALSE(MapEditing);
    // The backup still held 5 for this cell, so a result of 0 shows that quitting goes back past
    // the backup to the state before the session.
    EXPECT_EQ(Cell(0).Ground, 0) << "the restored edit was never sent: dropped too";
    EXPECT_EQ(Cell(1).Ground, 0) << "the unsent edit is dropped";
    EXPECT_EQ(dir.Read("Maps/map2.ztc"), cache) << "the cache file is as the server sent it";
    EXPECT_EQ(LoadedMapEditorWindow(), nullptr);
    EXPECT_EQ(LoadedLayerToolbar(), nullptr);
    EXPECT_EQ(LoadedAttributeWindow(), nullptr);
    EXPECT_FALSE(FileExistsInAppFolder("Maps/map2BACKUP.ztc"));
    // The opening request is the session's only message: neither the edits, the restore nor the
    // quit sent anything.
    EXPECT_TRUE(sent.Take() == std::vector<std::string>{"mapreport|$"});

    // Reopened: the restore does nothing until the next click.
    OpenMapEditor();
    Click(MapEditorWindow().Retour);
    EXPECT_EQ(Cell(0).Ground, 0);
}

TEST_F(MapEditorWindows, TheWindowKeepsThePaletteWidthAndGrowsNoTallerThanThePalette) {
    OpenMapEditor();
    frmMapEditor& editor = MapEditorWindow();
    const int wide = editor.width();
    // The window needs 53 pixels of height besides the palette, so it stops growing once the whole
    // palette picture fits.
    const int tallest = editor.picBackSelect->height() + 53;
    editor.resize(wide + 300, tallest + 400);
    EXPECT_EQ(editor.width(), wide);
    EXPECT_EQ(editor.height(), tallest);
    editor.resize(wide, tallest - 100);
    EXPECT_EQ(editor.height(), tallest - 100);
    EXPECT_EQ(editor.picBack->height(), tallest - 100 - 53) << "the viewport takes the rest";
    EXPECT_EQ(editor.picBackSelect->height(), tallest - 53) << "the palette picture keeps its height";
}

TEST_F(MapEditorWindows, AttributeChooserSelectsCodesOpensDialogsAndEditsCells) {
    std::vector<int> opened;
    // The hooks stand in for the real dialogs and only record what they are asked to open, so the
    // test can tell a fresh dialog from one filled from a cell.
    OpenAttributeDialog = [&](uint8_t code) { opened.push_back(code); };
    std::vector<std::string> fromCell;
    OpenAttributeDialogFromCell = [&](uint8_t code, const MapCell& c) {
        fromCell.push_back(std::to_string(code) + ":" + c.String1);
    };
    OpenMapEditor();
    MapEditorWindow().Attrib_Click();
    FrmAttributs& w = AttributeWindow();
    EXPECT_EQ(SelectedAttribute, 1);
    EXPECT_TRUE(w.OptionOf(1)->isChecked());
    // Codes 11 and 22 have an option that is hidden, while 16 has none at all: OptionOf returns
    // null for it, which a caller must allow for.
    EXPECT_FALSE(w.OptionOf(11)->isVisible());
    EXPECT_FALSE(w.OptionOf(22)->isVisible());
    EXPECT_EQ(w.OptionOf(16), nullptr);
    Click(w.OptionOf(14));
    EXPECT_EQ(SelectedAttribute, 14);
    EXPECT_EQ(opened, std::vector<int>{14});

    // The two actions, each with its question.
    Cell(0).Attribute = 2;
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    // The replaced dialog fills in nothing, so the sign's text is set by hand. The fill copies it
    // into String1 along with code 14.
    PendingAttribute.SignText = "Ici";
    Click(w.Label1); // fill
    EXPECT_EQ(Cell(1).Attribute, 14);
    EXPECT_EQ(Cell(0).String1, "Ici");
    Click(w.Label39); // clear
    EXPECT_EQ(Cell(0).Attribute, 0);
    // Clearing resets only the code and leaves the text in the cell, unlike the right-press erase
    // in the next test, which empties both.
    EXPECT_EQ(Cell(0).String1, "Ici");

    // Editing a cell's attribute selects its option and hands the cell to its dialog; other codes
    // and positions outside the map do nothing.
    Cell(1).Attribute = 13, Cell(1).String1 = "Partir ?";
    Cell(0).Attribute = 6;
    // Only the first call reaches the hook. Code 6 has no dialog to reopen, x = 2 is one past
    // MaxMapX = 1, and x = -1 lies before the map.
    EditCellAttribute(1, 0);
    EditCellAttribute(0, 0);
    EditCellAttribute(2, 0);
    EditCellAttribute(-1, 0);
    EXPECT_EQ(fromCell, std::vector<std::string>{"13:Partir ?"});
    EXPECT_EQ(SelectedAttribute, 13);
    EXPECT_EQ(opened, std::vector<int>{14}) << "selecting from a cell opens no fresh dialog";
    // The hooks are globals holding references to this test's local vectors, and TearDown does not
    // clear them.
    OpenAttributeDialog = nullptr;
    OpenAttributeDialogFromCell = nullptr;
}

TEST_F(MapEditorWindows, TheGameViewBacksUpBeforeEachPressPaintsWhileDraggingAndReopensADialog) {
    std::vector<std::string> fromCell;
    OpenAttributeDialogFromCell = [&](uint8_t code, const MapCell& c) {
        fromCell.push_back(std::to_string(code) + ":" + c.String1);
    };
    // With the camera at tile (0, 0), view pixels equal map pixels: x = 5 falls in cell 0 and x =
    // 40 in cell 1.
    CameraTileX = CameraTileY = 0;
    OpenMapEditor();
    frmQuorin& main = MainGameWindow();
    PaletteCol = 7;
    main.picScreen_MouseDown(kEditorLeftButton, 0, 5, 5);
    EXPECT_EQ(Cell(0).Ground, 7);
    // The press writes the backup before it paints, so the file decodes to ground 0 while the live
    // cell already holds 7.
    auto backup = ReadAppFile("Maps/map2BACKUP.ztc");
    ASSERT_TRUE(backup);
    EXPECT_EQ(DecodeMapRecord(*backup, MaxMapX, MaxMapY)->Cell(0, 0).Ground, 0)
        << "the state before the press";
    main.picScreen_MouseMove(kEditorLeftButton, 0, 40, 5); // drag with the button held
    EXPECT_EQ(Cell(1).Ground, 7);
    main.picScreen_MouseMove(0, 0, 40, 5);
    // The file still holds the state before the whole stroke, not the state between its two cells.
    EXPECT_EQ(*ReadAppFile("Maps/map2BACKUP.ztc"), *backup) << "moves write no backup";

    // Attribute mode: a right press on a sign asks; Yes hands the cell to its dialog, No erases it.
    MapEditorWindow().Attrib_Click();
    Cell(1).Attribute = 14, Cell(1).String1 = "Nord";
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::No};
    main.picScreen_MouseDown(kEditorRightButton, 0, 40, 5);
    EXPECT_EQ(fromCell, std::vector<std::string>{"14:Nord"});
    EXPECT_EQ(Cell(1).Attribute, 14);
    main.picScreen_MouseDown(kEditorRightButton, 0, 40, 5);
    EXPECT_EQ(Cell(1).Attribute, 0);
    EXPECT_EQ(Cell(1).String1, "");
    // A door switch is erased without the question.
    Cell(0).Attribute = 6;
    main.picScreen_MouseDown(kEditorRightButton, 0, 5, 5);
    EXPECT_EQ(Cell(0).Attribute, 0);
    // Only the two presses on the sign asked a question; the one on code 6 added none.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    OpenAttributeDialogFromCell = nullptr;
}

} // namespace
} // namespace client
