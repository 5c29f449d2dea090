/*
 * Checks how technique animations, potion and warp effects and projectiles look and move by
 * reading colours back from the shared back buffer. The test sheets give every cell a colour of
 * its own, so a sampled pixel tells which frame was drawn there. A typical test fills the global
 * tables of characters, NPC slots and templates, then repeats one pass: draw or process, sample
 * the buffer, and let Pass clear it and move the test clock on. Sampling has to come before Pass,
 * which leaves nothing but background. The projectile tests also connect to a local server and
 * compare the messages it received with exact text.
 */
#include "drawing_fixture.h"

#include "core/effects.h"
#include "core/sound.h"
#include "platform/ini.h"
#include "support/fake_sound.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace client::test {
namespace {

// A sheet of cols x rows cells of cw x ch pixels, every cell its own flat colour; only pixel
// (0, 0) holds the key colour, so every frame, frame 0 included, shows.
Surface FlatSheet(int id, int cols, int rows, int cw, int ch) {
    // Integer division maps a pixel to its cell: with 32 x 32 cells, pixel (40, 5) falls in column
    // 40 / 32 = 1, row 0.
    Surface s(cols * cw, rows * ch);
    for (int y = 0; y < rows * ch; ++y)
        for (int x = 0; x < cols * cw; ++x) s.Row(y)[x] = CellColour(id, x / cw, y / ch);
    // The key colour is written before SetSurfaceColorKey, which gets the pixel's position and not
    // a colour. Tests therefore sample a little inside a sprite: the corner pixel of frame 0 would
    // let the background through.
    s.Row(0)[0] = kKey;
    SetSurfaceColorKey(s, 0, 0);
    return s;
}

// The column of sheet `id`, row `row`, whose colour lies at back-buffer pixel (x, y); -1 for none.
int ColumnAt(int x, int y, int id, int row, int columns = 32) {
    // The match is exact and covers sheet, row and column, so a frame taken from the wrong row
    // yields -1 as well. Callers pass a smaller `columns` for narrower sheets, 16 for arrows and 6
    // for beams.
    const uint32_t c = BackBuffer.ReadPixel(x, y);
    for (int col = 0; col < columns; ++col)
        if (CellColour(id, col, row) == c) return col;
    return -1;
}

// The ids go into CellColour and must stay distinct, otherwise a sprite drawn from the wrong sheet
// could pass for the right one.
constexpr int kSpellId = 30, kBigSpellId = 31, kPotionId = 32, kWarpId = 33, kArrowId = 34, kBeamId = 35;

// Sets a common scene: the local player in slot 1 on tile (5, 5), player 2 on tile (10, 4), and a
// flat sheet for each effect. Row and column counts of the sheets matter, since the expected frame
// lists run up to their last columns.
class EffectsTest : public DrawingTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below replace parts of the shared
        // state.
        DrawingTest::SetUp();
        CameraAtOrigin();
        Characters[1].X = 5, Characters[1].Y = 5;
        // The local player's view position is stored apart from its tile, so it is set to agree
        // with it: tile 5 gives pixel 160.
        LocalViewX = LocalViewY = 5 * 32;
        Characters[2].Name = "Other               ";
        Characters[2].Map = 1;
        Characters[2].X = 10, Characters[2].Y = 4;
        // Both bounds are inclusive, so Resize(0, 0) leaves the single entry 0. The test of bad
        // indexes relies on this when it asks for sheet 7.
        SpellSheets.Resize(0, 0);
        SpellSheets[0] = FlatSheet(kSpellId, 11, 1, 32, 32);
        BigSpellSheets.Resize(0, 0);
        BigSpellSheets[0] = FlatSheet(kBigSpellId, 11, 1, 96, 96);
        PotionSheet = FlatSheet(kPotionId, 19, 3, 96, 96);
        WarpSheet = FlatSheet(kWarpId, 7, 1, 64, 64);
        ProjectileSheet = FlatSheet(kArrowId, 16, 3, 32, 32);
        BeamSheet = FlatSheet(kBeamId, 6, 3, 32, 32);
        // Animation entries count from 1 to 4; the tests use entry 1.
        for (auto& c : Characters) c.SpellAnimations.Resize(1, 4);
        // The arrow templates are global, so ranges and pictures set by an earlier test are wiped
        // here. ProjectileTest fills in its two kinds after this has run.
        for (auto& a : ArrowTemplates) a = ArrowTemplate{};
        MaxNpcs = 200;
    }

    // Back-buffer pixel of map pixel (px, py) with the camera at the origin.
    static int Bx(int px) { return px + 32; }
    // The 32 added is the buffer's margin before the view. Tile (10, 4) has map pixel (320, 128)
    // and so buffer pixel (352, 160).
    static int By(int py) { return py + 32; }

    // Closes a pass. Clearing the buffer keeps the next sample from finding a sprite of this pass,
    // and the step of 16 ms sets how finely the tests can see frame times.
    void Pass(int ms = 16) {
        BackBuffer.Fill(kBackground);
        clock.Advance(ms);
    }
};

