/*
 * Sends presses and moves straight to the picture handlers of a frmQuorin window and checks what
 * comes out: hover globals, messages to the server, or calls to the editor hooks. The fixture puts
 * the camera at tile (2, 1), so with 32-pixel tiles a view point becomes a map point by adding 64
 * to x and 32 to y. Modes such as MapEditing, QuestPickMode and PathPickMode are globals that
 * decide which way a press goes, so tests set them before the press and they must be cleared
 * afterwards. RecordEditor turns the hook calls into strings, which lets a test compare their
 * order as well as their arguments.
 */
#include "core/camera.h"
#include "panels/frmQuorin.h"
#include "core/game_view_mouse.h"
#include "platform/ini.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace client {
namespace {

using Sent = std::vector<std::string>;

class GameViewMouse : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        window = std::make_unique<frmQuorin>();
        SetGamePanels(&panels);
        CameraTileX = 2;
        CameraTileY = 1;
        // Access 0 is an ordinary player, for whom a right press sends nothing; tests of
        // administrators raise it themselves.
        Me().Access = 0;
        QuestPickMode = PathPickMode = EditingQuests = false;
        EditorHooks() = GameViewEditorHooks{};
    }
    void TearDown() override {
        // The hooks are global and the recording lambdas capture this fixture, so they have to go
        // before the fixture does.
        EditorHooks() = GameViewEditorHooks{};
        CameraTileX = CameraTileY = 0;
        MapEditing = QuestPickMode = false;
        window.reset();
        WorldTest::TearDown();
    }
    std::unique_ptr<frmQuorin> window;
    // Log of hook calls in the order they came, filled only once a test has called RecordEditor.
    std::vector<std::string> editor;

    void RecordEditor() {
        GameViewEditorHooks& h = EditorHooks();
        h.WriteMapBackup = [this] { editor.push_back("backup"); };
        // The hook receives map pixels, not view pixels: a press at (10, 20) is logged as 74,52.
        // The fraction is cut off for the log.
        h.OnMapEditorMouse = [this](int b, int, float x, float y) {
            editor.push_back("edit " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) + "," +
                             std::to_string(static_cast<int>(y)));
        };
        h.EditCellAttribute = [this](int32_t c, int32_t r) {
            editor.push_back("dialog " + std::to_string(c) + "," + std::to_string(r));
        };
        h.QuestPositionPicked = [this](int32_t c, int32_t r, int32_t m) {
            editor.push_back("quest " + std::to_string(c) + "," + std::to_string(r) + " map " + std::to_string(m));
        };
    }
};

TEST_F(GameViewMouse, MovesGiveTheTileAndViewPixelUnderTheMouse) {
    struct Case {
        float x, y;
        int tileX, tileY;
    };
    // Camera at tile (2, 1): view pixel 0 is map pixel 64 in x, 32 in y.
    const Case cases[] = {{0, 0, 2, 1}, {31, 31, 2, 1}, {31.6f, 31.9f, 2, 1}, {32, 32, 3, 2}, {100, 70, 5, 3}};
    // The last case gives (100 + 64) / 32 = 5 and (70 + 32) / 32 = 3. The case at 31.6 guards
    // against rounding, which would give pixel 32 and so tile 3 instead of 2.
    for (const Case& c : cases) {
        window->picScreen_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(HoverTileX, c.tileX) << c.x;
        EXPECT_EQ(HoverTileY, c.tileY) << c.y;
        EXPECT_EQ(MouseViewX, static_cast<int>(std::floor(c.x))) << c.x; // floored, as the tile is
        EXPECT_EQ(MouseViewY, static_cast<int>(std::floor(c.y))) << c.y;
        EXPECT_EQ(window->LastHoverX, c.tileX);
    }
}

TEST_F(GameViewMouse, TheHoverTextIsTakenOncePerTile) {
    ItemTemplates[4].Name = "Epee";
    GroundItems[1] = GroundItem{};
    GroundItems[1].ItemNum = 4, GroundItems[1].X = 3, GroundItems[1].Y = 2; // view (32..63, 32..63)
    // No tile has index -1, so the first move counts as entering a new tile and the text is looked
    // up.
    window->LastHoverX = window->LastHoverY = -1;
    window->picScreen_MouseMove(0, 0, 33, 33);
    EXPECT_EQ(Me().HoverText, "Epee");
    EXPECT_EQ(Me().HoverX, 33);
    // Within the tile: the mouse position follows, the text keeps the place it was taken at.
    window->picScreen_MouseMove(0, 0, 50, 40);
    EXPECT_EQ(MouseViewX, 50);
    EXPECT_EQ(Me().HoverX, 33);
    // The text sits 16 pixels below the mouse position at which it was taken, so y is 49 and does
    // not follow the move to 40.
    EXPECT_EQ(Me().HoverY, 33 + 16);
    // The next tile holds nothing.
    window->picScreen_MouseMove(0, 0, 70, 40);
    // x = 70 lies past the tile's right edge at 63; entering an empty tile has to clear the old
    // name.
    EXPECT_EQ(Me().HoverText, "");
    GroundItems[1] = GroundItem{};
}

