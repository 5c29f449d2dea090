/*
 * Exercises the animated picture control and the file format of its saved properties, mostly on a
 * simulated clock. The fixture gives the control a timer factory from FakeTimers; Advance then
 * moves the clock, fires the timers that fall due, and the resulting FrameChanged signals are
 * recorded with their time. The pictures are GIF bytes built in memory by WriteGif. Remote loading
 * is the exception: it runs on real sockets and the real event loop, against a small local server.
 */
#include "screens/ucAniGIF.h"
#include "screens/gif_writer.h"

#include "platform/clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <climits>

namespace client {
namespace {

using test::SolidFrame;
using test::TestFrame;
using test::TestGif;
using test::WriteGif;

// Control timers that fire when a test advances the fake clock past their due time.
class FakeTimers {
public:
    explicit FakeTimers(FakeClock& clock) : clock_(clock) {}

    // The factory keeps `this` and each timer keeps a reference to the queue, so FakeTimers must
    // outlive both the factory and the control that uses it.
    ControlTimerFactory Factory() {
        return [this](std::function<void()> expired) { return std::make_unique<Timer>(*this, std::move(expired)); };
    }

    // Moves the clock on by `ms`, firing every timer that falls due on the way, in due order.
    void Advance(uint32_t ms) {
        const uint32_t target = clock_.Now() + ms;
        // The earliest due timer is looked up again in each round, because a callback may start,
        // stop, create or destroy timers. A timer restarted within the span fires again in the
        // same call: with 50 ms steps, Advance(150) from 1000 fires at 1050, 1100 and 1150.
        while (true) {
            Timer* next = nullptr;
            for (Timer* t : timers_)
                if (t->active && t->due <= target && (!next || t->due < next->due)) next = t;
            if (!next) break;
            // The clock stands at the due time during the callback, so a restarted timer counts
            // from there and not from the end of the whole advance.
            clock_.Set(next->due);
            // Cleared before the callback, which may start this same timer again; clearing it
            // afterwards would cancel that restart.
            next->active = false;
            next->expired();
        }
        // Covers the rest of the span after the last timer, or all of it when none was due.
        clock_.Set(target);
    }

private:
    // Adds itself to the queue when built and removes itself when destroyed. The queue holds plain
    // pointers and owns none of them; the control owns its timers.
    struct Timer final : ControlTimer {
        Timer(FakeTimers& q, std::function<void()> f) : queue(q), expired(std::move(f)) { queue.timers_.push_back(this); }
        ~Timer() override { std::erase(queue.timers_, this); }
        // Starting a timer that is already running only moves its due time, so it still fires
        // once.
        void Start(uint32_t ms) override {
            active = true;
            due = queue.clock_.Now() + ms;
        }
        void Stop() override { active = false; }
        bool IsActive() const override { return active; }
        FakeTimers& queue;
        std::function<void()> expired;
        bool active = false;
        uint32_t due = 0;
    };
    FakeClock& clock_;
    std::vector<Timer*> timers_;
};

// One FrameChanged signal as it arrived, with the fake time in `at`. The defaulted comparison lets
// a test check order, flags and exact times by comparing whole lists.
struct Change {
    int32_t frame;
    bool running;
    uint32_t at;
    bool operator==(const Change&) const = default;
};

class AniGifTest : public ::testing::Test {
protected:
    AniGifTest() : control(nullptr, timers.Factory()) {
        // The signal passes `running` by reference; the recorder only copies it and so leaves the
        // control's decision alone.
        QObject::connect(&control, &ucAniGIF::FrameChanged,
                         [this](int32_t frame, bool& running) { changes.push_back({frame, running, clock.Now()}); });
        QObject::connect(&control, &ucAniGIF::LoopsEnded, [this] { ++loopsEnded; });
    }

    // Three full frames of 10 ms each, 20 x 10.
    static TestGif ThreeFrames(int delay = 1) {
        TestGif gif;
        for (uint8_t i = 1; i <= 3; ++i) {
            // The loop number is also the colour index, so frames 1, 2 and 3 are white, red and
            // green and a single pixel tells them apart.
            TestFrame f = SolidFrame(0, 0, 20, 10, i);
            f.delay = delay;
            gif.frames.push_back(f);
        }
        return gif;
    }