// ---- technique animations -------------------------------------------------------------------------

TEST_F(EffectsTest, TechniqueShowsItsFramesForItsCyclesThenEnds) {
    SpellTemplate& t = SpellTemplates[3];
    t.AnimSheet = 0, t.AnimFrames = 2, t.AnimFrameMs = 40;
    CharacterState& caster = Characters[2];
    caster.SpellAnimSpell = 3;
    SpellAnimation& e = caster.SpellAnimations[1];
    // The last two values are the target's index and whether it is an NPC, so 1, 0 means player
    // slot 1. The tick is the current time, which starts frame 0 now.
    e = SpellAnimation{1, static_cast<int32_t>(clock.Now()), 0, 0, 1, 0}; // on the local player
    std::vector<int> shown;
    // The cap of 200 passes, 3200 ms, turns an animation that does not end into a failed
    // comparison instead of an endless loop.
    for (int pass = 0; pass < 200 && e.Active; ++pass) {
        DrawPlayerSpellAnims(2);
        int col = ColumnAt(Bx(5 * 32) + 8, By(5 * 32) + 8, kSpellId, 0);
        // A frame stays up for several passes, so a column is noted only when it differs from the
        // last one. The pass that ends the animation draws nothing and gives -1, which is left
        // out.
        if (col >= 0 && (shown.empty() || shown.back() != col)) shown.push_back(col);
        Pass();
    }
    std::vector<int> expected;
    // AnimFrames is 2 but the sheet has 11 columns: the value counts cycles, each running through
    // columns 0 to 10, which makes 22 entries.
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int f = 0; f <= 10; ++f) expected.push_back(f);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(e.Active, 0);
    // Pass has already cleared the buffer, so a sprite found now could come only from this call on
    // the ended entry.
    DrawPlayerSpellAnims(2);
    EXPECT_EQ(ColumnAt(Bx(5 * 32) + 8, By(5 * 32) + 8, kSpellId, 0), -1);
}

TEST_F(EffectsTest, BigTechniqueOnAnNpcSitsSixteenPixelsLowerThanOnAPlayer) {
    SpellTemplate& t = SpellTemplates[2];
    // The clock stands still in this test and a frame lasts 1000 ms, so both draws show frame 0.
    t.AnimSheet = 0, t.AnimFrames = 1, t.AnimFrameMs = 1000, t.BigSpell = 1;
    MapNpcSlots[4].NpcNum = 1;
    // Sharing player 2's tile lets both halves measure from the same origin, (352, 160).
    MapNpcSlots[4].X = 10, MapNpcSlots[4].Y = 4; // where player 2 stands
    CharacterState& caster = Characters[1];
    caster.SpellAnimSpell = 2;
    const int32_t now = static_cast<int32_t>(clock.Now());
    caster.SpellAnimations[1] = SpellAnimation{1, now, 0, 0, 2, 0};
    DrawPlayerSpellAnims(1);
    // Frame 0 is 96 x 96 at (-32, -32) from the player's origin.
    const int ox = Bx(10 * 32), oy = By(4 * 32);
    // The picture's top-left corner is (320, 128). The probe is one pixel inside on both axes, as
    // the corner itself holds the key colour; the next check, at y = 127, must already miss.
    EXPECT_EQ(ColumnAt(ox - 32 + 1, oy - 32 + 1, kBigSpellId, 0), 0);
    EXPECT_EQ(ColumnAt(ox - 32 + 1, oy - 33, kBigSpellId, 0), -1);
    BackBuffer.Fill(kBackground);
    // Now the target is NPC slot 4. The picture's top moves from oy - 32 to oy - 16, so its last
    // row is oy - 16 + 95 = oy + 79, which the third check below touches.
    caster.SpellAnimations[1] = SpellAnimation{1, now, 0, 0, 4, 1};
    DrawPlayerSpellAnims(1);
    EXPECT_EQ(ColumnAt(ox - 32 + 1, oy - 16, kBigSpellId, 0), 0);
    EXPECT_EQ(ColumnAt(ox - 32 + 1, oy - 17, kBigSpellId, 0), -1);
    EXPECT_EQ(ColumnAt(ox - 32 + 1, oy + 79, kBigSpellId, 0), 0);
}

