/*
 * Draws single characters into the back buffer and reads pixels back to check which sheet cell,
 * colour or text landed where. Test sheets are coloured cell by cell, so CellColour(sheet, column,
 * row) shows which picture was taken. State lives in globals such as Characters, MapNpcSlots and
 * BackBuffer: a test fills a slot, moves the clock, calls a drawing function, then looks at the
 * pixels and at the fields the call changed. Drawing itself advances the animations, so the number
 * of calls matters as well as the time. Loops that probe pixels clear the buffer before each case,
 * since drawing adds to what is there.
 */
#include "drawing_fixture.h"
#include "support/fake_view_windows.h"

#include "core/character_drawing.h"
#include "core/fixed_text.h"
#include "core/game_text.h"
#include "core/game_view_windows.h"

#include <algorithm>
#include <set>
#include <vector>

namespace client::test {
namespace {

// Declared ahead because the NPC label test uses it before its definition further down.
std::vector<uint32_t> Snapshot();

class CharacterDrawingTest : public DrawingTest {
protected:
    // The base SetUp runs first so that the values set here have the last word. Slot 2 is the
    // other player that most tests draw; its name is padded with spaces, as fixed-length names
    // are.
    void SetUp() override {
        DrawingTest::SetUp();
        CameraAtOrigin();
        LocalViewX = LocalViewY = 0;
        Characters[2].Name = "Other               ";
        Characters[2].Map = 1;
    }
};

// Checks the frame number alone, without drawing. A sheet column is three per direction plus the
// frame: standing with Dir 1 gives 3 + 1 = 4, running right (Dir 3) early in the step gives 9 + 14
// = 23. The halves of a step are told apart by the offset still to cover: 20 pixels give the first
// picture, 12 or 8 the second.
TEST_F(CharacterDrawingTest, BodyFrameColumn) {
    struct Case {
        const char* what;
        uint8_t dir, moveKind, walkFrame, attackState;
        int16_t xOffset, yOffset;
        int attackAgo; // ms since AttackTick
        int column;    // Dir * 3 + frame
    };
    const Case cases[] = {
        {"standing", 1, 0, 0, 0, 0, 0, 5000, 3 * 1 + 1},
        {"running right, early in the step", 3, 2, 2, 0, -20, 0, 5000, 9 + 14},
        {"running right, late in the step", 3, 2, 2, 0, -8, 0, 5000, 9 + 13},
        {"walking up, first half", 0, 1, 2, 0, 0, 20, 5000, 0 + 2},
        {"walking up, second half", 0, 1, 2, 0, 0, 12, 5000, 0 + 1},
        {"walking left, first half", 2, 1, 0, 0, 30, 0, 5000, 6 + 0},
        {"ki attack 400 ms ago", 1, 0, 0, 3, 0, 0, 400, 3 + 24},
        {"ki attack 600 ms ago", 1, 0, 0, 3, 0, 0, 600, 3 + 1},
        {"big attack 900 ms ago", 1, 0, 0, 4, 0, 0, 900, 3 + 24},
    };
    for (const Case& c : cases) {
        CharacterState& p = Characters[2];
        p.Dir = c.dir, p.MoveKind = c.moveKind, p.WalkFrame = c.walkFrame, p.AttackState = c.attackState;
        p.XOffset = c.xOffset, p.YOffset = c.yOffset;
        // The attack is dated back from now, so the clock need not move. Cases without an attack
        // use 5000 ms, well beyond the end of one.
        p.AttackTick = static_cast<int32_t>(clock.Now()) - c.attackAgo;
        EXPECT_EQ(p.Dir * 3 + PlayerBodyFrame(2), c.column) << c.what;
    }
}

// PlayerBodyFrame also ends the attack: its call is what clears AttackState. At exactly 1100 ms
// the state is still 3; the next call, at 1200 ms, finds the limit passed and sets 0.
TEST_F(CharacterDrawingTest, AttackEndsAfter1100ms) {
    CharacterState& p = Characters[2];
    p.AttackState = 3;
    p.AttackTick = static_cast<int32_t>(clock.Now());
    clock.Advance(1100);
    PlayerBodyFrame(2);
    EXPECT_EQ(p.AttackState, 3);
    clock.Advance(100);
    PlayerBodyFrame(2);
    EXPECT_EQ(p.AttackState, 0);
}

TEST_F(CharacterDrawingTest, BodyWithPaperdollLayersInOrder) {
    CharacterState& p = Characters[2];
    p.X = 3, p.Y = 3, p.Dir = 1, p.Sprite = 2;
    p.PaperdollPics[1] = 1; // first and sixth layers: the first is drawn last
    p.PaperdollPics[6] = 3;
    DrawPlayerBody(2);
    // Four pixels into the cell drawn for tile (3, 3), with the buffer's margin of 32. The body's
    // cell begins 32 pixels above its tile, hence the minus 32: the probe is at (132, 100).
    const int x = 3 * 32 + 32 + 4, y = 3 * 32 + 32 - 32 + 4;
    EXPECT_EQ(At(x, y), CellColour(25, 3 * 1 + 1, 1));
    // The first probe found row 1, the picture of layer 1, and not row 3 of layer 6, so layer 1
    // was on top. With the layers gone the same pixel shows the body sheet, column 4, in the row
    // of Sprite 2.
    p.PaperdollPics = {};
    DrawPlayerBody(2);
    EXPECT_EQ(At(x, y), CellColour(20, 4, 2));
}

TEST_F(CharacterDrawingTest, MeleeShowsFourFramesThenTheBodyAgain) {
    CharacterState& p = Characters[2];
    p.X = 2, p.Y = 2, p.Dir = 1, p.Sprite = 1;
    p.MeleeOn = 1;
    p.MeleeFrame = 0;
    p.MeleeTick = static_cast<int32_t>(clock.Now());
    std::vector<int> frames;
    // 40 passes of 16 ms make 640 ms, a bound that ends the loop even if MeleeOn never clears. A
    // frame is noted after drawing and only while the melee is still on, so the pass that ends it
    // adds nothing to the list.
    for (int pass = 0; pass < 40 && p.MeleeOn; ++pass) {
        DrawPlayerBody(2);
        DrawPlayerMelee(2);
        if (p.MeleeOn && (frames.empty() || frames.back() != p.MeleeFrame)) frames.push_back(p.MeleeFrame);
        clock.Advance(16);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
    // Clears what the melee passes left, so that the probe sees only what the body draws now.
    BackBuffer.Fill(kBackground);
    DrawPlayerBody(2);
    EXPECT_EQ(At(2 * 32 + 32 + 4, 2 * 32 + 4), CellColour(20, 4, 1));
}

TEST_F(CharacterDrawingTest, TransformationRunsTenFramesThenStopsTheShake) {
    struct Windows : test::FakeViewWindows {
        int stops = 0;
        void StopScreenShake() override { ++stops; }
    } windows;
    SetViewWindows(&windows);
    BigAttackSheet = MakeSheet(26, 10, 2, 64, 96);
    CharacterState& p = Characters[2];
    p.Transforming = 1;
    p.BigAttackTick = static_cast<int32_t>(clock.Now());
    int passes = 0;
    // The limit of 1000 passes keeps a transformation that never ends from hanging the test.
    while (p.Transforming && passes < 1000) {
        DrawPlayerBigAttack(2);
        clock.Advance(16);
        ++passes;
    }
    SetViewWindows(nullptr);
    EXPECT_EQ(windows.stops, 1);
    // Ten frames of just over 210 ms each (the clock moves 16 ms a pass).
    EXPECT_NEAR(passes * 16, 10 * 224, 40);
}

// Green takes its share of 32 pixels and red fills the rest: 30 of 120 gives 30 * 32 / 120 = 8
// green and 24 red. A negative HP still shows a bar, all red, whereas exactly 0 shows none, and
// neither does a maximum of 0.
TEST_F(CharacterDrawingTest, HealthBarFillsItsShareAndStaysInside) {
    NpcTemplates[5].Sprite = 0;
    // Number 155 gets the same template as 5, so only its number can explain the missing bar.
    NpcTemplates[155] = NpcTemplates[5];
    struct Case {
        int npcNum, hp, maxHp, green;
        bool bar;
    };
    const Case cases[] = {
        {5, 30, 120, 8, true}, {5, 120, 120, 32, true}, {5, 500, 120, 32, true}, // above the maximum: full
        {5, -20, 120, 0, true}, {5, 0, 120, 0, false},  {155, 30, 120, 0, false}, {5, 30, 0, 0, false},
    };
    for (const Case& c : cases) {
        BackBuffer.Fill(kBackground);
        MapNpcSlot& n = MapNpcSlots[1];
        n = MapNpcSlot{};
        n.NpcNum = c.npcNum, n.HP = c.hp, n.MaxHP = c.maxHp, n.X = 4, n.Y = 4;
        DrawNpcHealthBar(1);
        const int x0 = 4 * 32 + 32, y = 4 * 32 + 32 + 33;
        int green = 0, red = 0;
        // The scan starts 2 pixels before the bar and ends 8 pixels after its 32, so a bar that
        // ran over either end would raise the counts.
        for (int x = x0 - 2; x < x0 + 40; ++x) {
            green += At(x, y) == Rgb(0, 255, 0);
            red += At(x, y) == Rgb(255, 0, 0);
        }
        EXPECT_EQ(green, c.green) << c.npcNum << " " << c.hp << "/" << c.maxHp;
        EXPECT_EQ(green + red, c.bar ? 32 : 0) << c.npcNum << " " << c.hp << "/" << c.maxHp;
    }
}

// The frame of an NPC's body: the attack frame for 500 ms after its attack, the slot's walking frame
// while the step is in its first half, the standing frame otherwise; 1000 ms after the attack the
// attack is over.
TEST_F(CharacterDrawingTest, NpcBodyFramesAndTheEndOfTheAttack) {
    NpcSheet = MakeSheet(21, 24, 4, 32, 64);
    NpcTemplates[5].Sprite = 2;
    struct Case {
        const char* what;
        uint8_t dir, moving, attacking;
        int16_t xOffset, yOffset;
        int attackAgo, frame;
        bool attackOver;
    };
    // The edges are tested one step apart. The attack picture is already gone at exactly 500 ms,
    // but the attack itself is still on at exactly 1000 and ends at 1001. An offset of 17 is in
    // the first half of the step, 16 is not. When attack and walk coincide, the attack picture
    // wins.
    const Case cases[] = {
        {"standing", 1, 0, 0, 0, 0, 5000, 1, true},
        {"attack 499 ms ago", 1, 0, 1, 0, 0, 499, 12, false},
        {"attack 500 ms ago", 1, 0, 1, 0, 0, 500, 1, false},
        {"attack 1000 ms ago", 1, 0, 1, 0, 0, 1000, 1, false},
        {"attack 1001 ms ago", 1, 0, 1, 0, 0, 1001, 1, true},
        {"attacking while walking", 0, 1, 1, 0, 20, 100, 12, false},
        {"walking up, first half", 0, 1, 0, 0, 17, 5000, 2, true},
        {"walking up, half way", 0, 1, 0, 0, 16, 5000, 1, true},
        {"walking down, first half", 1, 1, 0, 0, -20, 5000, 2, true},
        {"walking right, first half", 3, 1, 0, -30, 0, 5000, 2, true},
        {"walking right, offset the wrong way", 3, 1, 0, 30, 0, 5000, 1, true},
        {"an offset while not moving", 0, 0, 0, 0, 20, 5000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackBuffer.Fill(kBackground);
        MapNpcSlot& n = MapNpcSlots[3];
        n = MapNpcSlot{};
        n.NpcNum = 5, n.X = 6, n.Y = 4, n.Dir = c.dir, n.Moving = c.moving, n.Attacking = c.attacking;
        n.XOffset = c.xOffset, n.YOffset = c.yOffset;
        n.AttackTick = static_cast<int32_t>(clock.Now()) - c.attackAgo;
        // The walking frame 2 differs from the standing frame 1, so the pixel tells which of them
        // was chosen.
        NpcWalkFrames[3] = 2;
        DrawNpcBody(3);
        // The probe moves with the offset because the body is drawn displaced by it: walking up
        // with 17 pixels left, y is 128 + 17 + 10 = 155.
        const int x = 6 * 32 + c.xOffset + 32 + 10, y = 4 * 32 + c.yOffset + 32 - 32 + 10;
        EXPECT_EQ(At(x, y), CellColour(21, c.frame + c.dir * 3, 2));
        // The end of an attack clears both the flag and its time. In the cases without an attack
        // the flag is 0 from the start, so there the time, set 5000 ms back, is what shows the
        // reset.
        EXPECT_EQ(n.Attacking == 0 && n.AttackTick == 0, c.attackOver);
    }
}

// An NPC's name over its head: red for the attacking kinds, white for the others, centred on the
// tile, higher over a big NPC (by the name lift); never for decor NPCs, numbers 151 to 160 or a name
// that starts with "**". Each case is drawn as the text itself would be at the expected place.
TEST_F(CharacterDrawingTest, NpcLabelColourPlaceAndExclusions) {
    struct Case {
        const char* what;
        int npcNum;
        const char* name;
        uint8_t behaviour, big, decor;
        bool drawn;
        uint32_t colour;
        int dy; // from the NPC's origin
    };
    NpcNameLift = 7;
    const uint32_t red = Rgb(255, 0, 0), white = Rgb(255, 255, 255);
    const Case cases[] = {
        {"attacks on sight", 5, "Loup", 0, 0, 0, true, red, -14},
        {"attacks when attacked", 5, "Loup", 1, 0, 0, true, red, -14},
        {"friend", 5, "Marchande", 2, 0, 0, true, white, -14},
        {"quest giver", 5, "Sage", 5, 0, 0, true, white, -14},
        {"big attacker", 5, "Ogre", 0, 1, 0, true, red, -48 - 7},
        {"big friend", 5, "Geant", 4, 2, 0, true, white, -48 - 7},
        {"number 150", 150, "Loup", 0, 0, 0, true, red, -14},
        {"number 151", 151, "Loup", 0, 0, 0, false, 0, 0},
        {"number 160", 160, "Loup", 0, 0, 0, false, 0, 0},
        {"number 161", 161, "Loup", 0, 0, 0, true, red, -14},
        {"decor", 5, "Arbre", 2, 0, 1, false, 0, 0},
        {"starred name", 5, "**Boss", 0, 0, 0, false, 0, 0},
        {"one star", 5, "*Boss", 0, 0, 0, true, red, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NpcTemplate& t = NpcTemplates[c.npcNum];
        t = NpcTemplate{};
        t.Name = FitText(c.name, 20), t.Behavior = c.behaviour, t.BigSprite = c.big, t.Decor = c.decor;
        MapNpcSlot& n = MapNpcSlots[2];
        n = MapNpcSlot{};
        n.NpcNum = c.npcNum, n.X = 7, n.Y = 8;
        const int originX = 7 * 32 + 32, originY = 8 * 32 + 32;
        BackBuffer.Fill(kBackground);
        if (c.drawn) {
            // The expected picture comes first, drawn as plain outlined text. Centring counts 8
            // pixels a letter, so the text starts 4 per letter left of the tile's middle: "Loup"
            // starts at 256 + 16 - 16 = 256.
            SurfaceDC dc(BackBuffer);
            DrawOutlinedText(dc, originX + 16 - static_cast<int>(std::string_view(c.name).size()) * 4,
                             originY + c.dy, c.name, c.colour);
        }
        // For an excluded NPC nothing has been drawn, so this is bare background and DrawNpcLabel
        // has to leave the buffer untouched.
        const std::vector<uint32_t> expected = Snapshot();
        BackBuffer.Fill(kBackground);
        {
            SurfaceDC dc(BackBuffer);
            DrawNpcLabel(dc, 2);
        }
        EXPECT_TRUE(Snapshot() == expected);
        if (c.drawn) {
            // Had neither call drawn anything, the two snapshots would be equal as well; this
            // makes sure that there was text to compare.
            EXPECT_TRUE(Snapshot() != std::vector<uint32_t>(expected.size(), kBackground));
        }
    }
    // The lift is a global, so the 7 of this test is not left behind in it.
    NpcNameLift = 0;
}

// With the camera at (0, 0) the tiles have no margin of 32 in the buffer. The picture is 64 wide
// and centred on a tile of 32, so at column 0 it would start at -16. Its first 16 columns are cut
// and 48 remain, in pixels 0 to 47; pixel 48 is background again.
TEST_F(CharacterDrawingTest, BigNpcAtTheLeftEdgeIsCutBy16Columns) {
    CameraAtOrigin(0, 0);
    NpcTemplates[7].BigSprite = 1;
    NpcTemplates[7].Sprite = 1;
    MapNpcSlot& n = MapNpcSlots[2];
    n.NpcNum = 7, n.X = 0, n.Y = 3, n.Dir = 1;
    DrawNpcBody(2);
    // Lower half: cell (frame 1 + dir 1 * 3, row 1 * 2 + 1) of the half-cell sheet, from its 17th column.
    const int y = 3 * 32 + 4;
    EXPECT_EQ(At(0, y), CellColour(22, 4, 3));
    EXPECT_EQ(At(47, y), CellColour(22, 4, 3));
    EXPECT_EQ(At(48, y), kBackground);
    // The upper half has a drawing call of its own: 32 pixels higher, from the sheet row just
    // before that of the lower half.
    DrawBigNpcTop(2);
    EXPECT_EQ(At(0, y - 32), CellColour(22, 4, 2));
}

TEST_F(CharacterDrawingTest, KnockoutAuraAndIconClocks) {
    CharacterState& p = Characters[2];
    auto now = [&] { return static_cast<int32_t>(clock.Now()); };
    // The knock-out steps every 300 ms up to its fourth picture, then stays.
    p.KnockoutStep = 0, p.SpriteChangeTick = now();
    std::vector<int> steps;
    // The first two waits add up to exactly 300 ms, which is enough for a step. The last one, 900
    // ms, shows that even a long wait does not go past step 3.
    for (int ms : {299, 1, 300, 300, 300, 900}) {
        clock.Advance(static_cast<uint32_t>(ms));
        DrawPlayerKnockout(2);
        steps.push_back(p.KnockoutStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 3, 3}));
    // The aura shows frames 0 to 8, 150 ms each, then starts again.
    p.AuraOn = 1, p.AuraFrame = 0, p.AuraTick = now();
    std::vector<int> frames;
    for (int i = 0; i < 10; ++i) {
        clock.Advance(150);
        DrawPlayerAura(2);
        frames.push_back(p.AuraFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
    // The level-up icon bobs between 2 and 3 pixels; one that never started stays down.
    struct Case {
        int start;
        std::vector<int> lifts;
    } cases[] = {{1, {2, 3, 2, 3}}, {5, {4, 3, 2, 3}}, {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        p.IconLift = c.start;
        std::vector<int> lifts;
        // The clock stands still here: each draw moves the icon by one pixel. From 5 it comes down
        // through 4 and 3 to 2 and then turns back up, while 0 means not started and stays 0.
        for (int i = 0; i < 4; ++i) {
            DrawPlayerIcon(2);
            lifts.push_back(p.IconLift);
        }
        EXPECT_EQ(lifts, c.lifts) << c.start;
    }
}

TEST_F(CharacterDrawingTest, BigNpcOnTheLastColumnStopsAtTheMapsEnd) {
    // The size is given as the last column and row, so 9 means ten columns and the map ends at
    // pixel 320. The NPC's picture starts at 288 - 16 = 272 and would reach 336, so its last 16
    // columns have to be dropped.
    SetMapSize(9, 7);
    CameraAtOrigin(0, 0);
    NpcTemplates[7].BigSprite = 1;
    NpcTemplates[7].Sprite = 1;
    MapNpcSlot& n = MapNpcSlots[2];
    n.NpcNum = 7, n.X = 9, n.Y = 3, n.Dir = 1;
    DrawNpcBody(2);
    // Its first 48 source columns, from 16 left of its tile to the map's last pixel.
    const int y = 3 * 32 + 4, mapEnd = 10 * 32;
    EXPECT_EQ(At(9 * 32 - 16, y), CellColour(22, 4, 3));
    EXPECT_EQ(At(mapEnd - 1, y), CellColour(22, 4, 3));
    EXPECT_EQ(At(mapEnd, y), kBackground);
}

// The colours present in rows y0..y1 of the back buffer, the background left out.
std::set<uint32_t> ColoursIn(int y0, int y1) {
    std::set<uint32_t> out;
    for (int y = std::max(y0, 0); y <= y1 && y < BackBuffer.Height(); ++y)
        for (int x = 0; x < BackBuffer.Width(); ++x)
            if (BackBuffer.ReadPixel(x, y) != kBackground) out.insert(BackBuffer.ReadPixel(x, y));
    return out;
}

TEST_F(CharacterDrawingTest, NameAndGuildColoursFollowAccessRankAndPk) {
    RankIconSheet = Surface();
    // The name's colour follows Access and the guild's follows the rank: QBColor(14) for 0,
    // QBColor(11) for 1, 2 and 4, black for 5. PK overrides both: with Access 3 the name would be
    // yellow, yet name and guild come out in QBColor(12).
    struct Case {
        uint8_t pk, access, rank;
        uint32_t name, guild;
    } cases[] = {
        {0, 0, 0, Rgb(0, 127, 255), QBColor(14)}, {0, 1, 1, Rgb(190, 0, 160), QBColor(11)},
        {0, 2, 4, Rgb(100, 190, 0), QBColor(11)}, {0, 3, 2, Rgb(255, 255, 0), QBColor(11)},
        {0, 4, 0, Rgb(255, 64, 255), QBColor(14)}, {0, 5, 5, Rgb(0, 0, 0), Rgb(0, 0, 0)},
        {1, 3, 0, QBColor(12), QBColor(12)},
    };
    CharacterState& p = Characters[2];
    p.X = 8, p.Y = 6, p.Guild = "Loups";
    const int originY = 6 * 32 + 32; // the tile's row in the buffer, with the margin of 32
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: 130 is PK 1, Access 3, rank 0.
        SCOPED_TRACE(int(c.access) * 10 + c.rank + 100 * c.pk);
        p.PK = c.pk, p.Access = c.access, p.GuildRank = c.rank;
        BackBuffer.Fill(kBackground);
        {
            SurfaceDC dc(BackBuffer);
            DrawPlayerLabel(dc, 2);
            DrawGuildName(dc, 2);
        }
        // Another player's name from 16 pixels above its tile, its guild from 36 above.
        const std::set<uint32_t> name = ColoursIn(originY - 16, originY - 1);
        const std::set<uint32_t> guild = ColoursIn(originY - 36, originY - 21);
        // Black comes from the outline around the letters. Where the text is black too, as with
        // Access 5, both entries merge and the expected set holds a single colour.
        EXPECT_EQ(name, (std::set<uint32_t>{Rgb(0, 0, 0), c.name}));
        EXPECT_EQ(guild, (std::set<uint32_t>{Rgb(0, 0, 0), c.guild}));
    }
}

std::vector<uint32_t> Snapshot() {
    std::vector<uint32_t> out;
    for (int y = 0; y < BackBuffer.Height(); ++y)
        for (int x = 0; x < BackBuffer.Width(); ++x) out.push_back(BackBuffer.ReadPixel(x, y));
    return out;
}

// The top-left pixel of `colour` in the back buffer, or (-1, -1).
std::pair<int, int> TopLeftOf(uint32_t colour) {
    // The row is that of the first hit and the column that of the leftmost hit in any row, so they
    // can come from different pixels: together they give the corner of the colour's bounding box.
    std::pair<int, int> at{-1, -1};
    for (int y = 0; y < BackBuffer.Height(); ++y)
        for (int x = 0; x < BackBuffer.Width(); ++x)
            if (BackBuffer.ReadPixel(x, y) == colour && (at.first < 0 || x < at.first)) {
                if (at.second < 0) at.second = y;
                at.first = x;
            }
    return at;
}

// The local player's name and guild rise with PlayerNameLift; other players' sit at fixed heights.
// The rank icon stands 37 pixels left of the guild name, a little higher over the local player.
// Both players stand on the same buffer position, so only the heights differ.
TEST_F(CharacterDrawingTest, NameGuildAndRankIconHeightsOfTheLocalPlayerAndOthers) {
    RankIconSheet = MakeSheet(28, 1, 4, 32, 32);
    const uint32_t icon = CellColour(28, 0, 2);
    // The local player, slot 1, is placed by the view position and the other by its tile, so the
    // view has to match tile (5, 4) for both to share one spot.
    LocalViewX = 5 * 32, LocalViewY = 4 * 32;
    for (int slot : {1, 2}) {
        CharacterState& p = Characters[slot];
        p.X = 5, p.Y = 4, p.Access = 0, p.PK = 0, p.GuildRank = 0, p.RankIcon = 2, p.Guild = "Loups";
    }
    const int ox = 5 * 32 + 32, oy = 4 * 32 + 32;
    // Raising the lift from 0 to 2 moves the local name from -10 to -30 and the guild from -28 to
    // -48, ten pixels for each unit. The rank icon stays at -52 whatever the lift.
    struct Case {
        const char* what;
        int slot, lift, nameDy, guildDy, iconDy;
    } cases[] = {
        {"local player, lift 2", 1, 2, -30, -48, -52},
        {"local player, lift 0", 1, 0, -10, -28, -52},
        {"other player", 2, 2, -16, -36, -49},
        {"other player, the lift does not count", 2, 0, -16, -36, -49},
    };
    const int textX = ox + 16 - 5 * 4; // five letters in each text
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerNameLift = static_cast<uint8_t>(c.lift);
        const std::string_view name = TrimmedText(Characters[c.slot].Name);
        // Runs one drawing on a cleared buffer and returns its pixels. Since each call starts
        // afresh and returns a copy, two drawings can be compared in one expression, in whichever
        // order they are evaluated.
        auto drawn = [](auto draw) {
            BackBuffer.Fill(kBackground);
            {
                SurfaceDC dc(BackBuffer);
                draw(dc);
            }
            return Snapshot();
        };
        EXPECT_EQ(drawn([&](SurfaceDC& dc) { DrawPlayerLabel(dc, c.slot); }),
                  drawn([&](SurfaceDC& dc) { DrawOutlinedText(dc, textX, oy + c.nameDy, name, Rgb(0, 127, 255)); }));

        // The comparison above left text in the buffer; without this the icon would be searched
        // for among it. The icon is then expected at x = 188 - 37 = 151.
        BackBuffer.Fill(kBackground);
        DrawRankIcon(c.slot);
        EXPECT_EQ(TopLeftOf(icon), std::make_pair(textX - 37, oy + c.iconDy));
        EXPECT_EQ(drawn([&](SurfaceDC& dc) { DrawGuildName(dc, c.slot); }),
                  drawn([&](SurfaceDC& dc) { DrawOutlinedText(dc, textX, oy + c.guildDy, "Loups", QBColor(14)); }));
    }
    // Sets the global lift to 2 again, as the last case left it at 0.
    PlayerNameLift = 2;
}

// During a transformation the body is not drawn; the big-attack frames 0 to 9 are, with the
// paperdoll's big-attack layer in the same column, and the pass that ends it shows frame 0 again.
TEST_F(CharacterDrawingTest, TransformationDrawsItsTenFramesInPlaceOfTheBody) {
    BigAttackSheet = MakeSheet(26, 10, 2, 64, 96);
    // The layer's picture fills only the left 32 columns of each cell, so the attack under it
    // stays visible on the right. A probe at column 8 therefore reads the layer and one at column
    // 48 the attack.
    PaperdollBigAttackSheet = MakeSheet(29, 10, 3, 64, 96, [](int, int, int x, int) { return x < 32; });
    CharacterState& p = Characters[2];
    p.X = 4, p.Y = 4, p.Dir = 1, p.Sprite = 1, p.BigAttackRow = 1;
    p.PaperdollPics[1] = 2;
    p.Transforming = 1, p.BigAttackFrame = 0, p.BigAttackTick = static_cast<int32_t>(clock.Now());
    const int ox = 4 * 32 + 32, oy = 4 * 32 + 32;
    auto frameAt = [](int x, int y, int sheet, int row) {
        for (int f = 0; f < 10; ++f)
            if (At(x, y) == CellColour(sheet, f, row)) return f;
        return -1;
    };
    std::vector<int> frames;
    bool bodySeen = false, layersApart = false;
    // 300 passes are 4800 ms, about twice the 2240 ms that the ten frames take.
    for (int pass = 0; pass < 300 && p.Transforming; ++pass) {
        BackBuffer.Fill(kBackground);
        DrawPlayerBody(2);
        // Read before the big attack is drawn, because its picture covers this pixel too.
        bodySeen |= At(ox + 4, oy - 32 + 4) != kBackground;
        DrawPlayerBigAttack(2);
        const int attack = frameAt(ox - 16 + 48, oy - 58 + 48, 26, 1);
        const int layer = frameAt(ox - 16 + 8, oy - 58 + 48, 29, 2);
        // A frame that is not found is -1. If both probes failed they would agree here, but the -1
        // would then show up in the list of frames.
        layersApart |= attack != layer;
        if (frames.empty() || frames.back() != attack) frames.push_back(attack);
        clock.Advance(16);
    }
    EXPECT_FALSE(bodySeen);
    EXPECT_FALSE(layersApart);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    BackBuffer.Fill(kBackground);
    DrawPlayerBody(2);
    DrawPlayerBigAttack(2);
    EXPECT_EQ(At(ox + 4, oy - 32 + 4), CellColour(25, 4, 2)); // the body under its paperdoll layer
    EXPECT_EQ(At(ox - 16 + 48, oy - 58 + 48), kBackground);
}

TEST_F(CharacterDrawingTest, EmoticonIsNotDrawnAboveTheBuffer) {
    EmoticonSheet = MakeSheet(27, 13, 3, 32, 32);
    // Without the margin, tile row 0 starts at the top of the buffer, and an emoticon 32 pixels
    // above it would lie wholly outside. Nothing of it may appear in the first rows.
    CameraAtOrigin(0, 0);
    CharacterState& p = Characters[2];
    p.X = 5, p.Y = 0, p.EmoticonNum = 1, p.EmoticonTick = static_cast<int32_t>(clock.Now()), p.EmoticonFrame = 0;
    DrawPlayerEmoticon(2);
    EXPECT_EQ(At(5 * 32 + 16 + 4, 4), kBackground);
    p.Y = 2;
    clock.Advance(250); // two frames of 108 ms have passed: one step per drawn frame
    DrawPlayerEmoticon(2);
    EXPECT_EQ(p.EmoticonFrame, 1);
    EXPECT_EQ(At(5 * 32 + 16 + 4, 2 * 32 - 32 + 4), CellColour(27, 1, 1));
    clock.Advance(1100);
    // By now 1350 ms have passed since the emoticon's start and it is over. The buffer is cleared
    // because the picture drawn before would still be there to read.
    BackBuffer.Fill(kBackground);
    DrawPlayerEmoticon(2);
    EXPECT_EQ(At(5 * 32 + 16 + 4, 2 * 32 - 32 + 4), kBackground);
}

} // namespace
} // namespace client::test
