/*
 * Drives the NPC typewriter text and the quest log windows through their handlers, then reads back
 * what the widgets show, which messages were captured and which sounds were played. The typing
 * tests move a controlled clock and take one reveal step at a time, while the log tests call click
 * handlers or send mouse events. Taking the sounds or the messages empties their record, so a
 * check covers what happened since the previous taking, and moving one changes what the next one
 * sees.
 */
#include "support/quest_fixture.h"

#include "panels/npc_text.h"
#include "sample_folder.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace client {
namespace {

// Delivers the event straight to `w` and returns once it is handled, without an event loop. Qt
// reports the held buttons as they are after the event, so a release names the left button as its
// cause but holds none.
void Mouse(QWidget* w, QEvent::Type type, QPoint at = {2, 2}) {
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Sends both halves of a click, so a widget that acted on the press and again on the release would
// be caught acting twice.
void Click(QWidget* w) {
    Mouse(w, QEvent::MouseButtonPress);
    Mouse(w, QEvent::MouseButtonRelease);
}

class NpcTyping : public test::QuestWorld {
protected:
    // Advances the clock by `ms`, takes one typewriter step, and says what the box shows.
    std::string StepAfter(uint32_t ms) {
        // The clock moves before the step, so `ms` has already passed when the reveal compares its
        // interval.
        clock->Advance(ms);
        RevealNpcText();
        return TypedText();
    }
};

TEST_F(NpcTyping, OneCharacterPerIntervalAtMost) {
    // The spaces around the text take no step of their own: the first character shown is the O and
    // the last is the i.
    StartNpcTyping("  Oui ");
    EXPECT_EQ(StepAfter(40), ""); // not yet: the tick must pass last + 40
    EXPECT_EQ(StepAfter(1), "O");
    EXPECT_EQ(StepAfter(0), "O"); // one character per interval, however often the loop passes
    // The interval counts from the last reveal, 41 ms in. At 81 ms exactly 40 have passed, which
    // is too soon; at 82 the u comes.
    EXPECT_EQ(StepAfter(40), "O");
    EXPECT_EQ(StepAfter(1), "Ou");
    EXPECT_EQ(StepAfter(500), "Oui"); // a late pass still reveals one character only
    // The whole text is on show, yet the flag stays up until one more step finds nothing left to
    // type.
    EXPECT_NE(Me().NpcTextTyping, 0);
    EXPECT_EQ(StepAfter(41), "Oui"); // one step after the last character the typing ends
    EXPECT_EQ(Me().NpcTextTyping, 0);
    EXPECT_EQ(Me().NpcTextShown, 0);
    EXPECT_EQ(StepAfter(1000), "Oui");
}

TEST_F(NpcTyping, EscapeRateRevealsOneCharacterPerPass) {
    StartNpcTyping("abc");
    // With interval and last tick both 0, a pass 12 ms later is always due: three passes give the
    // letters and the fourth ends the typing.
    Me().NpcTextInterval = 0;
    Me().NpcTextTick = 0;
    std::vector<std::string> passes;
    for (int i = 0; i < 4; ++i)
        passes.push_back(StepAfter(12)); // a loop pass lasts 12 ms at least
    EXPECT_EQ(passes, (std::vector<std::string>{"a", "ab", "abc", "abc"}));
    EXPECT_EQ(Me().NpcTextTyping, 0);
}

TEST_F(NpcTyping, FirstMarkBecomesTheNameAndTheRestShowsAtOnce) {
    // Three steps type V, a and the space. The fourth meets the first $, puts Zora there and shows
    // the remainder in the same step, so the second $ stays and no closing step is needed.
    StartNpcTyping("Va $, puis $ encore");
    for (int i = 0; i < 3; ++i)
        StepAfter(41);
    EXPECT_EQ(TypedText(), "Va ");
    EXPECT_EQ(StepAfter(41), "Va Zora, puis $ encore");
    EXPECT_EQ(Me().NpcTextTyping, 0);
    EXPECT_EQ(Me().NpcTextShown, 0);
}

class QuestLog : public test::QuestWorld {};

TEST_F(QuestLog, EntryShowsFaceNameAndTextWithTheLastMarkReplaced) {
    // Here the last $ takes the name and the first stays, the reverse of the typed text. The final
    // argument is the face, checked through the colour of one pixel.
    DefineQuest(2, "Les loups", "Salut $, voici $ et la fin", 60, 3);
    ShowQuestEntry(2);
    FrmQuetes& log = QuestLogWindow();
    EXPECT_EQ(Caption(log.lblquete), QuestTemplates[2].Name); // as stored, 40 characters
    EXPECT_EQ(FromQString(log.quetetxt->toPlainText()), "Salut $, voici Zora et la fin");
    EXPECT_EQ(log.picfaces->Picture().pixel(5, 5), FaceColour(3));
}

TEST_F(QuestLog, OpeningTogglesAndAsksForTheList) {
    // No quest is current yet, so the log opens on its placeholder with face 0 and without
    // lblencours.
    OpenQuestLog();
    FrmQuetes& log = QuestLogWindow();
    EXPECT_TRUE(log.isVisible());
    // \xEA is ê as a single byte, the form in which window texts come back to the tests.
    EXPECT_EQ(Caption(log.lblquete), "Aucune Qu\xEAte en cours.");
    EXPECT_EQ(FromQString(log.quetetxt->toPlainText()), "Aucune Qu\xEAte en cours.");
    EXPECT_EQ(log.picfaces->Picture().pixel(5, 5), FaceColour(0));
    EXPECT_TRUE(log.lblencours->isHidden());
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"listequete|$"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MENU_Valider.wav"});

    // The second call closes the log, and closing asks the server for nothing.
    OpenQuestLog();
    EXPECT_FALSE(log.isVisible());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MENU_Fermer.wav"});

    DefineQuest(4, "Courrier", "Porte la lettre", 0, 1);
    // With a current quest, the next opening shows its name and face in place of the placeholder.
    Me().QuestNum = 4;
    OpenQuestLog();
    EXPECT_EQ(Caption(log.lblquete), QuestTemplates[4].Name);
    EXPECT_EQ(log.picfaces->Picture().pixel(5, 5), FaceColour(1));
}

TEST_F(QuestLog, CounterOpensTheLogOncePerClick) {
    Dispatch({"listequete", "0"});
    QueteIcone& counter = QuestCounterWindow();
    counter.show();
    // The press and the release together must toggle once; a second toggle would leave the log
    // closed.
    Click(counter.lblnum);
    EXPECT_TRUE(QuestLogWindow().isVisible());
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"listequete|$"});
    // A press alone is enough, and the window's own surface answers like its label.
    Mouse(&counter, QEvent::MouseButtonPress, {0, 0});
    EXPECT_FALSE(QuestLogWindow().isVisible());
}