    std::vector<int32_t> Frames() const {
        std::vector<int32_t> out;
        for (const Change& c : changes) out.push_back(c.frame);
        return out;
    }

    // The order of these members matters: `timers` refers to `clock`, and `control` is built from
    // timers.Factory(). Members are destroyed in reverse, so the control's timers can still remove
    // themselves from a living queue.
    FakeClock clock{1000};
    FakeTimers timers{clock};
    ucAniGIF control;
    std::vector<Change> changes;
    int loopsEnded = 0;
};

TEST_F(AniGifTest, FrameTimerWaitsSteppedDelayElseTheLongerOfFrameDelayAndMinimum) {
    // A stepped delay above 0 overrides the rest, as 200 does in the third case. Otherwise the
    // wait is the larger of the frame's delay and the minimum: 1 hundredth is 10 ms and is raised
    // to 50, while 8 hundredths are 80 ms and stay.
    struct Case {
        int frameDelay; // hundredths
        int32_t minFrameDelay, steppedDelay;
        uint32_t interval;
    } cases[] = {{1, 50, 0, 50}, {1, 10, 0, 10}, {1, 50, 200, 200}, {8, 50, 0, 80}};
    for (const Case& c : cases) {
        // With 0 the animation starts during the load, without the deferred start, so the first
        // interval counts exactly from `start`.
        control.SetDelayAnimation(0);
        control.SetMinFrameDelay(c.minFrameDelay);
        control.SetSteppedDelay(c.steppedDelay);
        changes.clear();
        const uint32_t start = clock.Now();
        ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames(c.frameDelay))));
        EXPECT_EQ(control.Action(), 1);
        timers.Advance(c.interval * 3);
        const std::vector<Change> expected = {{2, true, start + c.interval},
                                              {3, true, start + 2 * c.interval},
                                              {1, true, start + 3 * c.interval}};
        EXPECT_EQ(changes, expected) << c.interval;
    }
}

TEST_F(AniGifTest, DeferredDecodingShowsFrameOneAndStartsTwentyMillisecondsLater) {
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    EXPECT_EQ(control.CurrentFrame(), 1);
    EXPECT_FALSE(control.Animation().RemainingDecoded());
    EXPECT_EQ(control.Action(), 0);
    // Until this timer fires only frame 1 is ready; the remaining frames are decoded here, and
    // only then does play begin.
    timers.Advance(20);
    EXPECT_TRUE(control.Animation().RemainingDecoded());
    EXPECT_EQ(control.Action(), 1);
    timers.Advance(50);
    // Loaded at 1000 and started at 1020, it reaches frame 2 at 1070: the default minimum of 50 ms
    // outweighs the frame's own 10.
    EXPECT_EQ(changes, (std::vector<Change>{{2, true, 1070}}));

    // With the bit of value 2 the animation waits on frame 1 and says so.
    changes.clear();
    control.SetDelayAnimation(2);
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    timers.Advance(500);
    EXPECT_EQ(Frames(), (std::vector<int32_t>{1}));
    EXPECT_FALSE(changes[0].running);
    EXPECT_EQ(control.Action(), 0);
}

TEST_F(AniGifTest, LoopsRunOutOnTheLastFrame) {
    control.SetDelayAnimation(0);
    TestGif gif = ThreeFrames();
    gif.loops = 2;
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(gif)));
    EXPECT_EQ(control.Loops(), 2);
    // Far longer than the six steps of 50 ms need, so any step after the end would show up in the
    // list.
    timers.Advance(1000);
    // Shown: 1 (loaded), 2, 3, 1, 2, 3; the last step stays on 3 and ends the loops.
    EXPECT_EQ(Frames(), (std::vector<int32_t>{2, 3, 1, 2, 3, 3}));
    EXPECT_EQ(loopsEnded, 1);
    EXPECT_EQ(control.Action(), 0);
    EXPECT_EQ(control.CurrentFrame(), 3);
    // Once the loops have run out the count reads 2 again, not 0.
    EXPECT_EQ(control.LoopsRemaining(), 2);
}

