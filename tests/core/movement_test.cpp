/*
 * Checks how held direction and attack keys, map clicks and pick-up requests turn into server
 * messages and changes of the local character. Each test sets up the cells, templates and key
 * flags it needs, calls the movement function directly, and compares the messages in sent, the
 * calls recorded in panels and the character's fields. sent.Take() also empties the log, so each
 * comparison covers just what happened since the previous one. The character starts on (5, 5), and
 * time passes only through clock.Advance, so cooldowns can be tested to the millisecond.
 */
#include "core/movement.h"

#include "core/play_loop.h"
#include "panels/frmInfoBulle.h"
#include "platform/text_encoding.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using test::WorldTest;
using Sent = std::vector<std::string>;

using Movement = WorldTest;

// What stands on the target tile. Npc and DecorNpc fill the same map slot and differ only in the
// Decor flag of the template, which is what lets the step through.
enum class Occupant { None, Player, Npc, DecorNpc };

// One step to the right from (5, 5) onto (6, 5), whose cell and neighbours the case sets.
TEST_F(Movement, StepRulesOfTheTargetTile) {
    struct Case {
        const char* what;
        uint8_t attribute;
        // The attribute decides how these are read. With 25, d1 is the level needed: 10 refuses
        // level 5 and admits level 10. With 10, class 1 passes when d2 is 1 and is refused by 7,
        // 8, 9. With 29, facing 3 passes when d2 is 3 and is refused by 0, 1, 2.
        int d1, d2, d3;
        // The facing before the step. An occupied blocked tile sends a turn when this is 1, but
        // nothing when it is already 3.
        uint8_t oldDir;
        Occupant occupant;
        int level, classNum;
        bool doorOpen;
        bool allowed;
        // The exact messages in order. A level tile that admits the player ignores the occupant
        // for the step but still sends a turn first, and a refused class on an occupied tile sends
        // the turn twice, once for each reason.
        Sent sent;
    } cases[] = {
        {"free tile", 0, 0, 0, 0, 1, Occupant::None, 5, 1, false, true, {"playermove|3|1|$"}},
        {"blocked, no turn message", 1, 0, 0, 0, 1, Occupant::None, 5, 1, false, false, {}},
        {"sign", 14, 0, 0, 0, 1, Occupant::None, 5, 1, false, false, {}},
        {"blocked and occupied: turn once", 1, 0, 0, 0, 1, Occupant::Player, 5, 1, false, false, {"playerdir|3|$"}},
        {"blocked, same facing, occupied", 1, 0, 0, 0, 3, Occupant::Player, 5, 1, false, false, {}},
        {"level too low", 25, 10, 2, 0, 1, Occupant::None, 5, 1, false, false, {"playerdir|3|$"}},
        {"level high enough, occupied", 25, 10, 2, 0, 1, Occupant::Player, 10, 1, false, true,
         {"playerdir|3|$", "playermove|3|1|$"}},
        {"class allowed, occupied", 10, 7, 1, 0, 1, Occupant::Player, 5, 1, false, true, {"playermove|3|1|$"}},
        {"class refused", 10, 7, 8, 9, 1, Occupant::None, 5, 1, false, false, {"playerdir|3|$"}},
        {"class refused and occupied: two turns", 10, 7, 8, 9, 1, Occupant::Npc, 5, 1, false, false,
         {"playerdir|3|$", "playerdir|3|$"}},
        {"direction passable skips occupancy", 29, 0, 3, 0, 1, Occupant::Player, 5, 1, false, true,
         {"playermove|3|1|$"}},
        {"direction refused", 29, 0, 1, 2, 1, Occupant::None, 5, 1, false, false, {"playerdir|3|$"}},
        {"closed key door", 5, 0, 0, 0, 1, Occupant::None, 5, 1, false, false, {"playerdir|3|$"}},
        {"open key door", 5, 0, 0, 0, 1, Occupant::None, 5, 1, true, true, {"playermove|3|1|$"}},
        {"closed code door, same facing", 23, 0, 0, 0, 3, Occupant::None, 5, 1, false, false, {}},
        {"closed animated door", 15, 0, 0, 0, 0, Occupant::None, 5, 1, false, false, {"playerdir|3|$"}},
        {"NPC in the way", 0, 0, 0, 0, 1, Occupant::Npc, 5, 1, false, false, {"playerdir|3|$"}},
        {"decor NPC", 0, 0, 0, 0, 1, Occupant::DecorNpc, 5, 1, false, true, {"playermove|3|1|$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp before the body and runs TearDown after it, so both
        // must bear being called twice in a row. Calling them here gives each case a fresh world.
        SetUp();
        MapCell& target = Cell(6, 5);
        target.Attribute = c.attribute;
        target.Data1 = c.d1;
        target.Data2 = c.d2;
        target.Data3 = c.d3;
        target.String1 = "Trop faible";
        DoorOpen(6, 5) = c.doorOpen ? 1 : 0;
        Me().Dir = c.oldDir;
        Me().Level = c.level;
        Me().ClassNum = c.classNum;
        // Written as 0 or 1 in each case, so a decor flag from one case cannot reach the next.
        NpcTemplates[4].Decor = c.occupant == Occupant::DecorNpc ? 1 : 0;
        if (c.occupant == Occupant::Player) PlacePlayer(2, 6, 5);
        if (c.occupant == Occupant::Npc || c.occupant == Occupant::DecorNpc) {
            MapNpcSlots[3].NpcNum = 4;
            MapNpcSlots[3].X = 6;
            MapNpcSlots[3].Y = 5;
        }
        DirRight = true;
        TryStepPlayer();
        EXPECT_EQ(sent.Take(), c.sent);
        // The character turns to the right in each case, even where the step is refused and no
        // turn message goes out.
        EXPECT_EQ(Me().Dir, 3);
        EXPECT_EQ(Me().X, c.allowed ? 6 : 5);
        EXPECT_EQ(Me().MoveKind, c.allowed ? 1 : 0);
        // An allowed step moves the tile coordinate at once and lets the picture catch up: 6 * 32
        // - 32 = 160 is still the pixel column of tile 5.
        EXPECT_EQ(Me().XOffset, c.allowed ? -32 : 0);
        TearDown();
    }
}

TEST_F(Movement, LevelBlockShowsItsFaceAndTextButNeverAFaceWithoutPicture) {
    Cell(6, 5) = MapCell{};
    Cell(6, 5).Attribute = 25;
    Cell(6, 5).Data1 = 50;
    Cell(6, 5).Data2 = 2;
    Cell(6, 5).String1 = "Niveau 50 requis";
    DirRight = true;
    TryStepPlayer();
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"face:2", "text:Niveau 50 requis"}));
    // The refused step started no movement, so the held key can try the same tile again at once.
    // The character already faces right by then, which shows that the text does not depend on a
    // turn.
    panels.calls.clear();
    Cell(6, 5).Data2 = 999; // no such face picture
    TryStepPlayer();
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"text:Niveau 50 requis"}));
}

