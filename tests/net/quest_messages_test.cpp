/*
 * Feeds the client's quest messages to Dispatch and checks what they leave in the player's record,
 * the windows, the clock timer and the list of sent messages. The tests put the state they need in
 * place by hand, dispatch, then read the outcome back through Me(), the window accessors and
 * globals such as QuestPending. Table-driven tests run their cases in order on one world, so a
 * case starts from what the case before it left unless it resets that itself. The last test covers
 * malformed input, which has to end in the reception error with the record unchanged.
 */
#include "support/quest_fixture.h"

#include "platform/error.h"
#include "support/nested_messages.h"

#include <functional>

namespace client {
namespace {

using Parts = std::vector<std::string>;

// Builds the trace label of a failing case. A bar follows each field, so {"quetecour", "0"} reads
// "quetecour|0|" and an empty field still shows up.
std::string Join(const Parts& parts) {
    std::string s;
    for (const std::string& p : parts)
        s += p + "|";
    return s;
}

// "playerquete" for quest `quest`: targets 7, 8, 9, reply "12", step s = (s, 10 + s, 20 + s, "3<s>").
Parts PlayerQuete(const std::string& quest) {
    // Six entries come before the steps, so step s starts at index 6 + 4 * (s - 1) and the whole
    // message has 66 entries. The malformed cases further down rely on this layout. The reply
    // carries trailing letters because only its leading number is expected to be kept.
    Parts m = {"playerquete", quest, "7", "8", "9", "12abc"};
    for (int s = 1; s <= 15; ++s)
        for (const std::string& f :
             {std::to_string(s), std::to_string(10 + s), std::to_string(20 + s), "3" + std::to_string(s)})
            m.push_back(f);
    return m;
}

class QuestMessages : public test::QuestWorld {};

TEST_F(QuestMessages, RecordMessages) {
    // `before` moves the state away from the expected result, so that `check` can't pass merely
    // because nothing happened.
    struct Case {
        const char* what;
        std::function<void()> before;
        Parts message;
        std::function<void()> check;
    };
    // The order matters, as the record is not reset between cases: "progress" leaves quest 4
    // current, and later cases overwrite only what they need.
    const Case cases[] = {
        {"quest warp allowed", [] {}, {"quetestp", "1"}, [] { EXPECT_EQ(Me().QuestWarpAllowed, 1); }},
        {"quest warp refused",
         [] { Me().QuestWarpAllowed = 1; },
         {"quetestp", "2"},
         [] { EXPECT_EQ(Me().QuestWarpAllowed, 0); }},
        {"progress", [] {}, PlayerQuete("4"),
         [] {
             const QuestProgress& p = Me().QuestProgress;
             EXPECT_EQ(Me().QuestNum, 4);
             EXPECT_EQ(p.Target1, 7);
             EXPECT_EQ(p.Target2, 8);
             EXPECT_EQ(p.Target3, 9);
             EXPECT_EQ(p.Reply, "12");
             // Steps are numbered from 1. The four values differ within a step and from one step
             // to the next (step 3 gives 3, 13, 23 and "33"), so a shift by one field or one step
             // shows up as a wrong number.
             for (int s = 1; s <= 15; ++s) {
                 EXPECT_EQ(p.Steps[s].StepA, s);
                 EXPECT_EQ(p.Steps[s].StepB, 10 + s);
                 EXPECT_EQ(p.Steps[s].StepC, 20 + s);
                 EXPECT_EQ(p.Steps[s].StepText, "3" + std::to_string(s));
             }
         }},
        {"progress of no quest", [] { Me().QuestNum = 2; }, PlayerQuete("0"),
         [] { EXPECT_EQ(Me().QuestNum, 0); }},
        {"quest ended",
         [] {
             Me().QuestNum = 3;
             Me().QuestWarpAllowed = 1;
             // A value other than 0 gives the message something to clear; the 0 expected
             // afterwards then means the progress was really reset.
             Me().QuestProgress.Steps[2].StepB = 5;
             QuestPending = true;
             Main().tmpsquete->show();
             QuestLogWindow().av->show();
         },
         {"terminequete"},
         [] {
             EXPECT_EQ(Me().QuestNum, 0);
             EXPECT_EQ(Me().QuestProgress.Steps[2].StepB, 0);
             EXPECT_FALSE(QuestPending);
             EXPECT_EQ(Me().QuestWarpAllowed, 0);
             // The slots of QuestDelays stand for different moments: an offer stamps 1, the end of
             // a quest stamps 2 and its fulfilment stamps 3.
             EXPECT_EQ(Me().QuestDelays[2].Flag, 1);
             EXPECT_EQ(Me().QuestDelays[2].Tick, Now());
             // isVisibleTo() asks whether the widget would show if the main window did, so the
             // result doesn't depend on the main window being on screen. isHidden() below looks
             // only at the widget's own state.
             EXPECT_FALSE(Main().tmpsquete->isVisibleTo(&Main()));
             EXPECT_EQ(Caption(QuestLogWindow().av2), "-");
             EXPECT_TRUE(QuestLogWindow().av->isHidden());
             EXPECT_TRUE(QuestLogWindow().av2->isHidden());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        Dispatch(c.message);
        c.check();
    }
    // None of these messages may make the client answer the server.
    EXPECT_TRUE(sent.messages.empty());
}

// The 60 given to DefineQuest is what selects this path. With 0, the same message stores the quest
// number and opens nothing, as the next test shows.
TEST_F(QuestMessages, OfferWithATimeLimitTypesTheDescriptionAndLocksTheKeys) {
    DefineQuest(2, "Les loups", "Chasse $ les loups", 60);
    Me().NpcTextInterval = 0; // left so by an earlier Escape
    Me().NpcTextShown = 4;
    Me().NpcTextTick = 123;
    Dispatch({"quetecour", "2"});
    EXPECT_EQ(Me().QuestNum, 2);
    EXPECT_EQ(Me().QuestDelays[1].Flag, 1);
    EXPECT_EQ(Me().QuestDelays[1].Tick, Now());
    // The "$" is stored as it came; nothing is put in its place at this point.
    EXPECT_EQ(Me().NpcText, "Chasse $ les loups");
    EXPECT_NE(Me().NpcTextTyping, 0);
    // The typewriter goes on from where it stood: tick, interval and position are kept.
    EXPECT_EQ(Me().NpcTextTick, 123);
    EXPECT_EQ(Me().NpcTextInterval, 0);
    EXPECT_EQ(Me().NpcTextShown, 4);
    // The dispatch only prepares the typing. The window is open but its text is still empty, even
    // though the stored position is 4.
    EXPECT_EQ(TypedText(), "");
    EXPECT_TRUE(NpcTextWindow().isVisible());
    EXPECT_TRUE(InputLocked);
    QWidget* offer = Main().PicQueteOuiNon;
    EXPECT_FALSE(offer->isHidden());
    // Both halves are rounded down separately, which fixes the formula for odd widths. On a screen
    // 640 wide, an offer 201 wide must stand at 320 - 100 = 220; (640 - 201) / 2 = 219 would miss
    // by one pixel.
    EXPECT_EQ(offer->x() + offer->width() / 2, Main().picScreen->width() / 2);
    EXPECT_FALSE(QuestPending);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(QuestMessages, OfferWithoutTimeLimitOnlyStoresTheQuest) {
    DefineQuest(3, "Courrier", "Porte la lettre", 0);
    Dispatch({"quetecour", "3"});
    EXPECT_EQ(Me().QuestNum, 3);
    EXPECT_EQ(Me().QuestDelays[1].Flag, 0);
    EXPECT_EQ(Me().NpcTextTyping, 0);
    // The Loaded accessor can answer that there is no window, so nullptr here means the text
    // window was not even created.
    EXPECT_EQ(LoadedNpcTextWindow(), nullptr);
    EXPECT_FALSE(InputLocked);
    EXPECT_TRUE(Main().PicQueteOuiNon->isHidden());
}

TEST_F(QuestMessages, OfferWhileAQuestIsCurrentAsksForTheCurrentOne) {
    DefineQuest(2, "Les loups", "Chasse", 60);
    Me().QuestNum = 2;
    // Quest 99 is far outside the table, where 6 is already refused when no quest is current. It
    // raises no error here because the current quest decides this path.
    Dispatch({"quetecour", "99"}); // whatever the offer names
    // The request carries 2, taken from the player's record, and not the 99 of the offer.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"DEMAREQUETE|2|$"});
    EXPECT_EQ(Me().QuestNum, 2);
    EXPECT_TRUE(Main().tmpsquete->isVisibleTo(&Main()));
    EXPECT_EQ(Me().QuestDelays[1].Flag, 1);
    EXPECT_TRUE(QuestPending);
    EXPECT_EQ(LoadedNpcTextWindow(), nullptr);
}

TEST_F(QuestMessages, ATableRebuiltWhileTheCurrentQuestIsAskedForLeavesTheOfferOnItsPath) {
    // A "maxinfo" with more players arrives inside the send: the player's entry is a new one.
    DefineQuest(2, "Les loups", "Chasse", 60);
    Me().QuestNum = 2;
    // Has to exist before the dispatch, since it delivers its message from within the sending of
    // "DEMAREQUETE".
    test::NestedMessages nested("DEMAREQUETE", test::TableResizingMaxInfo(40));
    Dispatch({"quetecour", "99"});
    EXPECT_TRUE(nested.delivered);
    EXPECT_EQ(nested.messages, std::vector<std::string>{"DEMAREQUETE|2|$"});
    // Proves that the table really was rebuilt. Without that, the checks below would say nothing
    // about a reference to the player's entry being held across the send.
    ASSERT_EQ(Characters.size(), 40u);
    EXPECT_EQ(Me().QuestDelays[1].Flag, 1); // stamped on the entry as it stands after the send
    EXPECT_TRUE(QuestPending);
}

TEST_F(QuestMessages, ClockStartsWithMinutesAndSeconds) {
    struct Case {
        const char* seconds;
        const char* minute;
        const char* seconde;
        int32_t m, s;
    };
    // Minutes are the whole division by 60 and seconds the remainder: 125 gives 2 and 5, shown as
    // "02:" and "05". There is no hour part, so 3725 gives 62 minutes and 5 seconds.
    const Case cases[] = {
        {"125", "02:", "05", 2, 5},
        {"600", "10:", "00", 10, 0},
        {"59", "00:", "59", 0, 59},
        {"3725", "62:", "05", 62, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The previous case left the timer running; stopping it makes the isActive() check below
        // depend on this message alone.
        Main().quetetimersec->stop();
        Dispatch({"tempsquete", c.seconds});
        EXPECT_EQ(QuestClockMinutes, c.m);
        EXPECT_EQ(QuestClockSeconds, c.s);
        EXPECT_EQ(Caption(Main().minute), c.minute);
        EXPECT_EQ(Caption(Main().seconde), c.seconde);
        EXPECT_TRUE(Main().quetetimersec->isActive());
        EXPECT_EQ(Main().quetetimersec->interval(), 1000);
        EXPECT_TRUE(Main().tmpsquete->isVisibleTo(&Main()));
    }
    // Undoes what the last case started, otherwise the checks for a stopped timer and a hidden
    // clock would fail on leftovers.
    Main().quetetimersec->stop();
    Main().tmpsquete->hide();
    // Zero, negative values and text without a number start no clock, and they are no error
    // either. A number too big for 32 bits is one, as the last test shows.
    for (const char* nothing : {"0", "-30", "abc", ""}) {
        Dispatch({"tempsquete", nothing});
        EXPECT_FALSE(Main().quetetimersec->isActive()) << nothing;
        EXPECT_FALSE(Main().tmpsquete->isVisibleTo(&Main())) << nothing;
    }
}

TEST_F(QuestMessages, QuestListFillsTheLogAndShowsTheCounter) {
    DefineQuest(1, "Les loups", "");
    DefineQuest(4, "Courrier", "");
    // The count comes first, then that many quest numbers. The rows keep the order of the message,
    // so quest 4 stands above quest 1.
    Dispatch({"listequete", "2", "4", "1"});
    EXPECT_EQ(Me().QuestCount, 2);
    QListWidget* list = QuestLogWindow().List1;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(FromQString(list->item(0)->text()), QuestTemplates[4].Name); // 40 characters, not trimmed
    EXPECT_EQ(FromQString(list->item(1)->text()), QuestTemplates[1].Name);
    QueteIcone* counter = LoadedQuestCounterWindow();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(counter->Alpha(), 240);
    EXPECT_EQ(counter->parentWidget(), LoadedPlayerHudWindow());

    // Hidden by hand to show that an empty list doesn't bring the counter back.
    counter->hide();
    Dispatch({"listequete", "0"});
    EXPECT_EQ(Me().QuestCount, 0);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(counter->isVisible());
}

TEST_F(QuestMessages, KillsCountUpAgainstTheStepTotal) {
    DefineQuest(2, "Les loups", "", 60);
    // The total is the sum of StepB over the steps, here 4 + 3 = 7. Using the first and the last
    // step catches a sum that misses either end.
    QuestTemplates[2].Steps[1].StepB = 4;
    QuestTemplates[2].Steps[15].StepB = 3;
    Me().QuestNum = 2;
    Dispatch({"tuerquete"}); // the counter starts from its designer text "-"
    EXPECT_EQ(Caption(QuestLogWindow().av2), "1");
    // Ending the quest puts "-" back in the counter and clears the quest number, which is why the
    // number is set again before counting restarts at 1.
    Dispatch({"terminequete"});
    Me().QuestNum = 2;
    std::vector<std::string> counted;
    for (int i = 0; i < 3; ++i) {
        Dispatch({"tuerquete"});
        counted.push_back(Caption(QuestLogWindow().av2));
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Caption(QuestLogWindow().av), "/7");
    EXPECT_FALSE(QuestLogWindow().av->isHidden());
    EXPECT_FALSE(QuestLogWindow().av2->isHidden());

    Me().QuestNum = 0; // no quest: nothing counts
    Dispatch({"tuerquete"});
    EXPECT_EQ(Caption(QuestLogWindow().av2), "3");
}

TEST_F(QuestMessages, QuestFulfilledStopsTheClockAndHidesTheLog) {
    // Both messages must have the same effects, except that "finquete" also opens the text window.
    // "quetevalide" goes first because a window left open by the other would break its check.
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "finquete" : "quetevalide");
        Dispatch({"tempsquete", "90"});
        QuestLogWindow().show();
        QuestLogWindow().av->show();
        QuestLogWindow().av2->show();
        // Moves the time on, so that a stamp from the previous round can't pass for a new one.
        clock->Advance(10);
        if (closing)
            Dispatch({"finquete", "Bravo $ !"});
        else
            Dispatch({"quetevalide"});
        EXPECT_FALSE(Main().quetetimersec->isActive());
        EXPECT_FALSE(Main().tmpsquete->isVisibleTo(&Main()));
        EXPECT_FALSE(QuestLogWindow().isVisible());
        EXPECT_TRUE(QuestLogWindow().av->isHidden());
        EXPECT_TRUE(QuestLogWindow().av2->isHidden());
        EXPECT_EQ(Me().QuestDelays[3].Flag, 1);
        EXPECT_EQ(Me().QuestDelays[3].Tick, Now());
        EXPECT_EQ(NpcTextWindowVisible(), closing);
        EXPECT_EQ(Me().NpcTextTyping != 0, closing);
    }
    EXPECT_EQ(Me().NpcText, "Bravo $ !");
}

TEST_F(QuestMessages, SpeechIsTypedAndRefusalsShowAtOnce) {
    QuestLogWindow().show();
    Dispatch({"qmsg", "Bonjour"});
    EXPECT_TRUE(NpcTextWindowVisible());
    EXPECT_FALSE(QuestLogWindow().isVisible());
    EXPECT_EQ(Me().NpcText, "Bonjour");
    EXPECT_NE(Me().NpcTextTyping, 0);
    // Speech starts the typing from the present tick, whereas an offer keeps the old one.
    EXPECT_EQ(Me().NpcTextTick, Now());
    EXPECT_EQ(TypedText(), "");

    // "qmsg" left the typing on; it is cleared so that the 0 expected below shows that "notgo"
    // starts none.
    Me().NpcTextTyping = 0;
    QuestLogWindow().show();
    Dispatch({"notgo", "Tu ne passeras pas", "2"});
    EXPECT_EQ(TypedText(), "Tu ne passeras pas");
    EXPECT_EQ(Me().NpcTextTyping, 0);
    EXPECT_FALSE(QuestLogWindow().isVisible());
    // The last field of "notgo" picks the face. One pixel is enough to tell faces apart when each
    // has a colour of its own.
    EXPECT_EQ(NpcTextWindow().picfaces->Picture().pixel(10, 10), FaceColour(2));
}

TEST_F(QuestMessages, PicNpcShowsTheFaceInTheRealTextWindow) {
    Dispatch({"picnpc", "3"});
    EXPECT_EQ(NpcTextWindow().picfaces->Picture().pixel(10, 10), FaceColour(3));
    Dispatch({"picnpc", "1"});
    EXPECT_EQ(NpcTextWindow().picfaces->Picture().pixel(10, 10), FaceColour(1));
}

TEST_F(QuestMessages, HostileFieldsTakeTheReceptionErrorPath) {
    DefineQuest(2, "Les loups", "", 60);
    struct Case {
        Parts message;
        int error;
        // Only the "tuerquete" case sets this. That message has no fields, so the bad index has to
        // come from the player's record.
        int32_t currentQuest = 0;
    };
    Parts shortProgress = PlayerQuete("2");
    // Leaves out the text of step 15, the very last field, so the error comes after all the other
    // fields could have been read.
    shortProgress.pop_back();
    Parts badStep = PlayerQuete("2");
    // Index 35 is the second field of step 8: six leading entries, seven whole steps, then one
    // more. The value doesn't fit in 32 bits.
    badStep[6 + 4 * 7 + 1] = "99999999999";
    const Case cases[] = {
        {{"quetecour", "0"}, ErrIndexOutOfRange},
        {{"quetecour", "6"}, ErrIndexOutOfRange},
        {{"quetecour", "-1"}, ErrIndexOutOfRange},
        {{"quetecour"}, ErrIndexOutOfRange},
        {{"listequete", "2", "2"}, ErrIndexOutOfRange},
        {{"listequete", "1", "9"}, ErrIndexOutOfRange},
        {{"listequete", "1", "0"}, ErrIndexOutOfRange},
        {{"listequete", "2000000000", "2"}, ErrIndexOutOfRange},
        {{"listequete", "99999999999"}, ErrOverflow},
        {PlayerQuete("6"), ErrIndexOutOfRange},
        {PlayerQuete("-2"), ErrIndexOutOfRange},
        {shortProgress, ErrIndexOutOfRange},
        {badStep, ErrOverflow},
        {{"tuerquete"}, ErrIndexOutOfRange, 6},
        {{"notgo", "Non", "4"}, ErrIndexOutOfRange},
        {{"notgo", "Non", "-1"}, ErrIndexOutOfRange},
        {{"notgo", "Non"}, ErrIndexOutOfRange},
        {{"qmsg"}, ErrIndexOutOfRange},
        {{"finquete"}, ErrIndexOutOfRange},
        {{"tempsquete", "99999999999"}, ErrOverflow},
        {{"quetestp"}, ErrIndexOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Join(c.message));
        Me().QuestNum = c.currentQuest;
        // A marker value: a refused "listequete" must leave it at 1.
        Me().QuestCount = 1;
        dialogs.shown.clear();
        EXPECT_THROW(Dispatch(c.message), ProcessExit);
        ASSERT_FALSE(dialogs.shown.empty());
        // The space after the number keeps a short one from matching the start of a longer one, as
        // 9 would match 94.
        const std::string number = "erreur : " + std::to_string(c.error) + " ";
        EXPECT_NE(dialogs.shown.back().text.find(number), std::string::npos) << dialogs.shown.back().text;
        // The failure outlasts the exception, so it is cleared before the next case dispatches.
        ClearReceptionFailure();
        // Nothing of the refused message was kept.
        EXPECT_EQ(Me().QuestNum, c.currentQuest);
        EXPECT_EQ(Me().QuestCount, 1);
        // A progress message carries 7 for this target, so even a partly stored one would show
        // here.
        EXPECT_EQ(Me().QuestProgress.Target1, 0);
    }
    EXPECT_TRUE(sent.messages.empty());
}

} // namespace
} // namespace client