TEST_F(AniGifTest, LoopCountsFitWhateverTheFileSays) {
    EXPECT_EQ(control.LoopsRemaining(), 0); // empty
    control.SetDelayAnimation(0);
    TestGif gif = ThreeFrames();
    // Above the largest signed 16-bit number: a count from the file is kept whole, whereas
    // SetLoops below limits the same number to 32767.
    gif.loops = 40000;
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(gif)));
    EXPECT_EQ(control.Loops(), 40000);
    EXPECT_EQ(control.LoopsRemaining(), 40000);
    control.SetLoops(40000);
    EXPECT_EQ(control.Loops(), 32767);
    // The sign is dropped, so -5 counts as 5 loops.
    control.SetLoops(-5);
    EXPECT_EQ(control.Loops(), 5);
    EXPECT_EQ(control.LoopsRemaining(), 5);
    control.SetLoops(0);
    // Endless play has no real remainder and reports the largest 32-bit number instead.
    EXPECT_EQ(control.LoopsRemaining(), INT32_MAX);
}

// The values given to SetAction: 0 stops and returns to frame 1, 1 plays, 2 pauses on the current
// frame, 3 moves on by one frame and stays paused, 4 goes back to frame 1 and plays.
TEST_F(AniGifTest, ActionsStopPlayPauseStepAndRestart) {
    control.SetDelayAnimation(0);
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    timers.Advance(50); // on frame 2
    changes.clear();

    control.SetAction(2);
    EXPECT_EQ(control.Action(), 2);
    timers.Advance(500);
    EXPECT_TRUE(changes.empty());

    control.SetAction(3);
    // From frame 2 the first step shows 3 and the second wraps to 1.
    control.SetAction(3); // past the last frame: frame 1
    EXPECT_EQ(Frames(), (std::vector<int32_t>{3, 1}));
    EXPECT_FALSE(changes.back().running);
    EXPECT_EQ(control.Action(), 2);

    control.SetAction(3);
    control.SetAction(1); // paused: goes on from frame 2
    // Cleared after the step and the play, so only frames reached by the timer are left to
    // compare.
    changes.clear();
    timers.Advance(50);
    EXPECT_EQ(Frames(), (std::vector<int32_t>{3}));

    changes.clear();
    control.SetAction(0);
    EXPECT_EQ(control.Action(), 0);
    EXPECT_EQ(control.CurrentFrame(), 1);
    timers.Advance(500);
    // The expected time is taken from the entry itself, so only the frame and the flag are really
    // compared. That there is a single entry shows that no frame followed during the 500 ms.
    EXPECT_EQ(changes, (std::vector<Change>{{1, false, changes[0].at}}));

    // The step moves to frame 2 first, so that the return to frame 1 is visible as the work of the
    // restart.
    control.SetAction(3);
    control.SetAction(4);
    EXPECT_EQ(control.CurrentFrame(), 1);
    EXPECT_EQ(control.Action(), 1);
    EXPECT_EQ(Frames().back(), 1);

    // Stopped on frame 2, play starts again from frame 1.
    control.SetAction(3);
    control.SetAction(0);
    control.SetAction(3);
    changes.clear();
    control.SetAction(0);
    control.SetAction(1);
    EXPECT_EQ(control.CurrentFrame(), 1);
    EXPECT_EQ(control.Action(), 1);
}

TEST_F(AniGifTest, SingleFrameReportsItselfAndNeverStartsTheTimer) {
    TestGif gif;
    gif.frames = {SolidFrame(0, 0, 4, 4, 1)};
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(gif)));
    timers.Advance(1000);
    // Stamped 1000, the moment of the load: with a single frame there is nothing left to decode
    // later, so the 20 ms wait is skipped.
    EXPECT_EQ(changes, (std::vector<Change>{{1, false, 1000}}));
    EXPECT_EQ(control.Action(), 0);
    // Play has no effect on a single frame, and the state stays stopped.
    control.SetAction(1);
    EXPECT_EQ(control.Action(), 0);
    EXPECT_FALSE(control.Animation().HasCanvas());
}

