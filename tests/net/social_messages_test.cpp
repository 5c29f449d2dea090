// The social, guild, travel and ranking messages: what each one fills or opens, and how a count
// beyond the fields present ends in the reception error without touching the lists.
#include "../panels/social_fixture.h"
#include "panels/frmCarte.h"
#include "panels/Classement.h"
#include "panels/frmVIP.h"
#include "core/admin_online_list.h"
#include "platform/process.h"

#include <functional>

namespace client {
namespace {

using test::Dispatch;
using test::Entries;
using Parts = std::vector<std::string>;
using Strings = std::vector<std::string>;

// Adds nothing to the fixture and only names the suite. Each test gets a new object, while the
// cases within a test share one.
class SocialMessages : public test::SocialGame {};

// The cases build on each other and must stay in order: the empty "listenligne" clears what the
// first case filled, "guildmenumembre" hides the panel that "guildmenuadmin" showed, and
// "fermeduo" closes the window that "demarreduo" opened.
TEST_F(SocialMessages, EachMessageFillsItsWindow) {
    struct Case {
        Parts message;
        std::function<void()> check;
        // The exact sounds the message plays. An empty list means that it must stay silent.
        Strings sounds;
    } cases[] = {
        {{"listenligne", "2", "  Alice ", "Bob  "},
         [] { EXPECT_EQ(Entries(FriendsWindow().listAmiONLINE), (Strings{"Alice", "Bob"})); }, {}},
        {{"listenligne", "0"}, [] { EXPECT_TRUE(Entries(FriendsWindow().listAmiONLINE).empty()); }, {}},
        {{"listhorsligne", "1", " Zed "},
         [] {
             EXPECT_EQ(Entries(FriendsWindow().ListAmiOFFLINE), (Strings{"Zed"}));
             EXPECT_TRUE(Entries(FriendsWindow().listAmiONLINE).empty()); // the other list is its own
         },
         {}},
        {{"onlinelist", "3", "Carl", "x", "Anna ", "y", "Bea", "z"},
         [] {
             // The count is in pairs of fields, so 3 stands for six fields, of which the names are
             // kept, trimmed. Only this window sorts them; the administrators' list and the guild
             // window keep the order of the message.
             EXPECT_EQ(Entries(PlayerListWindow().lstOnline), (Strings{"Anna", "Bea", "Carl"})); // sorted
             EXPECT_EQ(AdminOnlineList, (Strings{"Carl", "Anna", "Bea"}));
             EXPECT_EQ(Entries(GuildWindow().guildlist), (Strings{"Carl", "Anna", "Bea"}));
         },
         {}},
        {{"listeguilde", "2", " Moi ", "0", "Ugo", "3"},
         [] { EXPECT_EQ(Entries(GuildWindow().ListGUILDE), (Strings{"Moi", "Ugo"})); }, {}},
        {{"noteami", "  bon ami  "},
         [] { EXPECT_EQ(FromQString(FriendsWindow().NoteTxt->text()), "bon ami"); }, {"MENU_Valider.wav"}},
        // A note longer than the box lets a player type is shown whole.
        {{"noteami", std::string(60, 'n')},
         [] { EXPECT_EQ(FromQString(FriendsWindow().NoteTxt->text()), std::string(60, 'n')); }, {"MENU_Valider.wav"}},
        {{"guildmenuadmin"},
         [] {
             FrmGuild& g = GuildWindow();
             EXPECT_TRUE(g.isVisible());
             EXPECT_TRUE(g.picadmin->isVisibleTo(&g));
             // The spaces around the guild name belong to the expected caption. The text for
             // ordinary members differs by a single word.
             EXPECT_EQ(FromQString(g.lblGuildName->text()), "Liste des membres de ta Guilde :   Lames  ");
         },
         {"MENU_Valider.wav"}},
        {{"guildmenumembre"},
         [] {
             FrmGuild& g = GuildWindow();
             EXPECT_FALSE(g.picadmin->isVisibleTo(&g));
             EXPECT_EQ(FromQString(g.lblGuildName->text()), "Liste des membres de la Guilde :   Lames  ");
         },
         {"MENU_Valider.wav"}},
        {{"guildmenucreation"}, [] { EXPECT_TRUE(GuildCreationWindow().isVisible()); }, {"MENU_Valider.wav"}},
        {{"demandedeguild", "Lames"},
         [] {
             EXPECT_FALSE(MainGameWindow().PicAddGuild->isHidden());
             EXPECT_EQ(FromQString(MainGameWindow().lblnameG->text()), "Lames");
         },
         {"MENU_Fermer.wav"}},
        {{"duo", "Zo\xE9"},
         [] {
             EXPECT_FALSE(MainGameWindow().PicDUO->isHidden());
             EXPECT_EQ(FromQString(MainGameWindow().lblduo->text()), "Zo\xE9");
         },
         {"MENU_Fermer.wav"}},
        {{"demarreduo", "<b>Zo</b>"},
         [] {
             FrmDuo* duo = LoadedDuoWindow();
             // Inside a lambda this returns from the check alone, before the null window is used;
             // the loop still goes on to the next case.
             ASSERT_TRUE(duo);
             EXPECT_TRUE(duo->isVisible());
             // The name comes from the server, and plain text keeps its tags from being read as
             // formatting: "<b>Zo</b>" has to appear letter for letter.
             EXPECT_EQ(duo->lblduo->textFormat(), Qt::PlainText);
             EXPECT_EQ(FromQString(duo->lblduo->text()), "<b>Zo</b>");
             // Above the main window, which stands at the screen's top: fitted on the screen.
             EXPECT_EQ(duo->y(), 0);
             EXPECT_EQ(duo->x(), MainGameWindow().x());
         },
         {}},
        {{"fermeduo"}, [] { EXPECT_EQ(LoadedDuoWindow(), nullptr); }, {"MENU_Fermer.wav"}},
        {{"fermeduo"}, [] { EXPECT_EQ(LoadedDuoWindow(), nullptr); }, {"MENU_Fermer.wav"}}, // none shown
        {{"listevide"},
         [] {
             Amy& a = FriendsWindow();
             const frmQuorin& m = MainGameWindow();
             EXPECT_TRUE(a.isVisible());
             // The right edge stands 100 twips inside that of the main window. The sum is done in
             // twips and converted once: with a main window at 0 and 12000 wide and this one 3000
             // wide, the left edge is at 8900 twips.
             EXPECT_EQ(a.x(), TwipsToPixels(m.LeftTwips() + m.WidthTwips() - a.WidthTwips() - 100));
             EXPECT_EQ(a.y(), TwipsToPixels(m.TopTwips() + 520));
         },
         {"MENU_Valider.wav"}},
        {{"tp4"},
         [] {
             frmCarte& map = WorldMapWindow();
             // The digit in the message name picks the one destination to show, and the others
             // must be hidden.
             for (int i = 0; i < kWorldMapDestinations; ++i) EXPECT_EQ(map.TP[i]->isVisibleTo(&map), i == 4) << i;
         },
         {}},
        {{"ouvrircarte"},
         [] {
             EXPECT_TRUE(WorldMapWindow().isVisible());
             EXPECT_EQ(WorldMapWindow().Alpha(), 245);
         },
         {}},
        {{"mescredits", "120"},
         [] {
             // Kept for the shop that is not loaded yet; it shows them in all three places.
             for (QLabel* label : VipShopWindow().credit) EXPECT_EQ(FromQString(label->text()), "120");
             // Unloaded again so that the shop doesn't stay behind with this amount for whatever
             // runs next.
             UnloadVipShopWindow();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0]);
        Dispatch(c.message);
        // Stops the whole test at the first reception error, since the cases after it depend on
        // this one having been handled.
        ASSERT_FALSE(ReceptionFailed());
        c.check();
        EXPECT_EQ(Sounds(), c.sounds);
    }
}

TEST_F(SocialMessages, RankingTakesThirtyFieldsInOrder) {
    Parts message{"azer"};
    // The message name takes index 0, so field k lands in label k. Different texts make a swapped
    // or shifted label visible.
    for (int k = 1; k <= 30; ++k) message.push_back("r" + std::to_string(k));
    Dispatch(message);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(FromQString(RankingWindow().Label1[k]->text()), "r" + std::to_string(k));
    EXPECT_FALSE(RankingWindow().isVisible()); // the icon bar opens it
    // The message created the window without showing it, so it is removed explicitly.
    UnloadRankingWindow();
}

TEST_F(SocialMessages, MissingFieldsTakeTheReceptionErrorPathAndLeaveTheListsAlone) {
    // Gives each list one known entry. A message that clears its list before finding a field
    // missing would lose that entry.
    Dispatch({"listenligne", "1", "Alice"});
    Dispatch({"onlinelist", "1", "Anna", "x"});
    Dispatch({"listeguilde", "1", "Ugo", "0"});
    // The counts promise more than is there: "onlinelist" with 2 needs four fields and has two,
    // "listeguilde" with 3 needs six and has four, and "azer" has 2 of its 30.
    const Parts cases[] = {
        {"listenligne", "3", "A", "B"},
        {"listenligne", "2147483647", "A"},
        {"onlinelist", "2", "A", "x"},
        {"listeguilde", "3", "A", "0", "B", "0"},
        {"azer", "1", "2"},
        {"duo"},
        {"demandedeguild"},
        {"listenligne", "1e12", "A"}, // count beyond 32 bits: overflow
    };
    for (const Parts& message : cases) {
        // The remainder keeps the index valid for a message with no fields: for "duo" alone 1 % 1
        // is 0, so the label repeats the name, while longer messages show their first field.
        SCOPED_TRACE(message[0] + " " + message[1 % message.size()]);
        TestExitGuard exits;
        EXPECT_THROW(Dispatch(message), ProcessExit);
        ASSERT_FALSE(dialogs.shown.empty());
        // Without this the failed state would carry over into the next case and into the valid
        // message after the loop.
        ClearReceptionFailure();
        EXPECT_EQ(Entries(FriendsWindow().listAmiONLINE), (Strings{"Alice"}));
        EXPECT_EQ(Entries(PlayerListWindow().lstOnline), (Strings{"Anna"}));
        EXPECT_EQ(Entries(GuildWindow().ListGUILDE), (Strings{"Ugo"}));
        // A "duo" without a name must not open its prompt.
        EXPECT_TRUE(MainGameWindow().PicDUO->isHidden());
    }
    // A negative count clears the list and adds nothing.
    Dispatch({"listenligne", "-4"});
    EXPECT_TRUE(Entries(FriendsWindow().listAmiONLINE).empty());
}

} // namespace
} // namespace client
