/*
 * Feeds key events straight to OnGameKey and OnGameKeyPress and checks what comes out: messages
 * sent, calls to the panels, the bubble's text and the held-key flags. Which letter does what is
 * read from Config/Touches.ini, where a setting holds a position in a key table. sent.Take() hands
 * over the messages and empties the list, while panels.calls keeps growing until a test clears it,
 * so the expected lists depend on the order of the checks.
 */
#include "core/game_keys.h"

#include "panels/frmInfoBulle.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using Sent = std::vector<std::string>;
using Calls = std::vector<std::string>;

class GameKeys : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The positions count from 0 for A, so 23 is X, 18 is S and 25 is Z; the letters pressed
        // in the tests below follow from these numbers.
        dir.Write("Config/Touches.ini", "[TOUCHES]\r\noption=14\r\nstat=2\r\nguilde=6\r\npotionmana=12\r\n"
                                        "potionvie=21\r\njoueur=9\r\nitem=8\r\nfintransfo=19\r\nCastSpeel=10\r\n"
                                        "courir=18\r\nattaque=23\r\npomru=25\r\n");
    }
    // The first argument tells the direction: 1 for a key going down, 0 for one coming up.
    static void Down(int key) { OnGameKey(1, key, 0); }
    static void Up(int key) { OnGameKey(0, key, 0); }
    static void Press(int key) {
        Down(key);
        Up(key);
    }
    static std::string Bubble() { return FromQString(InfoBulle().txtbox->toPlainText()); }
};

TEST_F(GameKeys, SettingsNameTheirKeysThroughTheKeyTable) {
    EXPECT_EQ(ConfiguredKey("attaque"), 'X');
    EXPECT_EQ(ConfiguredKey("missing"), 'A');
    // A position beyond the table and a value that is no number both fall back to A, like a
    // missing setting.
    dir.Write("Config/Touches.ini", "[TOUCHES]\r\nattaque=39\r\ncourir=abc\r\npomru=36\r\n");
    EXPECT_EQ(ConfiguredKey("attaque"), 'A');
    EXPECT_EQ(ConfiguredKey("courir"), 'A');
    EXPECT_EQ(ConfiguredKey("pomru"), 17); // Ctrl
}

TEST_F(GameKeys, ArrowsRunAttackAndKiSetTheHeldFlags) {
    Down(VkUp);
    Down(VkLeft);
    EXPECT_TRUE(DirLeft);
    EXPECT_FALSE(DirUp); // an arrow clears the other three
    EXPECT_EQ(panels.calls, (Calls{"hide-step-windows", "hide-step-windows"}));
    Down('S');
    EXPECT_TRUE(RunHeld);
    Up('X'); // the attack and ki keys set their flag on the way up too
    Up('Z');
    EXPECT_TRUE(AttackHeld && KiHeld);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GameKeys, WhileAMapIsAwaitedKeysOnlyClearFlags) {
    // The flags start as held, so the test can see them cleared rather than merely not set.
    DirUp = RunHeld = AttackHeld = true;
    AwaitingMap = true;
    Down(VkUp);
    Down('S');
    Up('X');
    Down(VkSpace);
    EXPECT_FALSE(DirUp || RunHeld || AttackHeld);
    EXPECT_TRUE(panels.calls.empty());
}

TEST_F(GameKeys, ChatModeKeepsOnlyTheFunctionKeysSpaceAndEscape) {
    Me().ChatActive = 1;
    Me().Access = 2;
    for (int key : std::initializer_list<int>{VkF1, VkF1 + 1, VkSpace, VkEscape, VkUp, 'S', 'I', 'Z', 'X'}) Down(key);
    EXPECT_EQ(sent.Take(), (Sent{"fintransformation|$", "etatjoueur|$", "REQUESTEDITITEM2|$", "ONLINELIST|$",
                                 "PANNELSIACCES|$"}));
    EXPECT_EQ(panels.calls, Calls{"chat"});
    EXPECT_FALSE(DirUp || RunHeld || KiHeld || AttackHeld);
    Up('X'); // the attack key still counts on the way up, the ki key not
    Up('Z');
    EXPECT_TRUE(AttackHeld);
    EXPECT_FALSE(KiHeld);
}

TEST_F(GameKeys, StateKeysAreRefusedDuringAnAction) {
    Me().MoveKind = 1;
    // Function key codes follow one another, so this is F5. The refused press shows the bubble and
    // sends nothing.
    Down(VkF1 + 4);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Bubble(), "Impossible, Action en cours...");
    Me().MoveKind = 0;
    Down(VkF1 + 4);
    EXPECT_EQ(sent.Take(), Sent{"etatjoueur3|$"});
}