TEST_F(EffectsTest, TechniqueIndexesNoTableHoldsDrawNothing) {
    // Each row spoils one index and leaves the others usable, so a row that draws something points
    // to the one check that let it through.
    struct Case {
        const char* what;
        int spell, sheet, targetIndex, targetIsNpc;
        uint8_t big;
    };
    const Case cases[] = {
        {"no technique", 0, 0, 2, 0, 0},
        {"technique beyond the table", 99, 0, 2, 0, 0},
        {"negative technique", -3, 0, 2, 0, 0},
        {"sheet below 0", 1, -1, 2, 0, 0},
        {"sheet beyond the loaded ones", 1, 7, 2, 0, 0},
        {"big sheet beyond the loaded ones", 1, 7, 2, 0, 1},
        {"player target 0", 1, 0, 0, 0, 0},
        {"player target beyond the table", 1, 0, 77, 0, 0},
        {"NPC target beyond the slots", 1, 0, 16, 1, 0},
        {"negative NPC target", 1, 0, -2, 1, 0},
    };
    for (const Case& c : cases) {
        BackBuffer.Fill(kBackground);
        // The template starts afresh for each row, so a sheet number or the big flag of the row
        // before cannot linger.
        SpellTemplates[1] = SpellTemplate{};
        SpellTemplates[1].AnimSheet = c.sheet, SpellTemplates[1].AnimFrames = 1, SpellTemplates[1].BigSpell = c.big;
        Characters[1].SpellAnimSpell = c.spell;
        Characters[1].SpellAnimations[1] =
            SpellAnimation{1, static_cast<int32_t>(clock.Now()), 0, 0, c.targetIndex, c.targetIsNpc};
        EXPECT_NO_THROW(DrawPlayerSpellAnims(1)) << c.what;
        int drawn = 0;
        // Looking at every fourth pixel is enough: even a 32 x 32 sprite covers 8 x 8 = 64 of the
        // sampled points, of which the key pixel can hide one at most.
        for (int y = 0; y < BackBuffer.Height(); y += 4)
            for (int x = 0; x < BackBuffer.Width(); x += 4) drawn += At(x, y) != kBackground;
        EXPECT_EQ(drawn, 0) << c.what;
    }
    // The caster's own slot is out of range here, below the first player and beyond the table.
    EXPECT_NO_THROW(DrawPlayerSpellAnims(0));
    EXPECT_NO_THROW(DrawPlayerSpellAnims(99));
}

// ---- potion and warp ------------------------------------------------------------------------------

TEST_F(EffectsTest, PotionShowsNineteenFramesOfItsKindsRow) {
    CharacterState& p = Characters[2];
    // The kind picks the sheet's row, so kind 2 is looked up in row 2.
    p.PotionOn = 1, p.PotionKind = 2, p.PotionFrame = 0, p.PotionTick = static_cast<int32_t>(clock.Now());
    std::vector<int> shown;
    int passes = 0;
    for (; passes < 200 && p.PotionOn; ++passes) {
        DrawPlayerSpellEffect(2);
        int col = ColumnAt(Bx(10 * 32) - 30 + 2, By(4 * 32) - 50 + 2, kPotionId, 2);
        // Unlike the technique test, -1 is not filtered out: a pass in which the potion vanished
        // would show up in the list and fail the comparison.
        if (shown.empty() || shown.back() != col) shown.push_back(col);
        Pass();
    }
    std::vector<int> expected;
    for (int f = 0; f <= 18; ++f) expected.push_back(f);
    expected.push_back(0); // the pass that ends it shows frame 0
    EXPECT_EQ(shown, expected);
    // Each frame lasts just over 60 ms: 64 ms with a 16 ms pass.
    EXPECT_EQ(passes, 19 * 4 + 1);
}