TEST_F(QuestLog, ListClickShowsTheNamedQuest) {
    DefineQuest(1, "Les loups", "Premier");
    // Quests 3 and 5 share a name and the list holds names only, so the click has to settle on one
    // of them.
    DefineQuest(3, "Courrier", "Lettre $");
    DefineQuest(5, "Courrier", "Dernier du nom");
    DefineQuest(2, "Actuelle", "En cours");
    FrmQuetes& log = QuestLogWindow();
    log.List1->addItem(ToQString(QuestTemplates[3].Name));
    log.List1->addItem("");
    log.List1->addItem("Inconnue");

    log.List1_Click(1); // an empty entry
    log.List1_Click(2); // no quest of that name
    EXPECT_EQ(Caption(log.lblquete), "Aucune Qu\xEAte en cours.");
    EXPECT_TRUE(Sounds().empty());

    // Quest 2 is current while another is looked at, which brings up lblencours as the way back.
    Me().QuestNum = 2;
    log.List1_Click(0);
    EXPECT_EQ(FromQString(log.quetetxt->toPlainText()), "Dernier du nom"); // the last quest of that name
    EXPECT_FALSE(log.lblencours->isHidden());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MENU_Valider.wav"});

    log.lblencours_Click();
    EXPECT_EQ(FromQString(log.quetetxt->toPlainText()), "En cours");
    EXPECT_TRUE(log.lblencours->isHidden());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MENU_Fermer.wav"});
}

TEST_F(QuestLog, AbandonEndsTheQuestAtOnceAndTellsTheServer) {
    FrmQuetes& log = QuestLogWindow();
    // Without a current quest the abandon sends nothing and explains itself in the bubble.
    log.artquete_Click();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()),
              "Impossible, tu n'as pas de qu\xEAte en cours.");

    DefineQuest(2, "Les loups", "", 60);
    Me().QuestNum = 2;
    // Puts up what the abandon has to take down: the pending flag, the log, its `av` and the main
    // window's tmpsquete.
    QuestPending = true;
    log.show();
    log.av->show();
    Main().tmpsquete->show();
    // Drops the sounds made so far, leaving only the abandon's own for the last check.
    Sounds();
    log.artquete_Click();
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{"quetetimerend|$", "DEMAREQUETE|0|$"}));
    EXPECT_EQ(Me().QuestNum, 0);
    EXPECT_FALSE(QuestPending);
    // The quest's delay starts at the abandon itself: the clock does not move during the click, so
    // the tick equals Now().
    EXPECT_EQ(Me().QuestDelays[2].Flag, 1);
    EXPECT_EQ(Me().QuestDelays[2].Tick, Now());
    EXPECT_TRUE(Main().tmpsquete->isHidden());
    EXPECT_TRUE(log.av->isHidden());
    EXPECT_FALSE(log.isVisible());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MENU_Fermer.wav"});
}

TEST_F(QuestLog, TextWindowSitsAboveTheMainWindowsBottomCentre) {
    FrmQuetes& log = QuestLogWindow();
    log.show();
    ShowTextWindow(LocalSlot, "Une pancarte");
    FrmtxtQ& w = NpcTextWindow();
    frmQuorin& main = Main();
    EXPECT_TRUE(w.isVisible());
    // The sum is made in twips and converted once; converting each term alone could round to
    // another pixel.
    EXPECT_EQ(w.y(), TwipsToPixels(main.TopTwips() + main.HeightTwips() - w.HeightTwips() - 1000));
    EXPECT_EQ(w.x(), TwipsToPixels(main.LeftTwips() + main.WidthTwips() / 2 - w.WidthTwips() / 2));
    EXPECT_EQ(w.parentWidget(), &main);
    EXPECT_EQ(TypedText(), "Une pancarte");
    EXPECT_FALSE(log.isVisible());

    Sounds();
    w.Label18522_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MENU_Fermer.wav"});
}

TEST_F(QuestLog, SampleSkinsFitTheirWindows) {
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    // A cached skin or a log window already built would keep the sample files just written from
    // being read.
    ClearSkinCache();
    UnloadQuestLogWindow();
    EXPECT_EQ(QuestLogWindow().Skin().size(), QuestLogWindow().size());
    EXPECT_EQ(NpcTextWindow().txtQ->pixmap().size(), NpcTextWindow().size());
    ShowQuestCounter();
    EXPECT_EQ(QuestCounterWindow().Skin().size(), QuestCounterWindow().size());
    // Keeps the sample skins from reaching a later test.
    ClearSkinCache();
}

} // namespace
} // namespace client
