// Messages handled from inside a call that runs events: a send or a box lets the socket deliver,
// and a "maxinfo" with more players rebuilds every table meanwhile. The rules that go on after
// such a call must not touch what they held before it; under the sanitizer build a kept reference
// shows as a use of freed memory.
#include "core/effects.h"
#include "core/game_keys.h"
#include "core/movement.h"
#include "core/play_loop.h"
#include "support/nested_messages.h"
#include "support/scripted_dialogs.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace client::test {
namespace {

using Sent = std::vector<std::string>;

class NestedMessagesTest : public WorldTest {};

TEST_F(NestedMessagesTest, ATableRebuiltDuringASendLeavesTheRuleOnItsPath) {
    struct Case {
        const char* what;
        const char* trigger;
        std::function<void()> prepare, run;
        Sent sent; // everything sent, the trigger included
    };
    const Case cases[] = {
        {"held attack reaching its kick", "kickxpzero",
         [] {
             AttackHeld = true;
             Me().HeldCount = 4999, Me().HeldTick = 0, Me().IdleTick = 100000;
         },
         [] { RunIdleRules(100050); }, Sent{"kickxpzero|1|$"}},
        {"idle kick", "kickme",
         [] { Me().IdleCount = 8200, Me().IdleTick = 0, Me().RequestPending = 1; },
         [] { RunIdleRules(100050); }, Sent{"kickme|1|$"}},
        {"a step", "playermove", [] { DirRight = true; }, [] { TryStepPlayer(); }, Sent{"playermove|3|1|$"}},
        {"a key that sends", "fintransformation", [] {}, [] { OnGameKey(1, VkF1, 0); },
         Sent{"fintransformation|$"}},
        {"a projectile at its range end", "000001645",
         [] {
             PlayerProjectile& p = Me().Projectiles[1];
             p.Active = 1, p.ArrowNum = 1, p.StartX = 5, p.StartY = 6, p.Dir = 0; // no range: ends at once
             Me().Projectiles[2] = p;
         },
         // The rebuilt entry flies nothing: the second projectile went with the old table.
         [] { ProcessPlayerProjectiles(1); }, Sent{"000001645|$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table of its own size: the nested "maxinfo" has to move it, as it would in play.
        Characters = Table<CharacterState>();
        SetUp();
        c.prepare();
        NestedMessages nested(c.trigger, TableResizingMaxInfo(40));
        EXPECT_NO_THROW(c.run());
        EXPECT_TRUE(nested.delivered);
        EXPECT_EQ(Characters.size(), 40u);
        EXPECT_EQ(nested.messages, c.sent);
        AttackHeld = DirRight = false;
    }
}

TEST_F(NestedMessagesTest, ATableRebuiltWhileTheCodeBoxIsOpenStillOpensTheDoor) {
    ScriptedDialogs dialogs;
    Me().Dir = 3;
    Cell(6, 5).Attribute = 23;
    Cell(6, 5).String1 = "Sesame";
    dialogs.inputAnswers = {std::string("Sesame")};
    dialogs.whileOpen = [] { DeliverNow(TableResizingMaxInfo(40)); };
    OnGameKeyPress(13);
    EXPECT_EQ(Characters.size(), 40u);
    // The code asked for is the one the door had when the box opened.
    EXPECT_EQ(sent.Take(), Sent{"OUVRIRE|6|5|$"});
    EXPECT_EQ(DoorOpen(6, 5), 1);
}

} // namespace
} // namespace client::test
