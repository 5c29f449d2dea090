// The quest editor: what a fill shows, what a save sends, the steps written as the bars move, the
// type choice clearing the requirements, the dungeon pick, and the refusals.
#include "core/definitions.h"
#include "core/graphics_counts.h"
#include "core/fixed_text.h"
#include "core/game_view_mouse.h"
#include "core/limits.h"
#include "editors/editing_exchange.h"
#include "editors/frmEditeurQuetes.h"
#include "editors/frmMapEditor.h"
#include "core/map_upload.h"
#include "core/camera.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "panels/frmQuorin.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace client {
namespace {

// Runs the quest editor on record 2: a test adjusts the record, fills the window, works the
// controls and then checks the table, the captured messages and the dialogs. What the three
// targets mean depends on the quest type, so the tests set the type before the fill and then look
// at the group of controls belonging to it. Picking a dungeon point passes control from the editor
// to the main game window and back, through global flags and a hook that must be gone once the
// editor closes.
class QuestEditor : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;

    // The small limits are set between the defaults and SizeLimitTables so that the tables fit
    // them. They also give the bars near ends to test against, such as 6 for items.
    void SetUp() override {
        RestoreDefaultLimits();
        MaxItems = 6;
        MaxNpcs = 5;
        MaxQuests = 3;
        SizeLimitTables();
        ItemTemplates[4].Name = FitText("Pomme", 20);
        NpcTemplates[4].Name = FitText("Loup", 20);
        QuestPickMode = false;
        EditingQuests = true;
        EditIndex = 2;
        // With no pictures the face bar has 0 as its sole value, which is why a face of 50 is
        // later shown as 0.
        LastFacePicture = 0; // no face pictures found
        QuestTemplate& q = QuestTemplates[2];
        q.Name = FitText("Chasse", kQuestNameWidth);
        // Type 4 is the kill quest, where Target1 is the step it points at (3), Target2 the NPC
        // (4, "Loup") and Target3 the number of kills (77).
        q.Type = 4;
        q.Description = "Tue $";
        q.Answer = "Merci";
        q.TimeLimit = 90;
        q.Target1 = 3;
        q.Target2 = 4;
        q.Target3 = 77;
        q.NpcReply = "reply";
        q.RewardExp = 500;
        q.RewardItem1 = 2;
        q.RewardItem2 = 3;
        q.RewardItem3 = 4;
        q.RewardQty1 = 5;
        q.RewardQty2 = 6;
        q.RewardQty3 = 7;
        // Step 3, for instance, starts as 3, 13, 23, "s3". The numbers tell which fields a fill or
        // a moved bar has rewritten.
        for (int i = 1; i <= kQuestStepCount; ++i)
            q.Steps[i] = QuestStep{i, 10 + i, 20 + i, "s" + std::to_string(i)};
        q.Cases = 8;
        q.FinalText = "Bravo";
        q.Face = 0;
    }
    // Unloads the quest editor only; tests that open the main window or the map editor close those
    // themselves.
    void TearDown() override {
        UnloadQuestEditor();
        LastFacePicture = savedFaces;
    }
    // Taken when the fixture is constructed, before SetUp sets the count to 0.
    const int32_t savedFaces = LastFacePicture;

    // Looks the window up anew on each call and dereferences it unchecked, so an editor must be
    // loaded when it is called.
    static frmEditeurQuetes& Window() { return *LoadedQuestEditorWindow(); }
    static std::string Caption(QLabel* l) { return FromQString(l->text()); }
    // Sends a real mouse click to the middle of the label, so the label's own event handling is
    // tested along with what it triggers.
    static void Click(ClickLabel* l) { QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center()); }
    // The steps part of "SAVEQUETE" for the fixture's steps, step `changed` replaced.
    static std::string Steps(int changed = 0, const std::string& replacement = {}) {
        std::string out;
        // Counting starts at 1, so the default `changed` of 0 replaces nothing. Step 1 gives
        // "1|11|21|s1|"; a replacement has to bring its own closing bar.
        for (int i = 1; i <= kQuestStepCount; ++i)
            out += i == changed ? replacement
                                : std::to_string(i) + "|" + std::to_string(10 + i) + "|" +
                                      std::to_string(20 + i) + "|s" + std::to_string(i) + "|";
        return out;
    }
};