TEST_F(EffectsTest, WarpShowsOneFrameMoreOnTheLocalPlayer) {
    for (int slot : {1, 2}) {
        CharacterState& p = Characters[slot];
        p.WarpOn = 1, p.WarpFrame = 0, p.WarpTick = static_cast<int32_t>(clock.Now());
        // The local player is drawn from LocalViewX and LocalViewY, other players from their tile.
        // For slot 1 that gives 160 + 32 = 192 on both axes.
        const int ox = slot == 1 ? LocalViewX + 32 : Bx(p.X * 32), oy = slot == 1 ? LocalViewY + 32 : By(p.Y * 32);
        std::vector<int> shown;
        for (int pass = 0; pass < 100 && p.WarpOn; ++pass) {
            DrawWarpEffect(slot);
            int col = ColumnAt(ox - 15 + 2, oy - 30 + 2, kWarpId, 0);
            if (col >= 0 && (shown.empty() || shown.back() != col)) shown.push_back(col);
            Pass();
        }
        std::vector<int> expected;
        // The sheet has 7 columns: the local player runs through 0 to 6, another player stops
        // after 5. The frame must be back at 0 afterwards for either, ready for the next warp.
        for (int f = 0; f <= (slot == 1 ? 6 : 5); ++f) expected.push_back(f);
        EXPECT_EQ(shown, expected) << "slot " << slot;
        EXPECT_EQ(p.WarpFrame, 0);
    }
}

// ---- projectiles ----------------------------------------------------------------------------------

class ProjectileTest : public EffectsTest {
protected:
    // The folder is declared first and so destroyed last, after the server and the sound device.
    // Both of those are optional because some tests need neither.
    TempAppFolder folder;
    std::optional<ConnectedServer> server;
    std::optional<FakeSoundDevice> sound;

    void SetUp() override {
        EffectsTest::SetUp();
        // Kind 7 is the short shot, for tests of the range; kind 8 reaches 20 tiles, so that
        // targets and walls come first. Pic becomes the row of the arrow or beam sheet.
        ArrowTemplates[7].Range = 5;
        ArrowTemplates[7].Pic = 1;
        ArrowTemplates[8].Range = 20;
        ArrowTemplates[8].Pic = 2;
    }
    void TearDown() override {
        // Sound is closed while the fake device still exists, as members are destroyed only after
        // TearDown.
        if (sound) CloseSound();
        server.reset();
        EffectsTest::TearDown();
    }

    // Each test passes a port of its own. The function returns void because ASSERT_TRUE can be
    // used only in functions that return nothing.
    void Connect(uint16_t port) {
        server.emplace("127.0.23.1", port);
        ASSERT_TRUE(server->ok());
    }
    void SoundOn() {
        // The device, the setting and the effect file must all be in place before InitSound is
        // called. The ini cache is cleared first so that no value from an earlier folder is used.
        sound.emplace();
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        folder.Write("SFX/explosion.wav", "RIFF");
        SfxVolume = 100;
        ASSERT_TRUE(InitSound());
    }
    // Everything the server received, as notation.
    std::vector<std::string> Received() {
        // Gives messages under way 50 ms to arrive; this does not move the test clock. The
        // server's list grows until ClearReceived, so a test with several parts clears it between
        // them.
        PumpFor(50);
        std::vector<std::string> out;
        for (const std::string& m : server->server.ReceivedMessages()) out.push_back(EncodeNotation(m));
        return out;
    }

