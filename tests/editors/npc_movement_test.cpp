// The NPC movement editor on slot 4 of map 2: the route shown and saved back byte for byte, the
// coordinate checks, the still direction, the rules between the ticks, points picked on the game
// view, cancelling, and a reopening for another slot.
#include "core/game_view_mouse.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "editors/frmCpnjmouv.h"
#include "editors/frmMapProperties.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// Opening the editor copies a slot's route from map 2 into text boxes and ticks, and the route
// itself changes only when Save_Click accepts them. While the window is open PathPickMode is on,
// and OnMapEditorMouse turns a position on the game view into a cell and writes it into the boxes
// of the point PathPointIndex names. An accepted save and a cancel both close the window and end
// the picking; a refused save does neither. Map, route, mode and point index are globals, so they
// are set afresh before each case.
class NpcMovement : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;

    void SetUp() override {
        RestoreDefaultLimits();
        MaxMaps = 3;
        // Both sizes lie above 30, the highest coordinate a route accepts, so the cells used by
        // these cases fit on the map. They must be set before the tables are sized.
        MaxMapX = 40;
        MaxMapY = 35;
        SizeLimitTables();
        LocalSlot = 1;
        // The editor works on the map the local player stands on, so this choice of map 2 has to
        // agree with the one in Route.
        Characters[1].Map = 2;
        MapEditing = true;
        PathPickMode = false;
        // The index outlives the window, so without this reset a case would start from the point
        // chosen by the one before.
        PathPointIndex = 0;
        NpcRoute& r = Route();
        r.StartX = 1, r.StartY = 2, r.Point1X = 3, r.Point1Y = 4, r.Point2X = 5, r.Point2Y = 6;
        // The reserved bytes run from 100 to 107 and from 200 to 205, all different, so one lost
        // or moved in a save breaks the comparison.
        for (uint8_t i = 0; i < 8; ++i)
            r.ReservedA[i] = static_cast<uint8_t>(100 + i);
        for (uint8_t i = 0; i < 6; ++i)
            r.ReservedB[i] = static_cast<uint8_t>(200 + i);
        r.Round = 1, r.RandomMove = 0, r.RandomStart = 0, r.StillDir = 0;
    }
    void TearDown() override {
        UnloadNpcMovementEditor();
        UnloadMapPropertiesWindow();
        PathPickMode = false;
        MapEditing = false;
    }
    // The reference is to the stored route itself: assigning through it changes the map, and a
    // snapshot has to be copied into an NpcRoute.
    static NpcRoute& Route(int slot = 4) { return WorldMaps[2].NpcRoutes[slot]; }
    static frmCpnjmouv& Open(int slot = 4) {
        OpenNpcMovementEditor(slot);
        return *LoadedNpcMovementEditor();
    }
    // Joins start, first and second point as "x,y " each, so the fixture's route reads "1,2 3,4
    // 5,6 " with a blank at the end.
    static std::string Boxes(const frmCpnjmouv& w) {
        std::string s;
        for (int p = 0; p < 3; ++p)
            s += FromQString(w.x[p]->text()) + "," + FromQString(w.y[p]->text()) + " ";
        return s;
    }
};