TEST_F(AniGifTest, HidingPausesAndShowingResumesFromTheSameFrame) {
    control.SetDelayAnimation(0);
    // A new widget is hidden, and hide() on it would change nothing, so it has to be shown first.
    control.show();
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    timers.Advance(50);
    control.hide();
    // Hiding counts as a pause and not as a stop, which would have returned to frame 1.
    EXPECT_EQ(control.Action(), 2);
    timers.Advance(500);
    EXPECT_EQ(control.CurrentFrame(), 2);
    control.show();
    EXPECT_EQ(control.Action(), 1);
    timers.Advance(50);
    EXPECT_EQ(control.CurrentFrame(), 3);
}

TEST_F(AniGifTest, StretchModesScaleAndSizeTheControl) {
    // The picture is 20 x 10 and the control 100 x 30, so the ratios are 5 and 3. Mode 1 uses the
    // smaller one on both axes, mode 2 uses each on its own axis, and the others keep 1. With auto
    // size, mode 1 shrinks the control to 60 x 30; mode 4 takes the picture's size even without
    // it.
    struct Case {
        int32_t stretch;
        bool autoSize;
        double scaleX, scaleY;
        int width, height;
    } cases[] = {
        {0, false, 1, 1, 100, 30}, {1, false, 3, 3, 100, 30}, {1, true, 3, 3, 60, 30},
        {2, false, 5, 3, 100, 30}, {3, true, 1, 1, 20, 10},   {4, false, 1, 1, 20, 10},
    };
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    for (const Case& c : cases) {
        // Back to a mode that leaves the size alone, so that resize() gives each case the same 100
        // x 30 whatever the one before did.
        control.SetAutoSize(false);
        control.SetStretch(0);
        control.resize(100, 30);
        control.SetAutoSize(c.autoSize);
        control.SetStretch(c.stretch);
        EXPECT_DOUBLE_EQ(control.ScaleX(), c.scaleX) << c.stretch;
        EXPECT_DOUBLE_EQ(control.ScaleY(), c.scaleY) << c.stretch;
        EXPECT_EQ(control.size(), QSize(c.width, c.height)) << c.stretch;
    }
    control.SetStretch(7); // ignored
    // The value 4 is left over from the last case.
    EXPECT_EQ(control.Stretch(), 4);
    EXPECT_EQ(control.ActualWidth(), 20);
    EXPECT_EQ(control.ActualHeight(), 10);
}

// Frame 1 covers the left half of a 4 x 2 canvas, frame 2 the right half.
TEST_F(AniGifTest, PaintShowsTheHostOrTheBackColorOnlyWhereNoFrameDrew) {
    TestGif gif;
    gif.frames = {SolidFrame(0, 0, 2, 2, 1), SolidFrame(2, 0, 2, 2, 2)};
    control.SetDelayAnimation(0);
    // This mode sizes the control to the 4 x 2 canvas, so control pixels and picture pixels
    // coincide.
    control.SetStretch(4);
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(gif)));
    auto render = [&](int32_t frame) {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255)); // the host
        QPainter painter(&image);
        // The frame to paint is passed in, so the result does not depend on the timer or the
        // current frame.
        control.PaintFrame(frame, painter);
        painter.end();
        return image;
    };
    QImage shot = render(1);
    EXPECT_EQ(shot.pixel(0, 0), 0xFFFFFFFFu);
    // Frame 1 does not reach the right half, and with the default back style the blue of the host
    // remains there.
    EXPECT_EQ(shot.pixel(3, 1), 0xFF0000FFu);
    shot = render(2);
    // Painting frame 2 includes what frame 1 left on the canvas, so the left half is still white.
    EXPECT_EQ(shot.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(3, 1), 0xFFFF0000u);

    control.SetBackStyle(1);
    control.SetBackColor(0x00FF00); // a colour value: blue, green, red from the high byte down
    shot = render(1);
    EXPECT_EQ(shot.pixel(3, 1), 0xFF00FF00u);
    shot = render(2);
    EXPECT_EQ(shot.pixel(0, 0), 0xFFFFFFFFu); // frame 1 still shows around frame 2
    EXPECT_EQ(shot.pixel(3, 0), 0xFFFF0000u);

    control.SetOffsetX(1);
    // The picture moves one pixel to the right, which uncovers column 0 and lets the back color
    // show there.
    EXPECT_EQ(render(2).pixel(0, 0), 0xFF00FF00u);
}