    // Builds a fresh shot at distance 0. `kind` must be a valid template index, and `dir` must be
    // 0 to 3: down, up, right, left.
    static PlayerProjectile Shot(int kind, int x, int y, uint8_t dir, uint8_t beam, int32_t now) {
        PlayerProjectile p;
        p.Active = 1, p.ArrowNum = kind, p.SheetRow = ArrowTemplates[kind].Pic, p.LastTick = now;
        p.StartX = x, p.StartY = y, p.Dir = dir, p.Beam = beam;
        // The first column of each direction in the arrow sheet: a shot flying up, direction 1,
        // starts at column 5.
        constexpr int first[4] = {0, 5, 9, 13};
        p.Frame = first[dir];
        return p;
    }
    int32_t Now() const { return static_cast<int32_t>(clock.Now()); }

    // Runs passes of the shooter's projectiles until entry 1 stops; the current rows or columns seen.
    std::vector<int> Fly(int shooter, int maxPasses = 400) {
        std::vector<int> tiles;
        PlayerProjectile& p = Characters[shooter].Projectiles[1];
        for (int pass = 0; pass < maxPasses && p.Active; ++pass) {
            ProcessPlayerProjectiles(shooter);
            // Vertical shots measure their way in DistY, horizontal ones in DistX. The distance
            // only grows; the direction decides whether it is added or subtracted, so 70 pixels up
            // from row 12 is row 12 - 2 = 10.
            const int d = p.Dir < 2 ? p.DistY : p.DistX;
            const int tile = p.Dir == 0 ? p.StartY + d / 32 : p.Dir == 1 ? p.StartY - d / 32
                           : p.Dir == 2 ? p.StartX + d / 32 : p.StartX - d / 32;
            if (tiles.empty() || tiles.back() != tile) tiles.push_back(tile);
            // This also runs after the pass in which the shot ended, so on return the clock is 16
            // ms past the hit. Expected messages therefore carry Now() - 16.
            Pass();
        }
        return tiles;
    }
};

TEST_F(ProjectileTest, ArrowEndsPastItsRangeAndReportsIt) {
    Connect(23101);
    // The local player at row 10 shoots down: start row 11, range 5.
    Characters[1].X = 3, Characters[1].Y = 10;
    Characters[1].Projectiles[1] = Shot(7, 3, 11, 0, 0, Now());
    std::vector<int> rows = Fly(1);
    // Range 5 counts from the start tile, so the last row is 11 + 5 = 16 and six rows are seen.
    EXPECT_EQ(rows, (std::vector<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Characters[1].Projectiles[1].Active, 0);
    EXPECT_EQ(Received(), (std::vector<std::string>{"000001645|"}));
}

TEST_F(ProjectileTest, HitsAreReportedOnlyByTheShootersClient) {
    Connect(23102);
    // Player 2 stands at (10, 4); an NPC at (12, 8); a decor NPC in front of it at (12, 7).
    NpcTemplates[1].Decor = 0;
    NpcTemplates[2].Decor = 1;
    // The decor NPC stands one row before the real one, so a shot down column 12 that did not
    // ignore it would end or report at row 7.
    MapNpcSlots[3].NpcNum = 1, MapNpcSlots[3].X = 12, MapNpcSlots[3].Y = 8;
    MapNpcSlots[5].NpcNum = 2, MapNpcSlots[5].X = 12, MapNpcSlots[5].Y = 7;
    Characters[3].Name = "Third               ";
    Characters[3].Map = 1;
    Characters[3].X = 12, Characters[3].Y = 2;

    // The local player's arrow flying right along row 4 reaches player 2 at column 10.
    Characters[1].Projectiles[1] = Shot(8, 6, 4, 2, 0, Now());
    Fly(1);
    EXPECT_EQ(Characters[1].Projectiles[1].Active, 0);
    const std::vector<std::string> first = Received();
    ASSERT_EQ(first.size(), 1u);
    // The fields after the number are 0 for a player or 1 for an NPC, the slot, the tile, the tick
    // of the hit and the beam flag.
    EXPECT_EQ(first[0], "4257287276|0|2|10|4|" + std::to_string(Now() - 16) + "|0|");
    server->server.ClearReceived();

    // The local player's beam flying down column 12 passes the decor NPC and reaches NPC slot 3.
    Characters[1].Projectiles[1] = Shot(8, 12, 5, 0, 1, Now());
    Fly(1);
    const std::vector<std::string> second = Received();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], "4257287276|1|3|12|8|" + std::to_string(Now() - 16) + "|1|");
    server->server.ClearReceived();

    // Player 3's arrow reaches the same NPC: it ends there, and this client reports nothing.
    Characters[3].Projectiles[1] = Shot(8, 12, 3, 0, 0, Now());
    Fly(3);
    EXPECT_EQ(Characters[3].Projectiles[1].Active, 0);
    // From row 3, five tiles lead to row 8, the real NPC's row, so the decor NPC did not stop this
    // arrow either.
    EXPECT_EQ(Characters[3].Projectiles[1].DistY / 32, 5);
    EXPECT_TRUE(Received().empty());
}