TEST_F(NpcMovement, SaveWritesTheBoxesAndTicksAndKeepsTheReservedBytes) {
    frmCpnjmouv& w = Open();
    EXPECT_EQ(Boxes(w), "1,2 3,4 5,6 ");
    EXPECT_TRUE(w.boucle->isChecked());
    const char* values[] = {"7", "8", "9", "10", "29", "30"};
    // Pairs are taken in order: point 0 gets 7 and 8, point 1 gets 9 and 10, point 2 gets 29 and
    // 30, the last being the highest value allowed.
    for (int p = 0; p < 3; ++p) {
        w.x[p]->setText(values[2 * p]);
        w.y[p]->setText(values[2 * p + 1]);
    }
    w.boucle->setChecked(false);
    w.psh->setChecked(true);
    // Copied before the save and then changed only in the edited fields, so the comparison below
    // also covers the reserved bytes.
    NpcRoute expected = Route();
    w.Save_Click();

    expected.StartX = 7, expected.StartY = 8, expected.Point1X = 9, expected.Point1Y = 10;
    expected.Point2X = 29, expected.Point2Y = 30;
    expected.Round = 0, expected.RandomStart = 1, expected.RandomMove = 0, expected.StillDir = 0;
    EXPECT_EQ(Route(), expected);
    EXPECT_FALSE(PathPickMode);
    EXPECT_EQ(LoadedNpcMovementEditor(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
    // The other slots are untouched.
    EXPECT_EQ(Route(3), NpcRoute{});
}

TEST_F(NpcMovement, CoordinatesAboveThirtyOrBelowZeroRefuseTheSave) {
    const char* xMessage = "Veuillez mettre des coordonn\xE9"
                           "es en X en chiffre et inf\xE9rieur \xE0 30";
    const char* yMessage = "Veuillez mettre des coordonn\xE9"
                           "es en Y en chiffre et inf\xE9rieur \xE0 30";
    struct Case {
        int point;
        bool inX;
        const char* text;
        const char* message; // nullptr: saved
        // Read only for the accepted texts. 30 itself passes, "abc" and "-0" count as 0, and "7a"
        // counts as its leading 7.
        uint8_t stored;
    } cases[] = {{0, true, "31", xMessage, 0},  {1, false, "31", yMessage, 0}, {2, true, "30", nullptr, 30},
                 {2, false, "abc", nullptr, 0}, {0, false, "-1", yMessage, 0}, {1, true, "99", xMessage, 0},
                 {1, true, "-0", nullptr, 0},   {0, true, "7a", nullptr, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.shown.clear();
        // Taken anew in each pass, because the accepted cases change the route that later refusals
        // are compared with.
        const NpcRoute before = Route();
        frmCpnjmouv& w = Open();
        (c.inX ? w.x : w.y)[c.point]->setText(c.text);
        w.Save_Click();
        if (c.message) {
            ASSERT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(Route(), before);
            EXPECT_NE(LoadedNpcMovementEditor(), nullptr);
            EXPECT_TRUE(PathPickMode);
            // A refusal leaves the window open with the bad text in it; unloading makes the next
            // pass start from the stored route.
            UnloadNpcMovementEditor();
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
            const uint8_t fields[3][2] = {{Route().StartX, Route().StartY},
                                          {Route().Point1X, Route().Point1Y},
                                          {Route().Point2X, Route().Point2Y}};
            EXPECT_EQ(fields[c.point][c.inX ? 0 : 1], c.stored);
        }
    }
}

TEST_F(NpcMovement, AStillDirectionComesBackAndADirectionWithoutStillIsNotSaved) {
    Route().StillDir = 3; // facing left
    frmCpnjmouv& w = Open();
    EXPECT_TRUE(w.imob->isChecked());
    // StillDir holds the direction plus one, with 0 for a route that does not stand still: 3 is
    // direction 2, and choosing direction 3 below saves 4.
    EXPECT_EQ(w.ChosenDir, 2);
    EXPECT_TRUE(w.haut->isEnabled());
    EXPECT_FALSE(w.x[1]->isEnabled());
    EXPECT_FALSE(w.mvh->isEnabled());
    w.Save_Click();
    EXPECT_EQ(Route().StillDir, 3);

    frmCpnjmouv& again = Open();
    again.Direction_Click(3);
    again.Save_Click();
    EXPECT_EQ(Route().StillDir, 4);

    frmCpnjmouv& moving = Open();
    moving.imob->setChecked(false);
    moving.Direction_Click(0);
    EXPECT_EQ(moving.ChosenDir, 0);
    moving.Save_Click();
    // Direction 0 would have been stored as 1 had the still box been ticked; unticked, the choice
    // is dropped and the 4 saved before is cleared.
    EXPECT_EQ(Route().StillDir, 0);

    // A route that stands still and moves at random opens as moving.
    Route().StillDir = 2;
    Route().RandomMove = 1;
    EXPECT_FALSE(Open().imob->isChecked());
    // The direction is still read from the record, 2 giving 1, although the still box stays
    // unticked.
    EXPECT_EQ(LoadedNpcMovementEditor()->ChosenDir, 1);
}

TEST_F(NpcMovement, RandomMovementWithAFixedStartReopensAsSaved) {
    Route().Round = 0;
    frmCpnjmouv& w = Open();
    w.mvh->setChecked(true);
    w.Save_Click();
    EXPECT_EQ(Route().RandomMove, 1);
    EXPECT_EQ(Route().RandomStart, 0);
    frmCpnjmouv& again = Open();
    EXPECT_TRUE(again.mvh->isChecked());
    EXPECT_FALSE(again.psh->isChecked());
    EXPECT_FALSE(again.th->isChecked());
    // The start is fixed, so its boxes stay open for editing, while the later points and the loop
    // mean nothing to an NPC that moves at random.
    EXPECT_TRUE(again.x[0]->isEnabled());
    EXPECT_FALSE(again.x[1]->isEnabled());
    EXPECT_FALSE(again.boucle->isEnabled());
}

TEST_F(NpcMovement, TheTicksFollowTheirRules) {
    // One window goes through the whole sequence, so each step relies on the ticks the step before
    // has left.
    frmCpnjmouv& w = Open();
    // "Tout au hasard" ticks both and disables every point.
    w.th->setChecked(true);
    EXPECT_TRUE(w.psh->isChecked() && w.mvh->isChecked());
    for (int p = 0; p < 3; ++p)
        EXPECT_FALSE(w.x[p]->isEnabled() || w.y[p]->isEnabled() || w.defxy[p]->isEnabled());
    // Still while moving at random is refused.
    w.imob->setChecked(true);
    EXPECT_FALSE(w.imob->isChecked());
    // Unticking the random start unticks everything random.
    w.psh->setChecked(false);
    EXPECT_FALSE(w.th->isChecked() || w.mvh->isChecked());
    EXPECT_TRUE(w.x[0]->isEnabled() && w.x[1]->isEnabled() && w.boucle->isEnabled());
    // Both random ticks make "Tout au hasard".
    w.psh->setChecked(true);
    w.mvh->setChecked(true);
    EXPECT_TRUE(w.th->isChecked());
    // Unticking either one unticks "Tout au hasard", which unticks the other.
    w.mvh->setChecked(false);
    EXPECT_FALSE(w.th->isChecked() || w.psh->isChecked());
    // Still: the movement is off and its tick cannot come back through "Tout au hasard".
    w.imob->setChecked(true);
    // Accepted this time because the step above cleared the random movement; with it ticked, the
    // box would drop back as it did earlier.
    EXPECT_TRUE(w.imob->isChecked());
    EXPECT_FALSE(w.mvh->isEnabled());
    w.th->setChecked(true);
    EXPECT_FALSE(w.mvh->isChecked());
}

TEST_F(NpcMovement, TheGameViewWritesThePointBeingPicked) {
    frmCpnjmouv& w = Open();
    w.defxy_Click(1);
    EXPECT_EQ(PathPointIndex, 1);
    // A plain move (no button) over cell (5, 7) is enough.
    OnMapEditorMouse(0, 0, 5 * 32 + 31.5f, 7 * 32);
    EXPECT_EQ(Boxes(w), "1,2 5,7 5,6 ");
    OnMapEditorMouse(1, 0, 12 * 32, 30 * 32 + 1);
    EXPECT_EQ(Boxes(w), "1,2 12,30 5,6 ");
    // Off the map: the boxes keep the last cell.
    OnMapEditorMouse(0, 0, -3, 40);
    OnMapEditorMouse(0, 0, 41 * 32, 40);
    EXPECT_EQ(Boxes(w), "1,2 12,30 5,6 ");
    // The map itself is not edited by these presses.
    EXPECT_EQ(WorldMaps[2].Cell(12, 30), MapCell{});

    w.defxy_Click(2);
    OnMapEditorMouse(0, 0, 64, 96);
    w.Save_Click();
    // The second point's pick at (64, 96), cell (2, 3), must leave the first point at the last
    // cell picked for it.
    EXPECT_EQ(Route().Point1X, 12);
    EXPECT_EQ(Route().Point1Y, 30);
    EXPECT_EQ(Route().Point2X, 2);
    EXPECT_EQ(Route().Point2Y, 3);
    // The point chosen last is kept for the next opening.
    Open();
    EXPECT_EQ(PathPointIndex, 2);
}

// Picking a point hides the properties window; saving brings it back as it was left, edits and all.
TEST_F(NpcMovement, SavingAPickedRouteBringsThePropertiesBackWithTheirEdits) {
    frmMapProperties& properties = MapPropertiesWindow();
    properties.InitMPr();
    properties.show();
    properties.txtName->setText("Nouveau nom"); // typed, not saved
    frmCpnjmouv& w = Open();
    w.defxy_Click(0);
    EXPECT_FALSE(properties.isVisible());
    w.Save_Click();
    EXPECT_TRUE(properties.isVisible());
    EXPECT_EQ(FromQString(properties.txtName->text()), "Nouveau nom");
}

TEST_F(NpcMovement, CancelWritesNothingAndEndsPicking) {
    const NpcRoute before = Route();
    frmCpnjmouv& w = Open();
    w.x[0]->setText("9");
    w.th->setChecked(true);
    w.Cancel_Click();
    EXPECT_EQ(Route(), before);
    EXPECT_FALSE(PathPickMode);
    EXPECT_EQ(LoadedNpcMovementEditor(), nullptr);
    // Moves after the editor closed reach no route and no box.
    OnMapEditorMouse(0, 0, 64, 64);
    EXPECT_EQ(Route(), before);
}

TEST_F(NpcMovement, OpeningAnotherSlotLoadsThatSlot) {
    Route(9).StartX = 17;
    frmCpnjmouv& first = Open(4);
    // This text is never saved: opening slot 9 drops it, and slot 4 keeps its 1.
    first.x[0]->setText("3");
    frmCpnjmouv& second = Open(9);
    EXPECT_EQ(FromQString(second.x[0]->text()), "17");
    second.Save_Click();
    EXPECT_EQ(Route(9).StartX, 17);
    EXPECT_EQ(Route(4).StartX, 1);
}

TEST_F(NpcMovement, TheDirectionLabelNamesTheDirectionOnlyForAChosenNpc) {
    frmMapProperties& properties = MapPropertiesWindow();
    WorldMaps[2].Npcs[4] = 0;
    properties.InitMPr();
    frmCpnjmouv& empty = Open(4);
    empty.imob->setChecked(true);
    empty.Direction_Click(2);
    EXPECT_EQ(FromQString(empty.dirok->text()), "Direction : ...");

    // The window's lists count from 0, so entry 3 is slot 4. The map still holds 0 for that slot,
    // which shows that the editor reads the list.
    properties.cmbNpc[3]->setCurrentIndex(1); // chosen, not saved yet
    frmCpnjmouv& chosen = Open(4);
    EXPECT_EQ(chosen.SlotNpcNum, 1);
    chosen.Direction_Click(2);
    EXPECT_EQ(FromQString(chosen.dirok->text()), "Direction : Gauche");
    // Direction 0 must also be named, so it cannot be taken for "no direction".
    chosen.Direction_Click(0);
    EXPECT_EQ(FromQString(chosen.dirok->text()), "Direction : Haut");
}

} // namespace
} // namespace client