TEST_F(GameViewMouse, PressesSearchOrTeleport) {
    WorldMaps[1].Cell(4, 3).Attribute = 1; // blocked
    struct Case {
        int button;
        uint8_t access;
        float x, y;
        Sent sent;
    };
    // View (40, 70) is map pixel (104, 102), hence tile (3, 3). The fraction in 31.7 must not push
    // the search from tile 2 to tile 3. A right press needs both an access level and an unblocked
    // target, and button 4 does nothing even for an administrator.
    const Case cases[] = {
        {kLeftButton, 0, 40, 70, {"search|3|3|$"}},
        {kLeftButton, 0, 31.7f, 0, {"search|2|1|$"}},
        {kRightButton, 0, 40, 70, {}},
        {kRightButton, 1, 40, 70, {"tpadmin|1|3|3|$"}},
        {kRightButton, 1, 70, 70, {}}, // (4, 3) is blocked
        {4, 1, 40, 70, {}},
    };
    for (const Case& c : cases) {
        Me().Access = c.access;
        window->picScreen_MouseDown(c.button, 0, c.x, c.y);
        // Taking the messages in each pass keeps one case's output from being counted in the next.
        EXPECT_EQ(sent.Take(), c.sent) << c.button << " " << c.x;
    }
}

TEST_F(GameViewMouse, APressEndsChatModeAndDropsTheHalfTypedLine) {
    window->ActivateChatLine();
    // The text is typed but never sent; the press must discard it rather than leave it for the
    // next time chat opens.
    window->txtMyTextBox->setText("a moitie");
    window->picScreen_MouseDown(kLeftButton, 0, 0, 0);
    EXPECT_EQ(Me().ChatActive, 0);
    EXPECT_TRUE(window->txtMyTextBox->text().isEmpty());
    EXPECT_TRUE(window->Shape1->isHidden());
}

TEST_F(GameViewMouse, APressHidesTheFloatingListsAndDimsTheChatWithLowEffects) {
    for (const char* lowEffect : {"0", "1"}) {
        SCOPED_TRACE(lowEffect);
        dir.Write("Config/Account.ini", std::string("[CONFIG]\r\nLowEffect=") + lowEffect + "\r\n");
        // The settings file is rewritten in each pass, so values cached from the previous one have
        // to be dropped or LowEffect=1 would not be seen.
        ClearIniCache();
        PlayerWindow list("listjoueur"), menu("AmiMenu"), trade("frmTrade"), map("frmCarte"), chatWindow("chat"),
            other("FrmInv");
        // Both groups start out visible; otherwise the windows expected to be hidden would pass
        // without the press doing anything.
        for (PlayerWindow* w : {&list, &menu, &trade, &map, &chatWindow, &other}) w->show();
        chatWindow.setWindowOpacity(1.0);
        window->picScreen_MouseDown(kLeftButton, 0, 0, 0);
        for (PlayerWindow* w : {&list, &menu, &trade, &map}) EXPECT_FALSE(w->isVisible()) << FromQString(w->objectName());
        EXPECT_TRUE(other.isVisible());
        EXPECT_TRUE(chatWindow.isVisible());
        // The chat window is never hidden, only dimmed to 100/255, about 0.39, when LowEffect is
        // 1. The tolerance is wider than one step of 1/255.
        EXPECT_NEAR(chatWindow.windowOpacity(), std::string(lowEffect) == "1" ? 100 / 255.0 : 1.0, 0.01);
    }
    sent.Take();
}

TEST_F(GameViewMouse, TheMapEditorTakesPressesAndMoves) {
    RecordEditor();
    MapEditing = true;
    window->picScreen_MouseDown(kRightButton, 0, 10, 20);
    window->picScreen_MouseMove(kLeftButton, 0, 11, 21);
    // A press saves a backup before the edit, while a move only edits, so dragging does not write
    // one backup per step. The move to (11, 21) arrives as 75,53.
    EXPECT_EQ(editor, (std::vector<std::string>{"backup", "edit 2 74,52", "edit 1 75,53"}));
    EXPECT_EQ(sent.Take(), Sent{});
}