TEST_F(QuestEditor, KillQuestShowsItsGroupMirrorsTheStepAndSavesTheWholeRecord) {
    FillQuestEditor(EditIndex);
    frmEditeurQuetes& w = Window();
    EXPECT_EQ(FromQString(w.windowTitle()), "Editeur de Qu\xEAtes : 2");
    EXPECT_TRUE(w.Init);
    // Group 0 is skipped; among the others, the one whose index equals the quest type is shown.
    for (int t = 1; t < kQuestTypeCount; ++t)
        EXPECT_EQ(w.frtp[t]->isVisibleTo(&w), t == 4) << t;
    // 90 seconds are also given as minutes and seconds: 60 + 30.
    EXPECT_EQ(Caption(w.tp[4]), "Temps pour r\xE9"
                                "aliser la qu\xEAte : 90s (1min30s)");
    EXPECT_EQ(Caption(w.lblnumopnj), "Num\xE9ro du PNJ : 4"); // the name comes with the next change
    EXPECT_EQ(Caption(w.lblnbt), "Nombre de fois qu'il faut le tuer : 77");
    EXPECT_EQ(Caption(w.lblro[2]), "Num\xE9ro de l'objet3 : 4 : Pomme               ");
    EXPECT_EQ(Caption(w.lblcases), "Case scripter a \xE9x\xE9"
                                   "cuter : 8");
    // The targets went into the step the quest points at.
    EXPECT_EQ(QuestTemplates[2].Steps[3].StepA, 4);
    EXPECT_EQ(QuestTemplates[2].Steps[3].StepB, 77);

    w.nbt->setValue(12);
    EXPECT_EQ(QuestTemplates[2].Steps[3].StepB, 12);
    // Goes to 5 and back because setting a bar to the value it already has raises no change, and
    // the name is added on a change.
    w.numopnj->setValue(5);
    w.numopnj->setValue(4);
    EXPECT_EQ(Caption(w.lblnumopnj), "Num\xE9ro du PNJ : 4 : Loup                ");
    w.tempr[4]->setValue(0);
    EXPECT_EQ(Caption(w.tp[4]), "Temps pour r\xE9"
                                "aliser la qu\xEAte : Infini");
    w.nom->setText("Grande chasse");
    w.cases->setText("9");
    EXPECT_EQ(Caption(w.lblcases), "Case scripter \xE0 \xE9x\xE9"
                                   "cuter : 9");

    // Created just before the click, so it captures the messages of the save and nothing from the
    // fill.
    test::SentMessages sent;
    Click(w.save.caption);
    // Step 3 goes out as 4|12|23|s3: its first two numbers follow the NPC and kill bars, the rest
    // is untouched. The "$" in the description is escaped because a bare one ends the message. The
    // record's "reply" does not apply to a kill quest and travels as an empty field.
    EXPECT_EQ(sent.Take(),
              (std::vector<std::string>{"SAVEQUETE|2|Grande chasse|3|4|12|Tue \\$|Merci||0|4|Bravo|0|" +
                                            Steps(3, "4|12|23|s3|") + "500|2|3|4|5|6|7|9|$",
                                        "REQUESTEDITQUETES|$"}));
    EXPECT_EQ(LoadedQuestEditorWindow(), nullptr);
    EXPECT_FALSE(EditingQuests);
}