TEST_F(AniGifTest, MouseEventsAndClick) {
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    control.show();
    QSignalSpy clicks(&control, &ucAniGIF::Click);
    QSignalSpy downs(&control, &ucAniGIF::MouseDown);
    QTest::mouseClick(&control, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(downs.count(), 1);
    // The left button and the Shift key both arrive as 1; the position follows as a float.
    EXPECT_EQ(downs[0][0].value<qint16>(), 1);
    EXPECT_EQ(downs[0][1].value<qint16>(), 1);
    EXPECT_EQ(downs[0][2].toFloat(), 3.0f);
    QTest::mouseClick(&control, Qt::RightButton);
    // The right button raises no Click, so the count stays where the left button left it.
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(AniGifTest, PalettesByFrameIndexKeepTheAnimationPlaying) {
    control.SetDelayAnimation(0);
    TestGif gif = ThreeFrames();
    // Only frame 2 gets a table of its own; frames 1 and 3 use the global one.
    gif.frames[1].localTable = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(gif)));
    std::vector<uint32_t> palette;
    // Index 0 stands for the global table, any other index for the local table of that frame.
    EXPECT_TRUE(control.GetPalette(0, palette));
    EXPECT_EQ(palette, (std::vector<uint32_t>{0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00}));
    EXPECT_TRUE(control.GetPalette(2, palette));
    EXPECT_EQ(palette[3], 0x0A0B0Cu);
    // -1 and 4 lie outside the three frames, while 1 and 3 are real frames without a local table.
    for (int32_t bad : {-1, 1, 3, 4}) EXPECT_FALSE(control.GetPalette(bad, palette)) << bad;
    EXPECT_FALSE(control.SetPalette(2, {}));
    // Two colours do not fill this table of four, so the list is refused, as the empty one is;
    // four are accepted.
    EXPECT_FALSE(control.SetPalette(2, {1, 2}));
    EXPECT_TRUE(control.SetPalette(2, {1, 2, 3, 4}));
    EXPECT_EQ(control.Action(), 1);
    EXPECT_TRUE(control.CacheColorTables());
    EXPECT_FALSE(control.CacheColorTables());
}

TEST_F(AniGifTest, FilesLoadAndAMissingFileEmptiesTheControl) {
    test::TempAppFolder folder;
    folder.Write("Anim/Button.gif", WriteGif(ThreeFrames()));
    // The path differs from the written one in upper and lower case and must still find the file.
    EXPECT_TRUE(control.LoadAnimatedGIF_File("anim/button.GIF"));
    EXPECT_EQ(control.FrameCount(), 3);
    // A failed load does not keep the previous picture: the control ends up empty, with 0 frames
    // and current frame 0.
    EXPECT_FALSE(control.LoadAnimatedGIF_File("Anim/Missing.gif"));
    EXPECT_EQ(control.FrameCount(), 0);
    EXPECT_EQ(control.CurrentFrame(), 0);
    EXPECT_TRUE(control.AnimatedGIF().isNull());
    folder.Write("Anim/Text.gif", "not a picture");
    EXPECT_FALSE(control.LoadAnimatedGIF_File("Anim/Text.gif"));
}

TEST_F(AniGifTest, AnimatedGifReadsThePictureOfTheCurrentFrame) {
    control.SetDelayAnimation(0);
    ASSERT_TRUE(control.LoadAnimatedGIF_Array(WriteGif(ThreeFrames())));
    timers.Advance(50);
    const QImage picture = control.AnimatedGIF();
    ASSERT_EQ(picture.size(), QSize(20, 10));
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, 0xFF0000u); // frame 2 is index 2, red
}

