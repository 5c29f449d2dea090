/*
 * Tests the main window by sending it Qt events or by calling its handlers directly, then checking
 * the messages sent, the panel calls and the widgets' state. Time does not really pass: timer
 * handlers are either called by hand or fired by TimerDriver on the fake clock. ControlProbe
 * watches a control's key events to show what ran before the control got them. The shake test is
 * the exception that needs a real exposed window, because it counts paint events.
 */
#include "panels/frmQuorin.h"

#include "core/sound.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "support/fake_sound.h"
#include "support/world_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace client {
namespace {

using Sent = std::vector<std::string>;

// Fires QTimers as the event loop would, on the fake clock, one millisecond at a time.
class TimerDriver {
public:
    TimerDriver(FakeClock& clock, std::vector<std::pair<QTimer*, std::function<void()>>> timers)
        : clock_(clock), timers_(std::move(timers)) {}
    // Timers are examined in the order given, after each single millisecond, so a handler runs
    // with the clock at the exact moment it falls due. A timer found stopped loses its start time
    // and begins a full interval when it is next seen running.
    void Advance(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            clock_.Advance(1);
            for (auto& [timer, tick] : timers_) {
                if (!timer->isActive()) {
                    started_.erase(timer);
                    continue;
                }
                // A timer seen for the first time is taken to have started one millisecond ago, at
                // the beginning of this step. With an interval of 2500 it therefore fires on step
                // 2500, not 2501.
                auto it = started_.try_emplace(timer, clock_.Now() - 1).first;
                if (clock_.Now() - it->second >= static_cast<uint32_t>(timer->interval())) {
                    it->second = clock_.Now();
                    tick();
                }
            }
        }
    }

private:
    FakeClock& clock_;
    std::vector<std::pair<QTimer*, std::function<void()>>> timers_;
    std::map<QTimer*, uint32_t> started_;
};

class MainWindow : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        window = std::make_unique<frmQuorin>();
        SetGamePanels(&panels);
    }
    void TearDown() override {
        // The window goes before the world it was built on is torn down.
        window.reset();
        WorldTest::TearDown();
    }
    std::unique_ptr<frmQuorin> window;
};

// Records the key events a control receives, with what had happened before each.
class ControlProbe : public QObject {
public:
    explicit ControlProbe(std::function<void()> onKey) : onKey_(std::move(onKey)) {}
    // Returning false lets the event travel on to the control, so watching does not change what
    // the test observes.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) onKey_();
        return false;
    }

private:
    std::function<void()> onKey_;
};

TEST_F(MainWindow, KeysReachTheWindowThenTheControlThenTheKeyPress) {
    Me().Access = 1;
    // Starting at 99 makes the later check for 0 prove that the probe ran, since an untouched
    // counter would fail it.
    size_t sentAtControl = 0, panelCallsAtControl = 99;
    ControlProbe probe([&] {
        sentAtControl = sent.messages.size();
        panelCallsAtControl = panels.calls.size();
    });
    window->txtMyTextBox->installEventFilter(&probe);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(window->txtMyTextBox, &escape);
    // Key-down sent the three administration requests before the control saw the key; the key
    // press (hiding the panels) came after it.
    EXPECT_EQ(sentAtControl, 3u);
    EXPECT_EQ(panelCallsAtControl, 0u);
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"hide-panels", "hide-npc-text"}));

    // A locked window hands nothing to the game keys; the control still gets the key.
    sent.messages.clear();
    InputLocked = true;
    sentAtControl = 99;
    QApplication::sendEvent(window->txtMyTextBox, &escape);
    EXPECT_EQ(sentAtControl, 0u);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MainWindow, AutoRepeatReleasesAreNoKeyUps) {
    dir.Write("Config/Touches.ini", "[TOUCHES]\r\nattaque=23\r\n");
    // The last argument marks an automatic repeat. Qt can deliver releases of this kind while a
    // key is still held down, so the window has to ignore them; the second event differs only in
    // that flag.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x", false);
    QApplication::sendEvent(window->picScreen, &repeat);
    EXPECT_FALSE(AttackHeld);
    QApplication::sendEvent(window->picScreen, &release);
    EXPECT_TRUE(AttackHeld); // the attack key's key-up sets its flag; the loop's poll clears it
}

TEST_F(MainWindow, DragMovesOnlyVisibleFloatingWindowsAndReplacesTheEditors) {
    window->move(300, 200);
    PlayerWindow chat("chat"), inventory("FrmInv"), editor("frmMapEditor");
    chat.move(100, 100);
    chat.show();
    inventory.move(400, 400);
    editor.move(0, 0);
    // Grabbing at (10, 10) and moving to (60, 30) shifts by (50, 20). The main window goes from
    // (300, 200) to (350, 220) and the visible chat from (100, 100) to (150, 120), while the
    // hidden inventory stays put.
    window->Picture1_MouseDown(10, 10);
    window->Picture1_MouseMove(60, 30);
    window->Picture1_MouseUp();
    window->Picture1_MouseMove(500, 500); // no drag any more
    EXPECT_EQ(window->pos(), QPoint(350, 220));
    EXPECT_EQ(chat.pos(), QPoint(150, 120));
    EXPECT_EQ(inventory.pos(), QPoint(400, 400));
    // Put against the window's place before the move, hidden or not.
    EXPECT_EQ(editor.pos(), QPoint(300 + window->width(), 200));

    // Any button grabs the background.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), window->Picture1->mapToGlobal(QPointF(10, 10)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window->Picture1, &press);
    EXPECT_EQ(window->DragImg, 10);
    window->Picture1_MouseUp();
}