TEST_F(Movement, LaterDirectionWinsAndRunningIsFaster) {
    // With both flags set only one step is made, to the right; the two are not combined into a
    // diagonal.
    DirUp = DirRight = true;
    RunHeld = true;
    TryStepPlayer();
    // The second number is the kind of movement, 2 for running and 1 for walking.
    EXPECT_EQ(sent.Take(), Sent{"playermove|3|2|$"});
    EXPECT_EQ(Me().Dir, 3);
    EXPECT_EQ(Me().WalkFrame, 2);
    DirUp = DirRight = RunHeld = false;
    int ticks = 0;
    // The limit of 100 turns a movement that never ends into a failed count instead of an endless
    // loop.
    while (Me().MoveKind != 0 && ticks < 100) {
        TryStepPlayer(); // no new step while one runs
        AdvancePlayerOffset(1);
        ++ticks;
    }
    // Running covers the 32 pixels in 8 calls, 4 pixels each; the walk below needs 16 calls of 2
    // pixels.
    EXPECT_EQ(ticks, 8);

    DirLeft = true;
    TryStepPlayer();
    EXPECT_EQ(Me().XOffset, 32);
    EXPECT_EQ(Me().WalkFrame, 0);
    ticks = 0;
    while (Me().MoveKind != 0 && ticks < 100) {
        AdvancePlayerOffset(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(Me().X, 5);
}

TEST_F(Movement, OffsetLeftBeyondAStepIsDropped) {
    // A step never starts more than 32 pixels away. At 2 pixels a call, 40 would take 20 calls to
    // run down; instead the first call clears the offset and ends the movement.
    Me().XOffset = 40;
    Me().MoveKind = 1;
    AdvancePlayerOffset(1);
    EXPECT_EQ(Me().XOffset, 0);
    EXPECT_EQ(Me().MoveKind, 0);
}

TEST_F(Movement, MapEdgeTurnsOrAsksForTheNeighbour) {
    Me().Y = 0;
    DirUp = true;
    TryStepPlayer();
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_EQ(Me().Dir, 0);
    EXPECT_FALSE(AwaitingMap);

    // With a map above, the step becomes a request that carries the direction, 0, and not the
    // neighbour's number. The position stays as it is, and the wait for the map stops a repeated
    // request while the key is still held.
    WorldMaps[1].Up = 2;
    TryStepPlayer();
    EXPECT_EQ(sent.Take(), Sent{"requestnewmap|0|$"});
    EXPECT_TRUE(AwaitingMap);
    EXPECT_TRUE(InputLocked);
    TryStepPlayer();
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_EQ(Me().Y, 0);
}

TEST_F(Movement, WarpTilesAfterTheStep) {
    Cell(5, 6).Attribute = 2;
    DirDown = true;
    TryStepPlayer();
    // The wait begins in the same call that sends the step, so no further step can leave the warp
    // tile before the new map arrives.
    EXPECT_TRUE(AwaitingMap);
    EXPECT_EQ(sent.Take(), Sent{"playermove|1|1|$"});
    EXPECT_EQ(Me().YOffset, -32);

    // The warp above left AwaitingMap set, which would stop the next step, and the character stood
    // on (5, 6). Starting afresh puts it back on (5, 5), below the tile under test.
    SetUp();
    Cell(5, 4).Attribute = 13; // special warp without a question
    DirUp = true;
    TryStepPlayer();
    EXPECT_EQ(sent.Take(), (Sent{"playermove|0|1|$", "warpspec|$"}));
    SetUp();
    Cell(5, 4).Attribute = 13;
    // With a question in String1 the step alone no longer sends warpspec.
    Cell(5, 4).String1 = "Aller au temple ?";
    DirUp = true;
    TryStepPlayer();
    EXPECT_EQ(sent.Take(), Sent{"playermove|0|1|$"});
}

TEST_F(Movement, NothingStepsDuringABigAttackATransformationOrAMapWait) {
    DirRight = true;
    // State 4 is the one a big ki attack sets. Each hindrance is set alone and removed before the
    // next, so each must stop the step by itself.
    Me().AttackState = 4;
    TryStepPlayer();
    Me().AttackState = 0;
    Me().Transforming = 1;
    TryStepPlayer();
    Me().Transforming = 0;
    AwaitingMap = true;
    TryStepPlayer();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Me().X, 5);
}

TEST_F(Movement, AttacksShareOneCooldown) {
    Me().Inventory[1].ItemNum = 3;
    // The second argument is the inventory slot that holds the weapon. Its item's Data3 names the
    // technique, without which the ki cases would send nothing.
    StoreWornWeapon(1, 1);
    ItemTemplates[3].Data3 = 7;
    struct Case {
        bool ki;
        uint32_t wait;
        int starts;
    } cases[] = {{true, 1000, 1}, {true, 1100, 1}, {true, 1101, 2}, {false, 1100, 1}, {false, 1101, 2}};
    // Two presses are made, with the wait after each. Exactly 1100 ms still blocks the second
    // press and 1101 ms lets it through, for ki and melee alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ki ? "ki " : "melee ") + std::to_string(c.wait));
        Me().AttackTick = 0;
        Me().AttackState = 0;
        Me().MeleeOn = 0;
        (c.ki ? KiHeld : AttackHeld) = true;
        int starts = 0;
        for (int press = 0; press < 2; ++press) {
            TryStartAttack();
            starts += static_cast<int>(sent.Take().size());
            // Ends the attack by hand, so that only the cooldown can hold back the second press.
            Me().AttackState = 0; // the animation ended
            Me().MeleeOn = 0;
            clock.Advance(c.wait);
        }
        EXPECT_EQ(starts, c.starts);
        KiHeld = AttackHeld = false;
    }
}