TEST_F(ProjectileTest, AShooterOnItsOwnProjectileIsReportedAndHoldsItsOtherProjectiles) {
    Connect(23103);
    NpcTemplates[1].Decor = 0;
    struct Case {
        const char* what;
        int shooter, x, y;
        bool reported;
    } cases[] = {{"the local player", 1, 5, 5, true}, {"another player", 2, 10, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->server.ClearReceived();
        // The shooter has run ahead of its own arrow onto the arrow's tile, where an NPC stands too.
        MapNpcSlots[4].NpcNum = 1, MapNpcSlots[4].X = c.x, MapNpcSlots[4].Y = c.y;
        Characters[c.shooter].Projectiles[1] = Shot(8, c.x - 1, c.y, 2, 0, Now());
        // 40 / 32 = 1 tile from column x - 1, which puts the arrow on the shooter's own tile.
        Characters[c.shooter].Projectiles[1].DistX = 40; // current column x
        Characters[c.shooter].Projectiles[2] = Shot(8, 3, 12, 2, 0, Now()); // on a free row
        // Time has passed for both shots, so a distance of 0 on the second shows that it was held
        // back, not that no movement was due.
        clock.Advance(50);
        ProcessPlayerProjectiles(c.shooter);
        EXPECT_EQ(Characters[c.shooter].Projectiles[1].Active, 1); // flies on
        EXPECT_EQ(Characters[c.shooter].Projectiles[2].DistX, 0); // waits for the next pass
        const std::vector<std::string> expected =
            c.reported ? std::vector<std::string>{"4257287276|0|1|5|5|" + std::to_string(Now()) + "|0|"}
                       : std::vector<std::string>{};
        EXPECT_EQ(Received(), expected); // the NPC on the tile is not tested in this pass
        EXPECT_EQ(MapNpcSlots[4].NpcNum, 1);
        MapNpcSlots[4] = MapNpcSlot{};
    }
}

TEST_F(ProjectileTest, AProjectileEndingAtItsRangeIsStillTestedOnItsLastTile) {
    Connect(23106);
    // Range 5 down from row 11: the last tile is row 16, where player 2 stands, then a wall.
    Characters[2].X = 3, Characters[2].Y = 16;
    Characters[1].Projectiles[1] = Shot(7, 3, 11, 0, 0, Now());
    Fly(1);
    EXPECT_EQ(Characters[1].Projectiles[1].Active, 0);
    std::vector<std::string> got = Received();
    // The order counts: the range is reported first, then the hit on the same tile. The hit is
    // compared by its beginning only, leaving out the tick and the beam flag.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "000001645|");
    EXPECT_EQ(got[1].rfind("4257287276|0|2|3|16|", 0), 0u) << got[1];
    server->server.ClearReceived();

    Characters[2].X = 10, Characters[2].Y = 4;
    // With player 2 moved away, the last tile itself is blocked. The range and the wall are both
    // reported, and the wall's message has an extra field, 1.
    Cell(3, 16).Attribute = 1;
    Characters[1].Projectiles[1] = Shot(7, 3, 11, 0, 1, Now());
    Fly(1);
    EXPECT_EQ(Received(), (std::vector<std::string>{"000001645|", "000001645|1|"}));
    server->server.ClearReceived();

    // An NPC's arrow of range 5 down from row 0 ends on row 5, the local player's.
    MapNpcSlots[6].NpcNum = 1;
    NpcProjectile& n = MapNpcSlots[6].Projectiles[1];
    n.Active = 1, n.ArrowNum = 7, n.SheetRow = 1, n.LastTick = Now(), n.StartX = 5, n.StartY = 0, n.Dir = 0;
    for (int pass = 0; pass < 400 && n.Active; ++pass) {
        ProcessNpcProjectiles(6);
        Pass();
    }
    // Row 0 plus 5 is the local player's row. The hit is the sole message: the end of an NPC's
    // range is not reported.
    EXPECT_EQ(n.DistY / 32, 5);
    EXPECT_EQ(Received(), (std::vector<std::string>{"arrowhitnpc|6|"}));
}

TEST_F(ProjectileTest, WallsStopProjectilesAndDirectionBlocksLetThroughWhatTheyAllow) {
    Connect(23104);
    // A tile's data uses the facings of characters, 0 up, 1 down, 2 left, 3 right, while a shot's
    // `dir` swaps each pair: a shot to the right has dir 2 but needs facing 3 in the data.
    // `localFacing` varies to show that the local player's own facing plays no part.
    struct Case {
        const char* what;
        uint8_t attribute;
        int data1, data2, data3;
        uint8_t localFacing;
        bool stops;
    };
    // The arrow flies right (facing 3) through the tile (8, 4).
    const Case cases[] = {
        {"blocked tile, whatever the local player faces", 1, 0, 0, 0, 0, true},
        {"blocked tile with data naming its direction", 1, 3, 3, 3, 3, true},
        {"direction block letting right through", 29, -1, 3, -1, 0, false},
        {"direction block letting only up and down through", 29, 0, 1, -1, 3, true},
        {"plain tile", 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        MapCell& cell = Cell(8, 4);
        cell.Attribute = c.attribute, cell.Data1 = c.data1, cell.Data2 = c.data2, cell.Data3 = c.data3;
        Characters[1].Dir = c.localFacing;
        Characters[1].Projectiles[1] = Shot(8, 6, 4, 2, 1, Now());
        // This second shot flies on unhindered, so the message list must hold nothing about it.
        Characters[1].Projectiles[2] = Shot(8, 6, 9, 2, 0, Now()); // on a free row
        server->server.ClearReceived();
        int pass = 0;
        // Stops at 96 pixels, column 6 + 3 = 9. That is past the tested tile but short of player 2
        // in column 10, whose hit would add a message.
        while (pass < 200 && Characters[1].Projectiles[1].Active && Characters[1].Projectiles[1].DistX < 3 * 32) {
            ProcessPlayerProjectiles(1);
            Pass();
            ++pass;
        }
        const PlayerProjectile& p = Characters[1].Projectiles[1];
        EXPECT_EQ(p.Active == 0, c.stops) << c.what;
        if (c.stops) {
            // Column 6 plus 2 is the tested tile, so the beam ended on it and not before it.
            EXPECT_EQ(p.DistX / 32, 2) << c.what;
            EXPECT_EQ(Received(), (std::vector<std::string>{"000001645|1|"})) << c.what;
        } else {
            EXPECT_TRUE(Received().empty()) << c.what;
        }
        // `cell` is a reference, so this resets the map itself before the next case.
        cell = MapCell{};
    }
}

TEST_F(ProjectileTest, NpcProjectileHitsAreReportedForTheLocalPlayerOnly) {
    Connect(23105);
    SoundOn();
    MapNpcSlots[6].NpcNum = 1;
    MapNpcSlots[6].X = 10, MapNpcSlots[6].Y = 8;
    // Up column 10 toward player 2 at (10, 4), and left along row 5 toward the local player at (5, 5).
    auto launch = [&](int entry, int x, int y, uint8_t dir) {
        NpcProjectile& p = MapNpcSlots[6].Projectiles[entry];
        p = NpcProjectile{};
        p.Active = 1, p.ArrowNum = 8, p.SheetRow = 2, p.LastTick = Now(), p.StartX = x, p.StartY = y, p.Dir = dir;
    };
    launch(1, 10, 7, 1);
    launch(2, 9, 5, 3);
    for (int pass = 0; pass < 400 && (MapNpcSlots[6].Projectiles[1].Active || MapNpcSlots[6].Projectiles[2].Active);
         ++pass) {
        ProcessNpcProjectiles(6);
        Pass();
    }
    EXPECT_EQ(MapNpcSlots[6].Projectiles[1].DistY / 32, 3); // ended on player 2's tile
    EXPECT_EQ(MapNpcSlots[6].Projectiles[2].DistX / 32, 4); // ended on the local player's tile
    EXPECT_EQ(Received(), (std::vector<std::string>{"arrowhitnpc|6|"}));
    // Both hits play the sound, though just the one on the local player was sent to the server.
    EXPECT_EQ(sound->EffectNames(), (std::vector<std::string>{"explosion.wav", "explosion.wav"}));
}

TEST_F(ProjectileTest, PlayerArrowCyclesThroughItsDirectionsColumns) {
    Characters[2].Projectiles[1] = Shot(8, 10, 12, 1, 0, Now()); // flying up from row 12
    std::vector<int> columns;
    const PlayerProjectile& p = Characters[2].Projectiles[1];
    for (int pass = 0; pass < 60 && columns.size() < 6; ++pass) {
        ProcessPlayerProjectiles(2);
        // The arrow flies up, so the sample point follows it by subtracting DistY from its start
        // row.
        int col = ColumnAt(Bx(10 * 32) + 4, By(12 * 32 - p.DistY) + 4, kArrowId, 2, 16);
        if (col >= 0 && (columns.empty() || columns.back() != col)) columns.push_back(col);
        Pass();
    }
    // Flying up uses columns 5 to 7; six entries show the wrap from 7 back to 5.
    EXPECT_EQ(columns, (std::vector<int>{5, 6, 7, 5, 6, 7}));
}

TEST_F(ProjectileTest, BeamShowsTailBodyAndHead) {
    // A beam fired to the right from (2, 12), 100 pixels out.
    PlayerProjectile& p = Characters[2].Projectiles[1];
    p = Shot(8, 2, 12, 2, 1, Now());
    // The clock has not moved since the shot was made, so the beam is drawn at exactly 100 pixels.
    p.DistX = p.DistY = 100;
    ProcessPlayerProjectiles(2);
    // The tail starts at x = 96 and the head at 196. Body pieces are laid back from the head in
    // steps of 32, at 164 and 132.
    const int y = By(12 * 32) + 4, sx = Bx(2 * 32), hx = sx + 100;
    EXPECT_EQ(ColumnAt(sx + 4, y, kBeamId, 2, 6), 3);          // tail pointing back left
    EXPECT_EQ(ColumnAt(hx - 32 + 4, y, kBeamId, 2, 6), 5);     // body pieces behind the head
    EXPECT_EQ(ColumnAt(hx - 64 + 4, y, kBeamId, 2, 6), 5);
    EXPECT_EQ(ColumnAt(hx + 4, y, kBeamId, 2, 6), 2);          // head pointing right
    EXPECT_EQ(ColumnAt(hx + 32 + 4, y, kBeamId, 2, 6), -1);
}

TEST_F(ProjectileTest, ProjectilesOffTheMapDrawNothingAndHarmNothing) {
    // Beyond the map's last column, with a kind that no longer names a template.
    PlayerProjectile& p = Characters[2].Projectiles[1];
    p = Shot(8, MaxMapX + 1, 3, 2, 0, Now());
    NpcProjectile& n = MapNpcSlots[2].Projectiles[1];
    // Index 500 has no arrow template, and row -1 with direction 1 leads further off the map.
    n.Active = 1, n.ArrowNum = 500, n.StartX = 3, n.StartY = -1, n.Dir = 1;
    BackBuffer.Fill(kBackground);
    EXPECT_NO_THROW(ProcessPlayerProjectiles(2));
    EXPECT_NO_THROW(ProcessNpcProjectiles(2));
    EXPECT_EQ(n.Active, 0); // no range: it ends at once
    for (int y = 0; y < BackBuffer.Height(); ++y)
        for (int x = 0; x < BackBuffer.Width(); ++x)
            ASSERT_EQ(At(x, y), kBackground) << "drawn at " << x << ", " << y;
    // Slots 0 and 16 lie just outside the NPC slots on either side, and 99 is beyond the players.
    EXPECT_NO_THROW(ProcessNpcProjectiles(0));
    EXPECT_NO_THROW(ProcessNpcProjectiles(16));
    EXPECT_NO_THROW(ProcessPlayerProjectiles(99));
}

} // namespace
} // namespace client::test