TEST_F(QuestEditor, ValuesOutsideTheirBarsAreBroughtIntoRange) {
    QuestTemplate& q = QuestTemplates[2];
    q.Type = 1;
    q.TimeLimit = 9000;
    // A step number of 40 would index past the steps if it were used as it came; the bar brings it
    // to 15.
    q.Target1 = 40; // step number beyond the 15 steps
    q.Target2 = 99;
    q.Target3 = -2;
    q.RewardItem1 = 0;
    q.RewardQty2 = 2000;
    q.Face = 50;
    FillQuestEditor(EditIndex);
    frmEditeurQuetes& w = Window();
    EXPECT_EQ(w.tempr[1]->value(), 1800);
    EXPECT_EQ(w.indo->value(), kQuestStepCount);
    // Item 99 comes down to the 6 items set up by the fixture, and the quantity below goes from -2
    // up to 0.
    EXPECT_EQ(w.numo->value(), MaxItems);
    EXPECT_EQ(w.quant->value(), 0);
    EXPECT_EQ(w.ro[0]->value(), 1);
    EXPECT_EQ(w.rq[1]->value(), 1000);
    EXPECT_EQ(w.scroll->value(), 0);
}

TEST_F(QuestEditor, ChoosingATypeOnceOpenClearsTheRequirementsButTheFillDoesNot) {
    QuestTemplates[2].Type = 2;
    FillQuestEditor(EditIndex);
    frmEditeurQuetes& w = Window();
    EXPECT_EQ(QuestTemplates[2].Target1, 3);
    EXPECT_EQ(QuestTemplates[2].NpcReply, "reply");
    EXPECT_EQ(FromQString(w.reppnj->text()), "reply");
    // The fill does rewrite the steps for this type: step 7 came in as 7, 17, 27, "s7". In a kill
    // quest it keeps those values.
    EXPECT_EQ(QuestTemplates[2].Steps[7], (QuestStep{1, 1, 1, ""}));

    // The row number is the type. Unlike the fill, this counts as the user's choice, so the
    // targets and the reply, which had another meaning under type 2, are emptied.
    w.tpe->setCurrentRow(3);
    const QuestTemplate& q = QuestTemplates[2];
    EXPECT_EQ(q.Target1, 0);
    EXPECT_EQ(q.Target2, 0);
    EXPECT_EQ(q.Target3, 0);
    EXPECT_EQ(q.NpcReply, "");
    EXPECT_EQ(q.Steps[7], (QuestStep{1, 0, 0, ""}));
    for (int t = 1; t < kQuestTypeCount; ++t)
        EXPECT_EQ(w.frtp[t]->isVisibleTo(&w), t == 3) << t;
}

// The administrator's whole path: "Définir" hides the editor and brings the main window forward, a
// press on the game view picks the tile, the editor comes back with the tile and the player's map,
// and the save carries them.
TEST_F(QuestEditor, DungeonEndIsPickedOnTheGameViewAndSaved) {
    LocalSlot = 1;
    StorePlayerName(1, "Moi");
    Characters[1].Map = 3;
    WorldMaps[3].Cells.Resize(MaxMapX, MaxMapY);
    // With the camera at the origin, a tile is simply the pixel divided by 32, which the presses
    // below rely on.
    CameraTileX = CameraTileY = 0;
    QuestTemplates[2].Type = 5;
    FillQuestEditor(EditIndex);
    frmEditeurQuetes& w = Window();
    // Under type 5 the targets are read as column, row and map, so the fixture's Target1 of 3
    // shows up as the column.
    EXPECT_EQ(FromQString(w.xd->text()), "3");
    frmQuorin& main = MainGameWindow();
    // Hidden first so that its being visible afterwards can only come from the button.
    main.hide();
    QTest::mouseClick(w.defxy, Qt::LeftButton, {}, w.defxy->rect().center());
    EXPECT_TRUE(QuestPickMode);
    EXPECT_TRUE(w.isHidden());
    EXPECT_TRUE(main.isVisible());

    // Pixel (229, 318) lies in tile (7, 9). The offset of 30 is near the tile's lower edge, so
    // rounding instead of cutting off would give row 10.
    QTest::mousePress(main.picScreen, Qt::LeftButton, {}, QPoint(7 * 32 + 5, 9 * 32 + 30));
    QTest::mouseRelease(main.picScreen, Qt::LeftButton, {}, QPoint(7 * 32 + 5, 9 * 32 + 30));
    EXPECT_FALSE(QuestPickMode);
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(FromQString(w.xd->text()), "7");
    EXPECT_EQ(FromQString(w.yd->text()), "9");
    EXPECT_EQ(FromQString(w.carted->text()), "3");
    test::SentMessages sent;
    Click(w.save.icon);
    ASSERT_EQ(sent.messages.size(), 2u);
    // 37 characters reach exactly to the end of "Merci". They cover the point, sent in the target
    // fields as 7, 9 and map 3.
    EXPECT_EQ(sent.Take()[0].substr(0, 37), "SAVEQUETE|2|Chasse|7|9|3|Tue \\$|Merci");
    EXPECT_FALSE(QuestPickMode);
    // A hook left behind would let a later press on the game view reach a window that no longer
    // exists.
    EXPECT_FALSE(EditorHooks().QuestPositionPicked); // gone with the window
    UnloadMainGameWindow();
}