TEST(AniGifProperties, DefaultsAreLeftOutAndTheRestKeepTheirOrder) {
    AniGifProperties p;
    const std::vector<uint8_t> empty = EncodeAniGifProperties(p);
    EXPECT_EQ(std::string(empty.begin(), empty.end()), "ANIGIF1\n");
    // The newline and the zero byte check that a value is taken by its length and not ended by its
    // content.
    p.GIF = {'G', 'I', 'F', '\n', 0};
    p.Delay = 10;
    p.Stretch = 4 | 8;
    p.Loops = 3;
    p.DelayLoad = 0;
    p.Mirror = 2;
    p.MouseIcon = {1, 2};
    p.MousePointer = 99;
    p.Enabled = false;
    p.OffsetX = -2;
    p.OffsetY = 5;
    p.BkgFill = 0x123456;
    p.BkgUsed = 1;
    p.StepDelay = 200;
    const std::vector<uint8_t> bytes = EncodeAniGifProperties(p);
    const std::string text(bytes.begin(), bytes.end());
    size_t last = 0;
    for (const char* name : {"GIF=", "Delay=", "Stretch=", "Loops=", "DelayLoad=", "Mirror=", "MouseIcon=",
                             "MousePointer=", "Enabled=", "OffsetX=", "OffsetY=", "BkgFill=", "BkgUsed=",
                             "StepDelay="}) {
        // The leading newline ties the match to the start of an entry; a bare "Delay=" would also
        // match inside "StepDelay=". The first entry follows the header, at position 7, so
        // starting `last` at 0 works.
        const size_t at = text.find(std::string("\n") + name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_EQ(DecodeAniGifProperties(bytes), p);
    // The text ends in "StepDelay=3:200" and a newline. Without its last three bytes the value is
    // shorter than its stated length, and the whole read fails instead of returning part of the
    // properties.
    EXPECT_FALSE(DecodeAniGifProperties(std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)));
    // Entries have the form name=length:value. A DelayLoad of -1 is read as 1, and a Delay that is
    // not a number falls back to the default of 50.
    const std::string old = "ANIGIF1\nDelayLoad=2:-1\nDelay=3:abc\n";
    const auto read = DecodeAniGifProperties(std::vector<uint8_t>(old.begin(), old.end()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->DelayLoad, 1);
    EXPECT_EQ(read->Delay, 50);
}

TEST_F(AniGifTest, SavedPropertiesLoadTheControlAndTheirLoopsReplaceTheFiles) {
    test::TempAppFolder folder;
    TestGif gif = ThreeFrames();
    // The picture asks for 3 loops and the saved properties keep their default of 0; the 0 must
    // win after loading.
    gif.loops = 3;
    AniGifProperties saved;
    saved.GIF = WriteGif(gif);
    saved.StepDelay = 100;
    saved.DelayLoad = 0;
    const std::string path = AniGifPropertiesPath("frmMainMenu", "ucAniGIF1");
    EXPECT_EQ(path, "Forms/frmMainMenu/ucAniGIF1.anigif");
    // A form name that would climb out of the folder gives an empty path.
    EXPECT_EQ(AniGifPropertiesPath("..", "x"), "");
    ASSERT_TRUE(WriteAniGifPropertiesFile(path, saved));
    EXPECT_FALSE(control.ReadPropertiesFile("Forms/frmMainMenu/Other.anigif"));
    ASSERT_TRUE(control.ReadPropertiesFile(path));
    EXPECT_EQ(control.FrameCount(), 3);
    EXPECT_EQ(control.Loops(), 0);
    EXPECT_EQ(control.SteppedDelay(), 100);
    // With DelayLoad at 0 play starts during the load, so the stepped delay of 100 ms leads
    // straight to frame 2.
    timers.Advance(100);
    EXPECT_EQ(control.CurrentFrame(), 2);
    EXPECT_TRUE(control.WriteProperties().GIF.empty()); // dropped once decoded

    ucAniGIF designed(nullptr, timers.Factory());
    // Outside run mode the GIF bytes are kept after loading, so the properties can be written out
    // again unchanged.
    designed.SetRunMode(false);
    designed.SetAnimatedGIF(saved.GIF);
    EXPECT_EQ(designed.WriteProperties().GIF, saved.GIF);
    // Setting the picture directly takes the loop count from the file, unlike loading saved
    // properties.
    EXPECT_EQ(designed.WriteProperties().Loops, 3);
    EXPECT_EQ(designed.size(), QSize(20, 10));
}

// A one-answer web server on this test's own loopback address.
class OneShotServer {
public:
    // `declaredLength` is the Content-Length announced (the body's own length when negative).
    explicit OneShotServer(QByteArray body, qint64 declaredLength = -1)
        : body_(std::move(body)), declared_(declaredLength < 0 ? body_.size() : declaredLength) {
        // Port 0 lets the system pick a free one, which Url() then reads back.
        server_.listen(QHostAddress("127.0.15.1"), 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            // The socket is also the context object, so the connection ends with it and the lambda
            // cannot run on a deleted socket.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // An empty line ends the request header, and nothing is answered before it
                // arrives.
                if (!s->readAll().contains("\r\n\r\n")) return;
                // The announced length comes from declared_ and may be larger than the body really
                // sent.
                s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(declared_) +
                         "\r\nConnection: close\r\n\r\n" + body_);
                // Closes only after the bytes already written have gone out.
                s->disconnectFromHost();
            });
        });
    }
    QString Url() const { return QString("http://127.0.15.1:%1/a.gif").arg(server_.serverPort()); }

