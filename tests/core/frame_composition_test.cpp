#include "drawing_fixture.h"
#include "support/fake_view_windows.h"

#include "core/frame_composition.h"
#include "core/game_text.h"
#include "core/game_view_windows.h"
#include "platform/surface_view.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace client::test {
namespace {

class FrameCompositionTest : public DrawingTest {
protected:
    // Carried from pass to pass, this lets ComposeFrame skip windows and labels that have not
    // changed; a test that needs a first pass again assigns a new one.
    CompositionState state;

    // A 10 x 8 map (it fits the view: no margins), ground everywhere, the local player, an NPC, a
    // ground item and a balloon.
    void BuildScene() {
        // The arguments are the last column and row, not the counts, hence the loops that include
        // 9 and 7.
        SetMapSize(9, 7);
        for (int y = 0; y <= 7; ++y)
            for (int x = 0; x <= 9; ++x) Cell(x, y).Ground = 1;
        // The fringe tile lies on the player's own cell, whose pixels start at (5 * 32, 3 * 32) =
        // (160, 96), so the drawing order of the two can be probed.
        Cell(5, 3).Fringe = 6;
        CharacterState& me = Characters[1];
        me.X = 5, me.Y = 3, me.Dir = 1, me.Sprite = 2;
        ItemTemplates[4].Pic = 3;
        // Template 4 lies on tile (2, 2), which starts at pixel (64, 64).
        GroundItems[1] = GroundItem{4, 1, 0, 2, 2};
        NpcTemplates[5].Sprite = 1;
        MapNpcSlots[1].NpcNum = 5;
        MapNpcSlots[1].X = 7, MapNpcSlots[1].Y = 4, MapNpcSlots[1].Dir = 2;
        // Half health, so that both the green and the red part of the bar are drawn.
        MapNpcSlots[1].HP = 50, MapNpcSlots[1].MaxHP = 100;
        SpeechBalloons[1] = SpeechBalloon{"Salut", static_cast<int32_t>(clock.Now())};
    }
};

TEST_F(FrameCompositionTest, GoldenFrameOfASmallMap) {
    BuildScene();
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(ViewMarginX, 0);
    EXPECT_EQ(ViewMarginY, 0);
    struct Probe {
        const char* what;
        int x, y;
        uint32_t colour;
    };
    // Without margins a tile starts at 32 times its coordinates. The player's head at y 70 is
    // above its tile, which starts at 96. Column 185 is still inside the fringe tile (160 to 191),
    // but in its keyed strip, where the player shows through; the ground's strip is copied as it
    // is. The map ends at x 320, so 330 keeps the background.
    const Probe probes[] = {
        {"ground", 20, 20, TileColour(0, 1)},
        {"ground's keyed strip, copied opaque", 31, 20, kKey},
        {"ground item over the ground", 70, 70, CellColour(23, 3, 0)},
        {"player's head (standing, facing down)", 165, 70, CellColour(20, 4, 2)},
        {"fringe over the player's feet", 165, 100, TileColour(0, 6)},
        {"player's feet right of the fringe", 185, 100, CellColour(20, 4, 2)},
        {"NPC standing, facing left", 230, 100, CellColour(21, 7, 1)},
        {"health bar, green half", 226, 161, Rgb(0, 255, 0)},
        {"health bar, red half", 250, 161, Rgb(255, 0, 0)},
        {"balloon top-left piece", 130, 141, TileColour(1, 1)},
        {"balloon top middle piece", 165, 141, TileColour(1, 16)},
        {"balloon bottom-left piece over the top row", 130, 150, TileColour(1, 3)},
        {"balloon bottom middle piece", 165, 150, TileColour(1, 15)},
        {"balloon top-right piece", 195, 141, TileColour(1, 2)},
        {"balloon bottom-right piece", 195, 150, TileColour(1, 4)},
        {"beyond the map: untouched", 330, 20, kBackground},
    };
    for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.what;
}

// A map larger than the view on both axes, the player far from every edge and part way through a
// step: the back buffer carries a margin of 32 pixels on each axis and the present takes the view
// from (32, 32), so the view shows the map scrolled pixel by pixel, the player's own map pixel at
// the player's place in the view. The ground tiles differ from cell to cell and each leaves a keyed
// strip of its own width at its right, so any shift of a pixel shows.
TEST_F(FrameCompositionTest, GoldenFrameOfAScrollingMap) {
    SetMapSize(59, 39);
    const auto tileOf = [](int x, int y) { return 1 + (x + 2 * y) % 13; };
    for (int y = 0; y <= 39; ++y)
        for (int x = 0; x <= 59; ++x) Cell(x, y).Ground = static_cast<uint16_t>(tileOf(x, y));
    CharacterState& me = Characters[1];
    me.X = 30, me.Y = 20, me.Dir = 3, me.XOffset = -12, me.YOffset = 7;
    me.Sprite = 0;
    HoverTileX = HoverTileY = 0;
    struct Windows : FakeViewWindows {
        SurfaceView view;
        int sourceX = -1, sourceY = -1;
        Windows() { view.resize(704, 448); }
        void Present(const Surface& backBuffer, int x, int y) override {
            sourceX = x, sourceY = y;
            view.Present(backBuffer, x, y);
        }
    } windows;
    SetViewWindows(&windows);
    ViewTiles = MeasureView(704, 448);
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    SetViewWindows(nullptr);
    EXPECT_EQ(ViewMarginX, 32);
    EXPECT_EQ(ViewMarginY, 32);
    EXPECT_EQ(windows.sourceX, 32);
    EXPECT_EQ(windows.sourceY, 32);

    // The player stands at (left, up) tiles into the view; the map pixel there is its own.
    const int playerViewX = ViewTiles.left * 32, playerViewY = ViewTiles.up * 32;
    const int mapLeft = 30 * 32 - 12 - playerViewX, mapTop = 20 * 32 + 7 - playerViewY;
    const QImage& frame = windows.view.Frame();
    ASSERT_EQ(frame.size(), QSize(704, 448));
    int wrong = 0, first = -1;
    for (int vy = 0; vy < 448; ++vy)
        for (int vx = 0; vx < 704; ++vx) {
            // The player's body covers its tile and the one above it.
            if (vx >= playerViewX && vx < playerViewX + 32 && vy >= playerViewY - 32 && vy < playerViewY + 32) continue;
            const int mx = mapLeft + vx, my = mapTop + vy;
            const int t = tileOf(mx / 32, my / 32);
            const uint32_t expected = mx % 32 < 32 - 2 * t ? TileColour(0, t) : kKey;
            if (frame.pixel(vx, vy) != expected) {
                if (first < 0) first = vy * 704 + vx;
                ++wrong;
            }
        }
    EXPECT_EQ(wrong, 0) << "first at " << first % 704 << "," << first / 704;
}

TEST_F(FrameCompositionTest, AnNpcOfTheLastTemplateNumberIsNeverDrawn) {
    BuildScene();
    struct Case {
        int maxNpcs;
        bool drawn;
    };
    // The slot holds template 5: drawn while 5 lies below MaxNpcs, never when it equals it.
    for (const Case& c : {Case{6, true}, Case{5, false}}) {
        MaxNpcs = c.maxNpcs;
        BackBuffer.Fill(kBackground);
        ComposeFrame(state, static_cast<int32_t>(clock.Now()));
        EXPECT_EQ(At(230, 100) == CellColour(21, 7, 1), c.drawn) << "MaxNpcs " << c.maxNpcs;
        EXPECT_EQ(At(226, 161) == Rgb(0, 255, 0), c.drawn) << "its health bar, MaxNpcs " << c.maxNpcs;
    }
}

TEST_F(FrameCompositionTest, TargetsNoTableHoldsMarkNobody) {
    BuildScene();
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    const Surface plain = BackBuffer;
    for (auto [player, npc] : {std::pair{21, 0}, std::pair{0, 16}, std::pair{-3, -1}}) {
        Characters[1].TargetPlayer = player, Characters[1].TargetNpc = npc;
        BackBuffer.Fill(kBackground);
        EXPECT_NO_THROW(ComposeFrame(state, static_cast<int32_t>(clock.Now())));
        for (int y = 0; y < BackBuffer.Height(); ++y)
            for (int x = 0; x < BackBuffer.Width(); ++x)
                ASSERT_EQ(At(x, y), plain.ReadPixel(x, y)) << player << "/" << npc << " at " << x << ", " << y;
    }
}

TEST_F(FrameCompositionTest, NothingOfTheWorldWhileAMapIsAwaited) {
    BuildScene();
    // This ordinary frame sets the camera that the upper layers go on using while the map is
    // awaited.
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    // Wiping the buffer makes sure that whatever is found afterwards was drawn by the second
    // frame.
    BackBuffer.Fill(kBackground);
    AwaitingMap = true;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    AwaitingMap = false;
    EXPECT_EQ(At(20, 20), kBackground);               // no lower layers
    EXPECT_EQ(At(230, 100), kBackground);             // no NPC
    EXPECT_EQ(At(165, 100), TileColour(0, 6));        // the upper layers of the last camera
    EXPECT_EQ(At(130, 141), TileColour(1, 1));        // and the balloons
}

TEST_F(FrameCompositionTest, BalloonEndsAfterFourSeconds) {
    BuildScene();
    // The limit is inclusive: at exactly 4000 ms the text is still there, and one millisecond
    // later it is emptied.
    clock.Advance(4000);
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(SpeechBalloons[1].Text, "Salut");
    clock.Advance(1);
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(SpeechBalloons[1].Text, "");
}

TEST_F(FrameCompositionTest, NoticesDriftOnlyWhileTheirTargetExists) {
    BuildScene();
    // SetCombatNotice adds the sign and the unit to the bare number, as "-12" and "+30 XP" show.
    // The last argument is the target's slot: 0 stops an NPC notice but not the experience notice.
    SetCombatNotice(NoticeKind::NpcHit, "12", 1);
    EXPECT_EQ(CombatNotices[0].Text, "-12");
    SetCombatNotice(NoticeKind::NpcMiss, "", 0); // slot 0: never drawn
    SetCombatNotice(NoticeKind::XpGain, "30", 0);
    EXPECT_EQ(CombatNotices[static_cast<int>(NoticeKind::XpGain)].Text, "+30 XP");
    // The clock stands still over these three frames, so Drift counts frames drawn and not time.
    for (int i = 0; i < 3; ++i) ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(CombatNotices[static_cast<int>(NoticeKind::NpcHit)].Drift, 3);
    EXPECT_EQ(CombatNotices[static_cast<int>(NoticeKind::NpcMiss)].Drift, 0);
    EXPECT_EQ(CombatNotices[static_cast<int>(NoticeKind::XpGain)].Drift, 3);
    // At exactly 2000 ms the notice is already over, unlike a balloon at its own limit, so its
    // drift stays at 3.
    clock.Advance(2000); // shown for 2000 ms only
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(CombatNotices[static_cast<int>(NoticeKind::NpcHit)].Drift, 3);
}

// A notice over an NPC stands at the same place below its target on a map that scrolls (margins
// of 32) and on one that fits the view (no margins).
TEST_F(FrameCompositionTest, NoticesOverATargetSitAlikeWithOrWithoutMargins) {
    struct Case {
        const char* what;
        bool small;
        int margin;
    } cases[] = {{"map that fits the view", true, 0}, {"map that scrolls", false, 32}};
    int below[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        BuildScene();
        if (!c.small) {
            // A map of 60 x 40 tiles scrolls. The NPC keeps its place two tiles right of the
            // player and one below, as in the small scene.
            SetMapSize(59, 39);
            Characters[1].X = 30, Characters[1].Y = 20;
            MapNpcSlots[1].X = 32, MapNpcSlots[1].Y = 21;
        }
        // The balloon is removed so that nothing of it can enter the search for the notice's
        // colour.
        SpeechBalloons[1] = SpeechBalloon{};
        SetCombatNotice(NoticeKind::NpcHit, "12", 1);
        BackBuffer.Fill(kBackground);
        ComposeFrame(state, static_cast<int32_t>(clock.Now()));
        ASSERT_EQ(ViewMarginY, c.margin);
        // The first row holding the notice's colour, against the top of the NPC's tile.
        int top = -1;
        // Rows are scanned from the top, so the first hit is the notice's upper edge. The break
        // leaves only the inner loop; the test on top ends the outer one.
        for (int y = 0; y < BackBuffer.Height() && top < 0; ++y)
            for (int x = 0; x < BackBuffer.Width(); ++x)
                if (At(x, y) == QBColor(9)) {
                    top = y;
                    break;
                }
        // Stops here if the colour was not found, as -1 would give a meaningless distance.
        ASSERT_GE(top, 0);
        // Turns the NPC's row into a screen position: whole tiles from the camera, plus the
        // margin, minus the part of a tile already scrolled. For row 4 with the camera at 0 and no
        // margin this is 128.
        const int tileTop = (MapNpcSlots[1].Y - CameraTileY) * 32 + ViewMarginY - CameraFineY;
        below[i] = top - tileTop;
        // The second map starts without the notice of the first.
        CombatNotices[0] = CombatNotice{};
    }
    EXPECT_EQ(below[0], below[1]);
}

// The status line at the view's top left: the loading text while a map is awaited (not once a
// quest clock runs), and the screenshot notice.
TEST_F(FrameCompositionTest, StatusTexts) {
    struct Case {
        const char* what;
        bool awaiting, questClock;
        int screenshot;
        std::vector<uint32_t> shown;
    } cases[] = {
        {"a map awaited", true, false, 0, {QBColor(7)}},
        {"a map awaited during a quest trip", true, true, 0, {}},
        {"a screenshot taken", false, false, -1, {QBColor(14)}},
        {"nothing", false, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildScene();
        SpeechBalloons[1] = SpeechBalloon{};
        AwaitingMap = c.awaiting;
        Characters[1].QuestDelays[1].Flag = c.questClock ? 1 : 0;
        Characters[1].ScreenshotNotice = c.screenshot;
        BackBuffer.Fill(kBackground);
        ComposeFrame(state, static_cast<int32_t>(clock.Now()));
        std::vector<uint32_t> shown;
        // Searches a strip of 22 characters of 8 pixels, 16 rows high. Each colour found is noted
        // once, in the order of this list, so the result can be compared directly with the
        // expected one.
        for (uint32_t colour : {QBColor(7), QBColor(14)})
            for (int y = 56; y < 72; ++y)
                for (int x = 36; x < 36 + 22 * 8; ++x)
                    if (At(x, y) == colour && std::find(shown.begin(), shown.end(), colour) == shown.end())
                        shown.push_back(colour);
        EXPECT_EQ(shown, c.shown);
    }
    // These values are shared with the rest of the program and are put back after the last case.
    AwaitingMap = false;
    Characters[1].QuestDelays[1].Flag = 0;
    Characters[1].ScreenshotNotice = 0;
}

TEST_F(FrameCompositionTest, AttributeLettersOfTheEditor) {
    EXPECT_STREQ(LettersOf(1).text, "B");
    EXPECT_EQ(LettersOf(1).colour, 12);
    EXPECT_STREQ(LettersOf(17).text, "Coffre");
    EXPECT_STREQ(LettersOf(30).text, "HDV");
    // Types without letters give an empty string and not a null pointer, which EXPECT_STREQ would
    // not accept as equal; 255 shows that the same holds for a large number.
    for (int none : {0, 16, 20, 21, 24, 26, 28, 31, 255}) EXPECT_STREQ(LettersOf(none).text, "") << none;
}

// The floating windows are put at their places beside the main window on every pass (one the player
// dragged away comes back), while the labels are set only when what they show changed.
TEST_F(FrameCompositionTest, GluedWindowsArePutBackOnEveryPass) {
    struct Windows : test::FakeViewWindows {
        TwipsRect main{1000, 2000, 7290, 10710};
        std::vector<std::tuple<GluedWindow, int, int>> moves;
        std::vector<std::string> labels;
        TwipsRect MainWindow() override { return main; }
        void MoveGlued(GluedWindow w, int top, int left) override { moves.emplace_back(w, top, left); }
        void SetLabel(LoopLabel, std::string_view text) override { labels.emplace_back(text); }
    } windows;
    using G = GluedWindow;
    const auto placesFor = [](int t, int l) {
        const int bottom = t + 7290, right = l + 10710;
        return std::vector<std::tuple<G, int, int>>{
            {G::FrmMenuPlayer, bottom - 480, right - 500}, {G::Menuico, bottom - 650, right - 5450},
            {G::boutique, bottom - 6000, right - 9500},    {G::QueteC, bottom - 6000, right - 9500},
            {G::DemandeTP, bottom - 6000, right - 9500},   {G::Lettre, bottom - 6000, right - 9500},
            {G::photo, bottom - 6000, right - 9500}};
    };
    SetViewWindows(&windows);
    BuildScene();
    Characters[1].Level = 7;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(windows.moves, placesFor(1000, 2000));
    const size_t labelsAfterFirst = windows.labels.size();
    windows.moves.clear();
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_EQ(windows.moves, placesFor(1000, 2000)); // the main window stayed: the places are given again
    EXPECT_EQ(windows.labels.size(), labelsAfterFirst); // nothing changed, nothing set
    windows.moves.clear();
    windows.main.left += 15;
    Characters[1].Level = 8;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    SetViewWindows(nullptr);
    EXPECT_EQ(windows.moves, placesFor(1000, 2015));
    EXPECT_EQ(windows.labels.back(), "8");
}

// Hovering a player shows its guild name with the rank icon beside it, drawn although the names
// are written through the buffer's device context.
TEST_F(FrameCompositionTest, AHoveredPlayerShowsItsRankIcon) {
    BuildScene();
    RankIconSheet = MakeSheet(28, 1, 4, 32, 32);
    Characters[1].Guild = "Loups", Characters[1].RankIcon = 2;
    // The guild name and icon need the pointer on the player's tile; the two values are reset
    // after the frame because they are global.
    HoverTileX = 5, HoverTileY = 3;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    HoverTileX = HoverTileY = 0;
    // The map fits the view: the local player's origin is its tile, (160, 96).
    const int textX = 160 + 16 - 5 * 4;
    // The five letters of "Loups" are centred at half of 8 pixels each, so the text starts at 156.
    // The 32 x 32 icon then covers 119 to 150 across and 44 to 75 down; two opposite corners and
    // the pixel just left of it fix its place.
    EXPECT_EQ(At(textX - 37, 96 - 52), CellColour(28, 0, 2));
    EXPECT_EQ(At(textX - 37 + 31, 96 - 52 + 31), CellColour(28, 0, 2));
    EXPECT_NE(At(textX - 38, 96 - 52), CellColour(28, 0, 2));
}

// The death window comes up once the knock-out has reached its last picture and stood there for
// 300 ms, below and right of the main window's corner, and only once.
TEST_F(FrameCompositionTest, DeathWindowAfterTheLastKnockoutPicture) {
    // Visibility is what the case sets, and showing the window only records the place, so an
    // unwanted call is seen in shownAt.
    struct Windows : test::FakeViewWindows {
        bool deathVisible = false;
        std::vector<std::pair<int, int>> shownAt;
        TwipsRect MainWindow() override { return {1000, 2000, 7290, 10710}; }
        bool DeathWindowVisible() override { return deathVisible; }
        void ShowDeathWindow(int top, int left) override { shownAt.emplace_back(top, left); }
    };
    // Step 3 is the last picture. The cases stand on both sides of the 300 ms limit, then give
    // plenty of time while one other condition fails.
    struct Case {
        const char* what;
        int step, msAgo;
        bool visible, awaiting, shown;
    } cases[] = {
        {"last picture for 300 ms", 3, 300, false, false, true},
        {"last picture for 299 ms", 3, 299, false, false, false},
        {"third picture", 2, 5000, false, false, false},
        {"already shown", 3, 5000, true, false, false},
        {"a map awaited", 3, 5000, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Windows windows;
        windows.deathVisible = c.visible;
        SetViewWindows(&windows);
        BuildScene();
        Characters[1].KnockoutStep = c.step;
        // The picture's start is set back from the present, so the clock need not move between
        // cases.
        Characters[1].SpriteChangeTick = static_cast<int32_t>(clock.Now()) - c.msAgo;
        AwaitingMap = c.awaiting;
        ComposeFrame(state, static_cast<int32_t>(clock.Now()));
        AwaitingMap = false;
        SetViewWindows(nullptr);
        const std::vector<std::pair<int, int>> expected =
            c.shown ? std::vector<std::pair<int, int>>{{1000 + 4460, 2000 + 3000}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(windows.shownAt, expected);
    }
}

// The quest icon sits beside the HUD while the HUD is shown and quests are open, and carries the
// number of quests.
TEST_F(FrameCompositionTest, QuestIconFollowsTheHudAndTheQuestCount) {
    struct Windows : test::FakeViewWindows {
        bool hud = false, icon = false;
        TwipsRect hudAt{5000, 3000, 1500, 4000};
        std::vector<std::pair<int, int>> moves;
        std::vector<int> counts;
        bool HudVisible() override { return hud; }
        TwipsRect Hud() override { return hudAt; }
        bool QuestIconVisible() override { return icon; }
        void ShowQuestIcon(bool shown) override { icon = shown; }
        void MoveQuestIcon(int top, int left) override { moves.emplace_back(top, left); }
        void SetQuestIconCount(int count) override { counts.push_back(count); }
    };
    using Moves = std::vector<std::pair<int, int>>;
    const Moves besideHud{{5000 - 50, 3000 - 80}};
    struct Case {
        const char* what;
        bool hud, iconBefore;
        int quests;
        bool iconAfter;
        Moves moves;
        std::vector<int> counts;
    } cases[] = {
        {"HUD shown, quests open", true, false, 2, true, besideHud, {2}},
        {"HUD shown, no quest", true, true, 0, false, besideHud, {}},
        {"HUD hidden, quests open", false, true, 3, false, {}, {3}},
        {"HUD hidden, no quest", false, false, 0, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Windows windows;
        windows.hud = c.hud;
        windows.icon = c.iconBefore;
        SetViewWindows(&windows);
        BuildScene();
        state = CompositionState{};
        Characters[1].QuestCount = c.quests;
        ComposeFrame(state, static_cast<int32_t>(clock.Now()));
        SetViewWindows(nullptr);
        EXPECT_EQ(windows.icon, c.iconAfter);
        EXPECT_EQ(windows.moves, c.moves);
        EXPECT_EQ(windows.counts, c.counts);
    }

    // Over several passes: the icon is put beside the HUD on every pass (though the HUD stayed),
    // follows a moved HUD, takes a new count, and comes back beside the HUD when it is shown again.
    Windows windows;
    windows.hud = true;
    SetViewWindows(&windows);
    BuildScene();
    state = CompositionState{};
    Characters[1].QuestCount = 1;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    windows.hudAt.top += 300, windows.hudAt.left -= 150;
    Characters[1].QuestCount = 4;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    windows.hud = false;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    EXPECT_FALSE(windows.icon);
    windows.hud = true;
    ComposeFrame(state, static_cast<int32_t>(clock.Now()));
    SetViewWindows(nullptr);
    Characters[1].QuestCount = 0;
    EXPECT_TRUE(windows.icon);
    EXPECT_EQ(windows.moves, (Moves{{4950, 2920}, {4950, 2920}, {5250, 2770}, {5250, 2770}}));
    EXPECT_EQ(windows.counts, (std::vector<int>{1, 4}));
}

} // namespace
} // namespace client::test
