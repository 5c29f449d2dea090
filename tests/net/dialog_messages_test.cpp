// The server messages that open and fill the small dialogs: the tournament dialog, the fusion
// window, the picture window and the other player's inventory; hostile values take the reception
// error path.
#include "../panels/dialogs_fixture.h"
#include "panels/Lettre.h"
#include "panels/hud_windows.h"
#include "platform/process.h"
#include "sample_folder.h"

#include <QBuffer>
#include <QImage>

namespace client {
namespace {

using test::Dispatch;
using Parts = std::vector<std::string>;

// Fixture for messages handled with a game window already set up by DialogGame. SetUp runs the
// base first, then adds what an inventory view of player 2 needs: a name for slot 2 and enough
// access for the local player. A test that wants the refusal lowers the access again before it
// dispatches.
class DialogMessages : public test::DialogGame {
protected:
    void SetUp() override {
        DialogGame::SetUp();
        StorePlayerName(2, "Zo");
        StorePlayerAccess(LocalSlot, 1); // another player's inventory opens from access 1
    }
    // "playerinvcible" for player slot `slot`: currency 1 in inventory slot 2 (amount 500), item 3
    // in slot 5, the rest empty.
    static Parts InventoryView(std::string slot) {
        // Nine parts come first: the message name, a filler, the player slot, the player's name,
        // the level and four statistics. Three parts per inventory slot follow (number, amount,
        // durability), so slot i starts at part 3 * i + 6: slot 5 at part 21, slot 24 at part 78,
        // and the whole message has 81 parts.
        Parts m{"playerinvcible", "x", slot, "Zo", "12", "30", "20", "10", "15"};
        for (int i = 1; i <= 24; ++i) {
            const bool gold = i == 2, item = i == 5;
            m.push_back(gold ? "1" : item ? "3" : "0");
            m.push_back(gold ? "500" : item ? "1" : "0");
            m.push_back(item ? "40" : "0");
        }
        return m;
    }
};

std::string Png(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    // The pixels of a new QImage are uninitialised, so the fill is what makes the picture well
    // defined. Only its width matters to the callers.
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string Text(const QLabel* label) {
    return FromQString(label->text());
}

TEST_F(DialogMessages, OpenTheirWindowsOverTheMainWindow) {
    const struct {
        Parts message;
        std::function<void()> check;
    } cases[] = {
        {{"creationtournoi"},
         [] {
             // The Loaded accessor can report null, so it proves that the message opened the
             // window before the next lines use the reference. A failing ASSERT leaves only this
             // lambda, not the loop that calls it.
             ASSERT_NE(LoadedTournamentWindow(), nullptr);
             EXPECT_TRUE(TournamentWindow().isVisible());
             EXPECT_EQ(TournamentWindow().parentWidget(), &MainGameWindow());
         }},
        {{"ouvrirfusionobjet"},
         [] {
             ASSERT_NE(LoadedFusionWindow(), nullptr);
             EXPECT_TRUE(FusionWindow().isVisible());
             EXPECT_EQ(FusionWindow().Alpha(), 245);
             EXPECT_EQ(FusionWindow().parentWidget(), &MainGameWindow());
         }},
        {{"images", "3"},
         [] {
             photo* w = LoadedHudWindow<photo>();
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(w->isVisible());
             EXPECT_EQ(w->parentWidget(), &MainGameWindow());
             EXPECT_EQ(w->Picphoto->Picture().width(), 40);
             EXPECT_EQ(w->Picture1->Picture().width(), 20);
         }},
        {{"lettres", "Cher <b>ami</b>, <img src=x>"},
         [] {
             Lettre* w = LoadedHudWindow<Lettre>();
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(w->isVisible());
             EXPECT_EQ(w->parentWidget(), &MainGameWindow());
             // The letter must be shown as typed. If the text were taken as rich text, the tags
             // would be missing from the plain text read back here.
             EXPECT_EQ(w->TextLettre->toPlainText(), QString("Cher <b>ami</b>, <img src=x>"));
             w->FemreLettre_Click();
             EXPECT_EQ(LoadedHudWindow<Lettre>(), nullptr);
         }},
        {InventoryView("2"),
         [] {
             ASSERT_NE(LoadedOtherInventoryWindow(), nullptr);
             FrmInvJoueur& w = OtherInventoryWindow();
             EXPECT_TRUE(w.isVisible());
             EXPECT_EQ(w.parentWidget(), &MainGameWindow());
             EXPECT_EQ(Text(w.lblname), "Nom du joueur : Zo");
             EXPECT_EQ(Text(w.lbllevel), "Level du joueur : 12");
             EXPECT_EQ(Text(w.lblstr), "Force du joueur : 30");
             EXPECT_EQ(Text(w.lbldef), "Defense du joueur : 20");
             EXPECT_EQ(Text(w.lblmagi), "Magie du joueur : 10");
             EXPECT_EQ(Text(w.lblspeed), "Vitesse du joueur : 15");
             // Comes from inventory slot 2, where item 1 has the amount 500, and not from one of
             // the leading parts.
             EXPECT_EQ(Text(w.lblTavos), "Tavos du joueur : 500");
             EXPECT_EQ(InvItemOf(2, 5), 3);
             EXPECT_EQ(InvDurabilityOf(2, 5), 40);
         }},
    };
    // Both files must exist before the "images" message is dispatched. The different sizes show
    // which folder feeds which picture: 40 wide for Picphoto, 20 for Picture1.
    dir.Write("Themes/Pic/3.png", Png(40));
    dir.Write("Game Data/L/3.png", Png(20));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message[0]);
        Dispatch(c.message);
        ASSERT_FALSE(ReceptionFailed());
        c.check();
        EXPECT_TRUE(sent.Take().empty());
    }
}

TEST_F(DialogMessages, OtherInventoryDrawsThatPlayersSlots) {
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    // Skins kept from another folder would hide the sample ones. The same call at the end drops
    // the sample skins again.
    ClearSkinCache();
    StoreInvItem(1, 1, 7);     // the local player's own slot is not drawn
    StoreInvItem(2, 3, 99999); // names no record: the box is cleared, not given the empty skin
    FillOtherInventory(2);
    FrmInvJoueur& w = OtherInventoryWindow();
    // picInv counts from 0 while inventory slots count from 1: box 0 is slot 1, box 2 is slot 3
    // and box 23 is slot 24. An empty slot still gets a picture, so a null picture marks the slot
    // whose item number has no record.
    EXPECT_FALSE(w.picInv[0]->Picture().isNull());
    EXPECT_TRUE(w.picInv[2]->Picture().isNull());
    EXPECT_FALSE(w.picInv[23]->Picture().isNull());
    ClearSkinCache();
}

TEST_F(DialogMessages, HostileInventoryViewsTakeTheReceptionErrorPath) {
    // A valid view comes first, so that the window and the inventory table hold known values which
    // the refused messages must leave alone.
    Dispatch(InventoryView("2"));
    ASSERT_FALSE(ReceptionFailed());
    Parts shortView = InventoryView("2");
    shortView.resize(shortView.size() - 1);
    Parts hugeItem = InventoryView("2");
    // Part 78 is the item number of slot 24, the last one. A handler that stored slots while still
    // reading would have changed the first 23 before meeting this value.
    hugeItem[3 * 24 + 6] = "1e12";
    for (Parts message : {InventoryView("0"), InventoryView("-1"), InventoryView("99999"),
                          InventoryView("1e12"), shortView, hugeItem}) {
        SCOPED_TRACE(message[2]);
        // The changed name would show up in lblname if a refused message had reached the window.
        // The loop takes its messages by value for this edit.
        message[3] = "Autre";
        TestExitGuard exits;
        EXPECT_THROW(Dispatch(message), ProcessExit);
        ASSERT_FALSE(dialogs.shown.empty());
        dialogs.shown.clear();
        // While the failure stands no message is dispatched, so without this call the next turn
        // would throw nothing.
        ClearReceptionFailure();
        EXPECT_EQ(Text(OtherInventoryWindow().lblname), "Nom du joueur : Zo");
        EXPECT_EQ(InvItemOf(2, 5), 3);
        EXPECT_EQ(InvItemOf(2, 24), 0);
    }
}

TEST_F(DialogMessages, AnInventoryViewForAPlayerWithoutAccessIsIgnored) {
    StorePlayerAccess(LocalSlot, 0);
    Dispatch(InventoryView("2"));
    EXPECT_FALSE(ReceptionFailed());
    EXPECT_EQ(LoadedOtherInventoryWindow(), nullptr);
    EXPECT_EQ(InvItemOf(2, 5), 0);
}

} // namespace
} // namespace client