TEST_F(Movement, KiAttackNeedsATechniqueAndABigOneLocksTheSteps) {
    KiHeld = true;
    TryStartAttack();
    EXPECT_TRUE(sent.Take().empty());
    // The literal is split after the last \xE9 because a following "e" would be read as a further
    // hex digit of the escape.
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), "Aucune technique \xE9quip\xE9" "e ! ");

    Me().Inventory[2].ItemNum = 3;
    StoreWornWeapon(1, 2);
    ItemTemplates[3].Data3 = 500; // no such projectile kind: an ordinary ki attack
    TryStartAttack();
    EXPECT_EQ(sent.Take(), Sent{"attack2|$"});
    EXPECT_EQ(Me().AttackState, 3);

    Me().AttackState = 0;
    clock.Advance(1101);
    ItemTemplates[3].Data3 = 7;
    // Data3 is the index into ArrowTemplates, and the Big flag found there changes the attack
    // state from 3 to 4, which then refuses the step.
    ArrowTemplates[7].Big = 1;
    TryStartAttack();
    EXPECT_EQ(Me().AttackState, 4);
    DirRight = true;
    TryStepPlayer();
    EXPECT_EQ(Me().X, 5);
}

// Reading the sign replaces the attack: no message goes out and no melee starts. The face comes
// first, then the texts, with their outer blanks removed.
TEST_F(Movement, MeleeFacingASignReadsIt) {
    Me().Dir = 3;
    Cell(6, 5).Attribute = 14;
    Cell(6, 5).String1 = "  Bienvenue  ";
    Cell(6, 5).String3 = "Au village";
    AttackHeld = true;
    TryStartAttack();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"face:0", "text:Bienvenue", "text:Au village"}));
    EXPECT_EQ(Me().MeleeOn, 0);
}

TEST_F(Movement, ClicksAndPickUps) {
    // Pixels are divided by 32 and cut to whole tiles: 70.4 gives column 2 and 33 gives row 1.
    ClickMapTile(1, 0, 70.4f, 33.0f);
    ClickMapTile(1, 0, 20.0f * 32 + 1, 0); // beyond the last column
    EXPECT_EQ(sent.Take(), Sent{"search|2|1|$"});

    RequestPickUp();
    RequestPickUp(); // within 250 ms
    clock.Advance(251);
    ChatText = "salut";
    RequestPickUp();
    ChatText = "   ";
    RequestPickUp();
    EXPECT_EQ(sent.Take(), (Sent{"mapgetitem|$", "mapgetitem|$"}));
}

} // namespace
} // namespace client