TEST_F(MainWindow, TheCloseLabelSoundsThenShutsTheClientDown) {
    test::FakeSoundDevice device;
    dir.Write("Config/Account.ini", "[CONFIG]\r\nSound=1\r\n");
    dir.Write("SFX/MENU_Fermer.wav", "RIFF");
    ClearIniCache();
    ASSERT_TRUE(InitSound());
    // Turns the end of the process into a ProcessExit exception, so the test can go on and inspect
    // the state left behind.
    TestExitGuard exits;
    EXPECT_THROW(window->menu_quit_Click(), ProcessExit);
    // Played while the sound was still open; then the sound is closed before the end.
    ASSERT_EQ(device.effects.size(), 1u);
    EXPECT_EQ(device.effects[0].file, "MENU_Fermer.wav");
    EXPECT_FALSE(SoundReady);
    EXPECT_FALSE(device.open);
}

TEST_F(MainWindow, AnswerBoxesSendTheirAnswers) {
    window->lblduo->setText("Alice");
    // The spaces around the name must not reach the server: the answer carries the trimmed text.
    window->lblnameG->setText("  Les Loups ");
    window->PicDUO->show();
    window->Label6_Click();
    window->Label11yes_Click();
    Me().QuestNum = 4;
    InputLocked = true;
    // Accepting sends the quest number, unlocks the input and leaves QuestPending set. Label4
    // below refuses instead, sending 0 and clearing QuestNum.
    window->Label1_Click();
    EXPECT_EQ(sent.Take(), (Sent{"duonon|Alice|$", "addok|Les Loups|$", "DEMAREQUETE|4|$"}));
    EXPECT_FALSE(window->PicDUO->isVisible());
    EXPECT_FALSE(InputLocked);
    EXPECT_TRUE(QuestPending);
    window->Label4_Click();
    EXPECT_EQ(sent.Take(), Sent{"DEMAREQUETE|0|$"});
    EXPECT_EQ(Me().QuestNum, 0);
}

TEST_F(MainWindow, QuestClockCountsEverySecond) {
    QuestTemplates[1].TimeLimit = 2;
    Me().QuestNum = 1;
    QuestClockMinutes = 2;
    QuestClockSeconds = 0;
    window->quetetimersec->start();
    std::vector<std::string> shown;
    int ticks = 0;
    // The limit of 500 ends the loop if the clock never stops itself.
    while (window->quetetimersec->isActive() && ticks < 500) {
        window->quetetimersec_Timer();
        ++ticks;
        shown.push_back(FromQString(window->minute->text() + window->seconde->text()));
    }
    EXPECT_EQ(ticks, 120); // two minutes
    // Each entry is taken after its tick, so shown[n] is 120 - (n + 1) seconds: entry 0 is 119
    // seconds or 01:59, and entry 59 is 60 seconds or 01:00.
    EXPECT_EQ(shown.front(), "01:59");
    EXPECT_EQ(shown[59], "01:00");
    EXPECT_EQ(shown[60], "00:59");
    EXPECT_EQ(sent.Take(), Sent{"quetetimerend|$"});
    EXPECT_EQ(Me().QuestNum, 0);

    // A quest without a time limit stops the clock at once, telling nobody.
    QuestTemplates[2].TimeLimit = 0;
    Me().QuestNum = 2;
    window->quetetimersec->start();
    window->quetetimersec_Timer();
    EXPECT_FALSE(window->quetetimersec->isActive());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Me().QuestDelays[2].Flag, 1);
}

TEST_F(MainWindow, SyncEvery2500msExceptWhileTheMapEditorIsOpen) {
    // The test never starts tmrSync, and the driver fires active timers only, so the timer must
    // already be running once the window is built.
    TimerDriver driver(clock, {{window->tmrSync, [&] { window->tmrSync_Timer(); }}});
    driver.Advance(2499);
    EXPECT_TRUE(sent.messages.empty());
    driver.Advance(1);
    EXPECT_EQ(sent.Take(), Sent{"sync|5|5|$"});
    Me().X = 7;
    driver.Advance(5000);
    EXPECT_EQ(sent.Take(), (Sent{"sync|7|5|$", "sync|7|5|$"}));
    MapEditing = true;
    // Long enough for four intervals, none of which may send.
    driver.Advance(10000);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MainWindow, ShakePaintsEveryPlaceAndEndsAtRest) {
    window->show();
    window->picScreen->show();
    // Paint events reach the view only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    int paints = 0;
    struct PaintCounter : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*n;
            return false;
        }
    } counter;
    counter.n = &paints;
    window->picScreen->installEventFilter(&counter);
    window->quorinmouve_Timer();
    // No event loop runs between the call and this check, so the handler has to paint each place
    // while it runs; updates merely queued for later would not be counted.
    EXPECT_GE(paints, 23);
    EXPECT_EQ(window->picScreen->x(), frmQuorin::kViewLeft);
}

TEST_F(MainWindow, ScreenshotNoticeAndAntiFloodCountdowns) {
    window->Timer2->start();
    window->Timer2_Timer();
    EXPECT_EQ(Me().ScreenshotNotice, -1);
    // The notice holds -1 through the ninth tick; the tenth sets it to 0 and stops the timer.
    for (int i = 2; i <= 9; ++i) window->Timer2_Timer();
    EXPECT_EQ(Me().ScreenshotNotice, -1);
    window->Timer2_Timer();
    EXPECT_EQ(Me().ScreenshotNotice, 0);
    EXPECT_FALSE(window->Timer2->isActive());

    window->Cooldown = 2;
    // One tick more than the countdown needs, to show that it stops at 0 and does not go negative.
    for (int i = 0; i < 3; ++i) window->tmrAntiFlood_Timer();
    EXPECT_EQ(window->Cooldown, 0);
    window->Tmrquizz_Timer();
    EXPECT_FALSE(window->Tmrquizz->isActive());
}

} // namespace
} // namespace client