TEST_F(QuestEditor, APressOnTheGameViewWhileTheMapEditorIsOpenPicksTheQuestPoint) {
    LocalSlot = 1;
    StorePlayerName(1, "Moi");
    Characters[1].Map = 2;
    WorldMaps[2].Cells.Resize(MaxMapX, MaxMapY);
    CameraTileX = CameraTileY = 0;
    FillQuestEditor(EditIndex);
    Window().hide();
    OpenMapEditor();
    frmQuorin& main = MainGameWindow();
    main.show();
    // "Définir" was not clicked in this test: with the map editor open, the press is taken for the
    // quest all the same. Pixel (133, 197) is tile (4, 6).
    main.picScreen_MouseDown(1, 0, 4 * 32 + 5, 6 * 32 + 5);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(FromQString(Window().xd->text()), "4");
    EXPECT_EQ(FromQString(Window().yd->text()), "6");
    EXPECT_EQ(FromQString(Window().carted->text()), "2");
    EXPECT_TRUE(Window().isVisible());
    // The map editor must not also act on the press, or picking a point would paint the tile.
    EXPECT_EQ(WorldMaps[2].Cell(4, 6).Ground, 0);

    // With only the quest list open (no quest editor), the press brings up an empty editor holding
    // the point; it names no record, so its save is refused and sends nothing.
    UnloadQuestEditor();
    // Stands for the quest list being open. Set again after the unload because closing the editor
    // ends quest editing.
    EditingQuests = true;
    QTest::mousePress(main.picScreen, Qt::LeftButton, {}, QPoint(9 * 32 + 5, 2 * 32 + 5));
    ASSERT_NE(LoadedQuestEditorWindow(), nullptr);
    EXPECT_TRUE(Window().isVisible());
    // isVisible is true only if the parents show as well, so this also proves that the group
    // around the box is the one on display.
    EXPECT_TRUE(Window().xd->isVisible()); // the dungeon group, which holds the point, is the one shown
    EXPECT_EQ(FromQString(Window().xd->text()), "9");
    EXPECT_EQ(FromQString(Window().yd->text()), "2");
    EXPECT_EQ(FromQString(Window().carted->text()), "2");
    EXPECT_EQ(WorldMaps[2].Cell(9, 2).Ground, 0);
    test::SentMessages sent;
    Click(Window().save.icon);
    EXPECT_TRUE(sent.messages.empty());
    UnloadMapEditorWindows();
    // The fixture does not reset this flag, and left on it would make later tests behave as if a
    // map were being edited.
    MapEditing = false;
    UnloadMainGameWindow();
}