TEST_F(GameViewMouse, ARightPressOnASignAsksWhetherToEditIt) {
    RecordEditor();
    // The question depends on the attribute window being open as well as on the cell's attribute.
    EditorHooks().AttributeWindowVisible = [] { return true; };
    MapEditing = true;
    WorldMaps[1].Cell(3, 2).Attribute = 14;
    test::ScriptedDialogs dialogs;
    // The answers are used in order: the first press gets Yes and opens the dialog, the second
    // gets No and goes on to the ordinary edit. The backup comes first in both cases, before the
    // answer is acted on.
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::No};
    window->picScreen_MouseDown(kRightButton, 0, 40, 40);
    window->picScreen_MouseDown(kRightButton, 0, 40, 40);
    EXPECT_EQ(editor, (std::vector<std::string>{"backup", "dialog 3,2", "backup", "edit 2 104,72"}));
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<std::string>{"Clic sur 'Oui' pour editer et 'non' pour supprimer l'attribut?",
                                        "Clic sur 'Oui' pour editer et 'non' pour supprimer l'attribut?"}));
    // Other attributes are removed without a question.
    WorldMaps[1].Cell(3, 2).Attribute = 1;
    editor.clear();
    window->picScreen_MouseDown(kRightButton, 0, 40, 40);
    EXPECT_EQ(editor, (std::vector<std::string>{"backup", "edit 2 104,72"}));
    // Still two, the questions from the earlier presses.
    EXPECT_EQ(dialogs.MessageTexts().size(), 2u);
}

TEST_F(GameViewMouse, TheQuestEditorGetsThePickedTile) {
    RecordEditor();
    CameraTileX = CameraTileY = 0;
    // The press that answers the quest editor does nothing else: no search, no teleport of an
    // administrator, no edit of the map being edited (its backup is still taken first).
    struct Case {
        const char* what;
        int button;
        uint8_t access;
        bool editing;
        std::vector<std::string> editor;
    } cases[] = {
        {"left, playing", kLeftButton, 0, false, {"quest 1,0 map 1"}},
        {"right, administrator", kRightButton, 2, false, {"quest 1,0 map 1"}},
        {"left, editing the map", kLeftButton, 2, true, {"backup", "quest 1,0 map 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor.clear();
        Me().Access = c.access;
        MapEditing = c.editing;
        // Each press uses up the pick and clears the mode, so it has to be set again for every
        // case.
        QuestPickMode = true;
        // With the camera at the origin, 63.8 / 32 gives column 1 and 31.9 / 32 gives row 0;
        // rounding up would pick (2, 1).
        window->picScreen_MouseDown(c.button, 0, 63.8f, 31.9f); // lower-right corner of tile (1, 0)
        EXPECT_EQ(editor, c.editor);
        EXPECT_FALSE(QuestPickMode);
        EXPECT_EQ(sent.Take(), Sent{});
    }
}

// Picking a route point on the view puts the path editor in front: the editing press hides the main
// game window. The quest editor's pick leaves it in view.
TEST_F(GameViewMouse, ARoutePickHidesTheMainWindow) {
    RecordEditor();
    // The window is hidden only when a route pick, map editing and a left or right press come
    // together. Each of the other cases lacks one of these.
    struct Case {
        const char* what;
        bool pathPick, questPick, editing;
        int button;
        bool hidden;
    } cases[] = {
        {"route pick, left press", true, false, true, kLeftButton, true},
        {"route pick, right press", true, false, true, kRightButton, true},
        {"route pick, another button", true, false, true, 4, false},
        {"route pick, map editor closed", true, false, false, kLeftButton, false},
        {"quest pick", false, true, true, kLeftButton, false},
        {"map editing only", false, false, true, kLeftButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have hidden the window, so it is shown again before each press.
        window->show();
        PathPickMode = c.pathPick;
        QuestPickMode = c.questPick;
        EditingQuests = c.questPick;
        MapEditing = c.editing;
        window->picScreen_MouseDown(c.button, 0, 40, 40);
        EXPECT_EQ(window->isHidden(), c.hidden);
    }
    // TearDown does not reset these two modes, so the test does it here.
    PathPickMode = EditingQuests = false;
    sent.Take();
}

} // namespace
} // namespace client