private:
    QByteArray body_;
    qint64 declared_;
    QTcpServer server_;
};

TEST_F(AniGifTest, RemoteLoadsTakeHttpGifsOnly) {
    QSignalSpy failures(&control, &ucAniGIF::RemoteLoadFailure);
    // An empty address is ignored and does not count as a failure.
    control.LoadAnimatedGIF_Remote("");
    EXPECT_EQ(failures.count(), 0);
    // Other schemes and an address without one are refused inside the call itself, so the count is
    // checked without waiting for events.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.15.1/a.gif", "a.gif"}) {
        control.LoadAnimatedGIF_Remote(address);
        EXPECT_EQ(failures.count(), 1) << address;
        failures.clear();
    }

    const std::vector<uint8_t> bytes = WriteGif(ThreeFrames());
    OneShotServer gifServer(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    float width = 0, height = 0;
    QObject::connect(&control, &ucAniGIF::RemoteLoadComplete, [&](float w, float h, bool&) {
        width = w;
        height = h;
    });
    QSignalSpy completes(&control, &ucAniGIF::RemoteLoadComplete);
    control.LoadAnimatedGIF_Remote(gifServer.Url());
    // The transfer needs the real event loop, which wait() runs; the fake clock plays no part in
    // it.
    ASSERT_TRUE(completes.wait(10000));
    EXPECT_EQ(width, 20.0f);
    EXPECT_EQ(height, 10.0f);
    EXPECT_EQ(control.FrameCount(), 3);

    // The download itself succeeds here; the failure comes from a body that is not a GIF.
    OneShotServer textServer("<html>not a picture</html>");
    control.LoadAnimatedGIF_Remote(textServer.Url());
    ASSERT_TRUE(failures.wait(10000));
    // Six bytes are sent but one more than the limit is announced, so the oversized case needs no
    // large transfer.
    OneShotServer hugeServer(QByteArray("GIF89a", 6), ucAniGIF::kRemoteMaxBytes + 1);
    control.LoadAnimatedGIF_Remote(hugeServer.Url());
    ASSERT_TRUE(failures.wait(10000));
    EXPECT_EQ(failures.count(), 2);
    // Still the one completion from the first server: neither failed load reported success as
    // well.
    EXPECT_EQ(completes.count(), 1);
}

} // namespace
} // namespace client