TEST_F(QuestEditor, DungeonCoordinatesAbove30AreRefusedWhateverTheType) {
    struct Case {
        const char* x;
        const char* y;
        const char* message;
    };
    for (const Case& c : {Case{"45", "1",
                               "Veuillez mettre des coordonn\xE9"
                               "es en X en chiffre et inf\xE9rieur \xE0 30"},
                          Case{"2", "31",
                               "Veuillez mettre des coordonn\xE9"
                               "es en Y en chiffre et inf\xE9rieur \xE0 30"}}) {
        // Type 3 does not use the dungeon boxes, yet their content still blocks the save.
        QuestTemplates[2].Type = 3;
        FillQuestEditor(EditIndex);
        frmEditeurQuetes& w = Window();
        // Both boxes are written in each case because the refused save leaves the window loaded,
        // with the texts of the case before.
        w.xd->setText(c.x);
        w.yd->setText(c.y);
        // Cleared after the typing, so that the message counted is the one from the save.
        dialogs.shown.clear();
        test::SentMessages sent;
        Click(w.save.caption);
        EXPECT_TRUE(sent.messages.empty()) << c.x;
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_NE(LoadedQuestEditorWindow(), nullptr);
    }
}

TEST_F(QuestEditor, ExperienceMustBeANumberThatFitsTheRecord) {
    FillQuestEditor(EditIndex);
    frmEditeurQuetes& w = Window();
    const std::string message = "Les points d'exp\xE9riences doivent \xEAtre en chiffre!";
    // Emptying the box complains at once, without waiting for a save.
    w.rexp->clear();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{message});

    // Ten digits fit the box but not the record: the save is refused instead of trapping.
    w.rexp->setText("9999999999");
    dialogs.shown.clear();
    test::SentMessages sent;
    Click(w.save.caption);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{message});
    // The refused save leaves the record's 500 in place, not a cut-down form of the typed number.
    EXPECT_EQ(QuestTemplates[2].RewardExp, 500);
}

TEST_F(QuestEditor, BlankQuestIsResetBeforeItIsShown) {
    // A name made of blanks marks an unused record, so the fixture's other values are discarded:
    // type 4 and 500 experience become 0. Reward item 3 becomes 1, the lowest item its bar can
    // show.
    QuestTemplates[2].Name = FitText("", kQuestNameWidth);
    FillQuestEditor(EditIndex);
    const QuestTemplate& q = QuestTemplates[2];
    EXPECT_EQ(q.Type, 0);
    EXPECT_EQ(q.RewardExp, 0);
    EXPECT_EQ(q.RewardItem2, 1);
    EXPECT_EQ(FromQString(Window().rexp->text()), "0");
    EXPECT_EQ(Window().tpe->currentRow(), 0);
}

TEST_F(QuestEditor, UnknownTypeIsKeptWithItsTargets) {
    QuestTemplates[2].Type = 9;
    FillQuestEditor(EditIndex);
    // No row matches 9, so nothing is selected. The save must take the type from the record
    // instead of from the row, and leave alone the targets that no group shows.
    EXPECT_EQ(Window().tpe->currentRow(), -1);
    test::SentMessages sent;
    Click(Window().save.caption);
    const QuestTemplate& q = QuestTemplates[2];
    EXPECT_EQ(q.Type, 9);
    EXPECT_EQ(q.Target3, 77);
    EXPECT_EQ(q.TimeLimit, 90);
}

TEST_F(QuestEditor, CancelAndTheCloseBoxSendNothing) {
    for (bool closeBox : {false, true}) {
        FillQuestEditor(EditIndex);
        // Starts picking first, so the editor is hidden and QuestPickMode is on when it is closed;
        // both ways out have to end the picking too.
        Window().defxy->click();
        test::SentMessages sent;
        if (closeBox) {
            Window().close();
            // Gives queued events of the closing a chance to run before the checks.
            QApplication::processEvents();
        } else {
            Click(Window().cancel.caption);
        }
        // Unlike the NPC editor, leaving without a save does not ask for the list again.
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(LoadedQuestEditorWindow(), nullptr);
        EXPECT_FALSE(QuestPickMode);
        EXPECT_FALSE(EditingQuests);
        // Closing turned the flag off, and the second round needs the state SetUp gave the first.
        EditingQuests = true;
    }
}

} // namespace
} // namespace client