TEST_F(GameKeys, EndTurnsClockwiseOncePerSecond) {
    // The turn goes from 0 to 3, 1 and 2. The press after 999 ms is ignored, and the one at 1001
    // ms counts.
    Me().Dir = 0;
    Down(VkEnd);
    clock.Advance(999);
    Down(VkEnd);
    EXPECT_EQ(Me().Dir, 3);
    clock.Advance(2);
    Down(VkEnd);
    EXPECT_EQ(Me().Dir, 1);
    EXPECT_EQ(sent.Take(), (Sent{"playerdir|3|$", "playerdir|1|$"}));
    InputLocked2 = true; // knocked out: the turn shows but is not told
    clock.Advance(1001);
    Down(VkEnd);
    EXPECT_EQ(Me().Dir, 2);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GameKeys, EnterOnTheTileUnderThePlayer) {
    Cell(5, 5).Attribute = 17; // chest
    // A full press, down and up, on a chest yields one pick-up and two opening messages.
    Press(VkReturn);
    EXPECT_EQ(sent.Take(), (Sent{"mapgetitem|$", "opencoffre|$", "opencoffre|$"}));

    Cell(5, 5).Attribute = 9; // shop zone
    // The cell's Data1 is the shop number that ends up in TradeShop.
    Cell(5, 5).Data1 = 4;
    panels.npcTextVisible = true;
    Me().NpcTextInterval = 40;
    Down(VkReturn);
    EXPECT_EQ(Me().TradeShop, 4);
    EXPECT_EQ(Me().NpcTextInterval, 0);
    EXPECT_EQ(panels.calls, Calls{"shop-menu"});
    EXPECT_TRUE(sent.messages.empty()); // the text window takes Enter: no pick-up

    panels.calls.clear();
    Cell(5, 5).Attribute = 13;
    Cell(5, 5).String1 = "Partir ?";
    Down(VkReturn);
    EXPECT_EQ(panels.calls, Calls{"warp-question:Partir ?"});
}

TEST_F(GameKeys, PotionsAndWindows) {
    // The item of type 5 answers the life potion key only. The message carries inventory slot 7,
    // not template 2.
    ItemTemplates[2].Type = 5;
    Me().Inventory[7].ItemNum = 2;
    Down('M');
    EXPECT_EQ(Bubble(), "Tu n'as plus de potion d'\xE9nergie.");
    Down('V');
    EXPECT_EQ(Bubble(), "Tu as avez bus une potion de vie.");
    EXPECT_EQ(sent.Take(), Sent{"USEITEM|7|$"});

    for (int key : std::initializer_list<int>{'O', 'C', 'J', 'I', 'K', 'G'}) Down(key);
    EXPECT_EQ(panels.calls, (Calls{"options", "info", "quests", "inventory", "refresh-inventory", "worldmap"}));
    EXPECT_EQ(sent.Take(), (Sent{"listequete|$", "ONLINELIST|$", "guildmenu|$"}));
    // While the auction window is visible, the inventory key does nothing.
    panels.auctionVisible = true;
    panels.calls.clear();
    Down('I');
    EXPECT_TRUE(panels.calls.empty());
}

TEST_F(GameKeys, TeleportToTheChosenDestination) {
    Down('T');
    // The literal is split so that the e is not read as part of the hex escape.
    EXPECT_EQ(Bubble(), "Aucune destination selectionn\xE9" "e !");
    panels.worldMapLocation = 4;
    Down('T');
    EXPECT_EQ(sent.Take(), (Sent{"warpspec|$", "capitalcity|$"}));
    EXPECT_EQ(panels.worldMapCooldown, 10);
    // The successful teleport set the cooldown to 10, so this press is refused and the bubble
    // gives the seconds left.
    Down('T');
    EXPECT_EQ(Bubble(), "Merci d'attendre 10 secondes avant de pouvoir vous re-t\xE9l\xE9port\xE9");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GameKeys, ScreenshotKeyOutsideChatOnly) {
    Down(VkF12);
    Me().ChatActive = 1;
    Down(VkF12);
    EXPECT_EQ(panels.calls, Calls{"screenshot"});
}

TEST_F(GameKeys, EnterTypedFacingACodeDoorOrASign) {
    test::ScriptedDialogs dialogs;
    // Direction 3 faces right, so from (5, 5) the tile concerned is (6, 5).
    Me().Dir = 3;
    Cell(6, 5).Attribute = 23;
    Cell(6, 5).String1 = "Sesame";
    // The code is compared with case, and cancelling gives the same message as a wrong code.
    dialogs.inputAnswers = {std::string("sesame"), std::nullopt, std::string("Sesame")};
    OnGameKeyPress(13);
    OnGameKeyPress(13); // cancelled
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Mauvais code!", "Mauvais code!"}));
    OnGameKeyPress(13);
    EXPECT_EQ(sent.Take(), Sent{"OUVRIRE|6|5|$"});
    EXPECT_EQ(DoorOpen(6, 5), 1);
    OnGameKeyPress(13); // already open: nothing asked
    // Three questions and two messages make five; a further question would make six.
    EXPECT_EQ(dialogs.shown.size(), 5u);

    Cell(6, 5).Attribute = 14;
    // The cell keeps "Sesame" as the sign's first text, and the second is shown without its outer
    // spaces.
    Cell(6, 5).String2 = " Attention ";
    OnGameKeyPress(13);
    EXPECT_EQ(panels.calls, (Calls{"face:0", "text:Sesame", "text:Attention"}));
    panels.calls.clear();
    Me().Y = 1; // rows 0 and 1 never read a sign
    // The same sign is copied to row 1, so the row is the only reason for the silence.
    Cell(6, 1) = Cell(6, 5);
    OnGameKeyPress(13);
    EXPECT_TRUE(panels.calls.empty());

    Me().X = MaxMapX; // facing beyond the edge: nothing, no trap
    Me().Y = 5;
    OnGameKeyPress(13);
    // The attribute is on the player's own tile this time, so it works although the tile faced is
    // off the map.
    Cell(MaxMapX, 5).Attribute = 16;
    OnGameKeyPress(13);
    EXPECT_EQ(sent.Take(), Sent{"010184|$"});
}

} // namespace
} // namespace client
