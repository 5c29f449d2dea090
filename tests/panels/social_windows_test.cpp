// The guild, friends, player-list, duo, world-map and teleport-question windows: the exact
// requests each sends, the "Demande" questions answered yes and no, and the refusals.
#include "core/world_map.h"
#include "panels/DemandeTP.h"
#include "panels/frmCarte.h"
#include "panels/frmInfoBulle.h"
#include "panels/hud_windows.h"
#include "social_fixture.h"

#include <QTest>

namespace client {
namespace {

using test::Select;
using Strings = std::vector<std::string>;

class SocialWindows : public test::SocialGame {
protected:
    std::string Bubble() { return FromQString(InfoBulle().txtbox->toPlainText()); }
    // Members are appended without clearing the list, so a test that needs a second list unloads
    // the window in between.
    FrmGuild& GuildWith(const Strings& members) {
        FrmGuild& guild = GuildWindow();
        for (const std::string& m : members) guild.ListGUILDE->addItem(ToQString(m));
        return guild;
    }
};

TEST_F(SocialWindows, InvitationListSkipsOneselfAndInvitesOthersAsListed) {
    FrmGuild& guild = GuildWindow();
    for (const char* name : {"Moi", " Anna "}) guild.guildlist->addItem(name);
    guild.Label2_Click();
    // isVisibleTo tells whether the list would show if its window did; isVisible would be false
    // while the guild window itself is not shown.
    EXPECT_TRUE(guild.guildlist->isVisibleTo(&guild));
    // Row 0 is the player: no request goes out, and the list stays up for another choice.
    guild.guildlist_Click(0);
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_TRUE(guild.guildlist->isVisibleTo(&guild));
    guild.guildlist_Click(1);
    // The entry goes out with its spaces, unlike the expulsion, which trims the name.
    EXPECT_EQ(sent.Take(), Strings{"demandeaddguild| Anna |$"});
    EXPECT_FALSE(guild.guildlist->isVisibleTo(&guild));
    EXPECT_EQ(Sounds(), Strings{"MENU_Valider.wav"});
}

TEST_F(SocialWindows, ExpelAsksAboutOthersOnly) {
    // One row is one selection with the scripted answers and what must follow. The number of
    // answers is also the number of questions expected, so an empty list means that no box may
    // open.
    struct Case {
        const char* selection; // nullptr: none
        std::vector<MsgResult> answers;
        const char* bubble;
        Strings messages;
        const char* question;
    } cases[] = {
        {nullptr, {}, "Tu dois selectionner un membre dans la liste !", {}, ""},
        {"Moi", {}, "Tu dois renoncer \xE0 la guilde.", {}, ""},
        // A name that begins with one's own is someone else.
        {"Moitier", {MsgResult::Yes}, "", {"GUILDDISOWN|Moitier|$"}, "Veux-tu vraiment ejecter Moitier de la Guilde ?"},
        {" Ugo ", {MsgResult::No}, "", {}, "Veux-tu vraiment ejecter Ugo de la Guilde ?"},
        {" Ugo ", {MsgResult::Yes}, "", {"GUILDDISOWN|Ugo|$"}, "Veux-tu vraiment ejecter Ugo de la Guilde ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection ? c.selection : "(none)");
        // Clears the bubble so that a refusal from the previous case cannot pass for a new one.
        InfoBulle().txtbox->clear();
        FrmGuild& guild = GuildWith({"Moi", "Moitier", " Ugo "});
        if (c.selection) Select(guild.ListGUILDE, c.selection);
        dialogs.messageAnswers.assign(c.answers.begin(), c.answers.end());
        dialogs.shown.clear();
        guild.Label3_Click();
        EXPECT_EQ(Bubble(), c.bubble);
        EXPECT_EQ(sent.Take(), c.messages);
        // ASSERT, because shown[0] is read just below and has to exist.
        ASSERT_EQ(dialogs.shown.size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(dialogs.shown[0].text, c.question);
            EXPECT_EQ(dialogs.shown[0].title, "Demande");
            EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
        }
        UnloadGuildWindow();
    }
}

// Answers Yes to every question after running `during`, as a list refresh arriving while the box
// is open would.
class AnswerAfter final : public DialogProvider {
public:
    // Takes the place of the fixture's dialogs for as long as it lives. The destructor leaves no
    // provider registered, so the test has to put `dialogs` back itself.
    explicit AnswerAfter(std::function<void()> during) : during_(std::move(during)) { SetDialogProvider(this); }
    ~AnswerAfter() override { SetDialogProvider(nullptr); }
    MsgResult MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
        during_();
        return MsgResult::Yes;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }

private:
    std::function<void()> during_;
};

TEST_F(SocialWindows, ExpelOfASelectionEmptiedDuringTheQuestionAsksForAName) {
    FrmGuild& guild = GuildWith({"Moi", "Ugo"});
    Select(guild.ListGUILDE, "Ugo");
    {
        // The list is emptied while the box is open, so the Yes comes back to a selection that no
        // longer exists. The handler has to notice this after the answer: it shows the bubble and
        // sends nothing.
        AnswerAfter answer([&] { guild.ListGUILDE->clear(); });
        guild.Label3_Click();
    }
    // The end of the block destroyed `answer` and left no provider, so the fixture's is registered
    // again.
    SetDialogProvider(&dialogs);
    EXPECT_EQ(Bubble(), "Indique un Nom");
    EXPECT_TRUE(sent.Take().empty());
}

TEST_F(SocialWindows, DeleteOrPassOn) {
    // A member whose name begins with one's own is offered the guild, not its deletion.
    FrmGuild* bobby = &GuildWith({"Moi", "Moitier"});
    Select(bobby->ListGUILDE, "Moitier");
    bobby->Label4_Click();
    ASSERT_TRUE(LoadedSuccessorWindow());
    // The player is left out of the successor list, since the guild can only pass to somebody
    // else.
    EXPECT_EQ(test::Entries(LoadedSuccessorWindow()->List1), Strings{"Moitier"});
    EXPECT_TRUE(dialogs.shown.empty());
    UnloadSuccessorWindow();
    UnloadGuildWindow();

    // Oneself selected: the question is about deleting the guild.
    FrmGuild* guild = &GuildWith({"Moi", "Ugo"});
    Select(guild->ListGUILDE, "Moi");
    dialogs.messageAnswers = {MsgResult::No};
    guild->Label4_Click();
    EXPECT_EQ(dialogs.MessageTexts(), Strings{"Veux-tu vraiment supprimer ta Guilde ?"});
    // A No sends nothing and keeps the window, so the same click can be repeated with a Yes.
    EXPECT_TRUE(sent.Take().empty());
    dialogs.messageAnswers = {MsgResult::Yes};
    guild->Label4_Click();
    EXPECT_EQ(sent.Take(), Strings{"guilddelete|$"});
    // The deletion unloads the window, so `guild` must not be used again before it is assigned
    // anew.
    EXPECT_EQ(LoadedGuildWindow(), nullptr);

    // Another member: the successor window lists it unselected, so confirming at once refuses.
    guild = &GuildWith({"Moi", "Ugo"});
    // Shown first, so that the check below can tell that the successor window took its place on
    // screen.
    guild->show();
    Select(guild->ListGUILDE, "Ugo");
    guild->Label4_Click();
    FrmGuildSuccesseur* successor = LoadedSuccessorWindow();
    ASSERT_TRUE(successor);
    EXPECT_TRUE(successor->isVisible());
    EXPECT_FALSE(guild->isVisible());
    EXPECT_EQ(test::Entries(successor->List1), Strings{"Ugo"});
    // Drops the two deletion questions recorded above, leaving the refusal as the only text.
    dialogs.shown.clear();
    successor->Label2_Click();
    EXPECT_EQ(dialogs.MessageTexts(), Strings{"Aucune selection"});
    Select(successor->List1, "Ugo");
    dialogs.messageAnswers = {MsgResult::No};
    // A No keeps the successor window and its selection, and the next click asks again.
    successor->Label2_Click();
    EXPECT_TRUE(sent.Take().empty());
    dialogs.messageAnswers = {MsgResult::Yes};
    successor->Label2_Click();
    // back(), because the refusal and the question answered No are still recorded ahead of this
    // one.
    EXPECT_EQ(dialogs.MessageTexts().back(), "Es-tu sur de vouloir passer le flambeau \xE0 Ugo ?");
    EXPECT_EQ(sent.Take(), Strings{"GUILDDELETE2|Ugo|$"});
    EXPECT_EQ(LoadedGuildWindow(), nullptr);
    EXPECT_EQ(LoadedSuccessorWindow(), nullptr);
}

TEST_F(SocialWindows, LeaveAsksFirst) {
    // The answers are used in order: No for the first click, Yes for the second.
    dialogs.messageAnswers = {MsgResult::No, MsgResult::Yes};
    GuildWindow().Label6_Click();
    EXPECT_TRUE(sent.Take().empty());
    // Checked before the next call, because GuildWindow() would build a new window and hide that
    // the first was gone.
    ASSERT_TRUE(LoadedGuildWindow());
    GuildWindow().Label6_Click();
    // With round brackets this is a vector of two equal strings: the question was put both times.
    EXPECT_EQ(dialogs.MessageTexts(), Strings(2, "Es-tu sur de vouloir quitter la Guilde ?"));
    EXPECT_EQ(sent.Take(), Strings{"GUILDLEAVE|$"});
    EXPECT_EQ(LoadedGuildWindow(), nullptr);
}

TEST_F(SocialWindows, GuildNameMustBeLettersAndDigitsLongerThanFive) {
    const std::string letters = "le nom de ta Guilde ne doit contenir que des lettres et des chiffres.";
    const std::string length = "Le nom de ta Guilde doit contenir plus de 5 caract\xE8res.";
    // In each row exactly one of `box` and `message` is filled; the empty one means that no box
    // opens or that nothing is sent.
    struct Case {
        std::string name, box, message;
    } cases[] = {
        {"Les Lames", letters, ""}, {" Lames1", letters, ""}, {"Lames1 ", letters, ""},
        {"L\xE9gion1", letters, ""}, {"Les-Lames", letters, ""}, {"Lames", length, ""},
        {"", length, ""},           {"Lames1", "", "MAKEGUILD|Moi|Lames1|7|$"}, {"123456", "", "MAKEGUILD|Moi|123456|7|$"},
    };
    // Five characters are refused and six accepted: Lames meets the length box, Lames1 goes out. A
    // space at either end is refused rather than trimmed, and é does not count as a letter. The
    // empty name holds no wrong character, so it falls under the length rule.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmGuildCreation& creation = GuildCreationWindow();
        // The window is new in each pass, so the 7 set in the pass before has not stayed.
        EXPECT_EQ(creation.GuildScroll->value(), 0);
        // The value shows in GuildCount and becomes the last field of MAKEGUILD.
        creation.GuildScroll->setValue(7);
        EXPECT_EQ(FromQString(creation.GuildCount->text()), "7");
        creation.txtGuild->setText(ToQString(c.name));
        dialogs.shown.clear();
        creation.Label2_Click();
        EXPECT_EQ(dialogs.MessageTexts(), c.box.empty() ? Strings{} : Strings{c.box});
        EXPECT_EQ(sent.Take(), c.message.empty() ? Strings{} : Strings{c.message});
        // The window closes exactly when a request was sent; a refusal leaves it open for another
        // try.
        EXPECT_EQ(LoadedGuildCreationWindow() == nullptr, !c.message.empty());
        UnloadGuildCreationWindow();
    }
}

TEST_F(SocialWindows, ChoosingAFriend) {
    Amy& friends = FriendsWindow();
    for (const char* name : {"Moi", " Alice "}) friends.listAmiONLINE->addItem(name);
    friends.ListAmiOFFLINE->addItem(" Zed ");
    // Oneself: asked about, but no menu.
    Select(friends.listAmiONLINE, "Moi");
    friends.listAmiONLINE_Click();
    EXPECT_EQ(sent.Take(), Strings{"infoami|Moi|$"});
    // The menu may be unloaded or loaded but hidden, and both count as no menu. Asking for the
    // loaded one first avoids creating it just for the check.
    EXPECT_TRUE(!LoadedFriendMenu() || !LoadedFriendMenu()->isVisible());
    // Another friend online: the menu opens left of the window.
    friends.MoveTwips(6000, 1500);
    Select(friends.listAmiONLINE, " Alice ");
    friends.listAmiONLINE_Click();
    EXPECT_EQ(sent.Take(), Strings{"infoami|Alice|$"});
    // The trimmed name is kept here as the chosen friend, and the note and delete buttons work on
    // it.
    EXPECT_EQ(Characters[1].FriendLabel, "Alice");
    EXPECT_EQ(FromQString(friends.lblname->text()), "Alice");
    ASSERT_TRUE(LoadedFriendMenu());
    EXPECT_TRUE(FriendMenu().isVisible());
    EXPECT_EQ(FriendMenu().x(), TwipsToPixels(friends.LeftTwips() - 50 - FriendMenu().WidthTwips()));
    // Hidden by hand, so that the offline click can be seen not to bring it back.
    FriendMenu().hide();
    // Offline: no menu.
    Select(friends.ListAmiOFFLINE, " Zed ");
    friends.ListAmiOFFLINE_Click();
    EXPECT_EQ(sent.Take(), Strings{"infoami|Zed|$"});
    EXPECT_FALSE(FriendMenu().isVisible());
}

TEST_F(SocialWindows, TheNoteBoxTakesFiftyTypedCharactersButShowsALongerNoteWhole) {
    QLineEdit* note = FriendsWindow().NoteTxt;
    note->setFocus();
    // Real key events are needed here, as the limit of fifty concerns typing.
    QTest::keyClicks(note, QString(60, 'a'));
    EXPECT_EQ(note->text(), QString(50, 'a'));
    // A longer note (the server's) shows whole, and may be shortened, not lengthened.
    FriendsWindow().ShowNote(std::string(60, 'b'));
    EXPECT_EQ(note->text(), QString(60, 'b'));
    EXPECT_EQ(note->text(), QString(60, 'b'));
    // Moves the cursor to the end without selecting; a key typed over a selection would replace it
    // and prove nothing about the limit.
    note->end(false);
    QTest::keyClicks(note, "c");
    EXPECT_EQ(note->text().size(), 60);
    QTest::keyClick(note, Qt::Key_Backspace);
    EXPECT_EQ(note->text(), QString(59, 'b'));
}

TEST_F(SocialWindows, NoteAndDeleteNeedAChosenFriend) {
    // FriendLabel is empty, so both buttons refuse with the same box and send nothing.
    FriendsWindow().Label5_Click();
    FriendsWindow().Label4_Click();
    EXPECT_EQ(dialogs.MessageTexts(), Strings(2, "Aucune selection"));
    EXPECT_TRUE(sent.Take().empty());

    Characters[1].FriendLabel = "Alice";
    // The literal holds è as the two UTF-8 bytes C3 A8, and the message carries it as the single
    // byte E8. The spaces around the note are trimmed.
    FriendsWindow().NoteTxt->setText("  fid\xC3\xA8le  ");
    FriendsWindow().Label5_Click();
    EXPECT_EQ(sent.Take(), Strings{"modifami|Alice|fid\xE8le|$"});
    // Sending the note also drops the choice and closes the window, so the deletion below has to
    // choose Alice again.
    EXPECT_EQ(Characters[1].FriendLabel, "");
    EXPECT_EQ(LoadedFriendsWindow(), nullptr);

    Characters[1].FriendLabel = "Alice";
    dialogs.shown.clear();
    dialogs.messageAnswers = {MsgResult::No, MsgResult::Yes};
    FriendsWindow().Label4_Click();
    // The No leaves FriendLabel in place, which is why the second click still concerns Alice.
    EXPECT_TRUE(sent.Take().empty());
    FriendsWindow().Label4_Click();
    EXPECT_EQ(dialogs.shown.at(0).text, "Es-tu sur de vouloir supprimer Alice de tes amis?");
    EXPECT_EQ(dialogs.shown.at(0).title, "Demande");
    EXPECT_EQ(sent.Take(), Strings{"supprami|Alice|$"});
    EXPECT_EQ(LoadedFriendsWindow(), nullptr);
}

TEST_F(SocialWindows, MenuRequestsGoToTheListItWasOpenedFrom) {
    listjoueur& players = PlayerListWindow();
    for (const char* name : {"Moi", "Bea"}) players.lstOnline->addItem(name);
    Amy& friends = FriendsWindow();
    for (const char* name : {"Bea", "Cid"}) friends.listAmiONLINE->addItem(name);
    // Oneself in the player list only hides the menu.
    FriendMenu().show();
    Select(players.lstOnline, "Moi");
    players.lstOnline_Click();
    EXPECT_FALSE(FriendMenu().isVisible());
    EXPECT_TRUE(Sounds().empty());
    // A selection left over in the friends list gets no request.
    Select(friends.listAmiONLINE, "Cid");
    Select(players.lstOnline, "Bea");
    players.lstOnline_Click();
    EXPECT_TRUE(FriendMenu().isVisible());
    EXPECT_EQ(Sounds(), Strings{"MENU_Valider.wav"});
    // The three requests differ only in their first word, so one table of handlers serves both
    // lists.
    struct Case {
        void (AmiMenu::*click)();
        const char* request;
    } cases[] = {{&AmiMenu::Label1_Click, "demandetchat"}, {&AmiMenu::Label2_Click, "demandeami"},
                 {&AmiMenu::Label4_Click, "demandeduo"}};
    for (const Case& c : cases) {
        // A request hides the menu, so it is shown again before each handler.
        FriendMenu().show();
        (FriendMenu().*c.click)();
        EXPECT_EQ(sent.Take(), Strings{std::string(c.request) + "|Bea|$"});
        EXPECT_FALSE(FriendMenu().isVisible());
    }
    // Opened from the friends list, the menu asks for that list's name only.
    friends.listAmiONLINE_Click();
    EXPECT_EQ(sent.Take(), Strings{"infoami|Cid|$"});
    EXPECT_TRUE(FriendMenu().isVisible());
    for (const Case& c : cases) {
        FriendMenu().show();
        (FriendMenu().*c.click)();
        EXPECT_EQ(sent.Take(), Strings{std::string(c.request) + "|Cid|$"});
    }
    // The list's window gone, the menu sends nothing.
    UnloadFriendsWindow();
    FriendMenu().show();
    FriendMenu().Label2_Click();
    EXPECT_TRUE(sent.Take().empty());
    // Label3, which is not in the table above, sends nothing here either, and the menu ends up
    // hidden.
    FriendMenu().Label3_Click();
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_FALSE(FriendMenu().isVisible());
}

TEST_F(SocialWindows, DuoBarEndsTheDuo) {
    OpenDuoBar("Zo\xE9");
    DuoWindow().Label1_Click();
    // The partner's name goes out byte for byte, é staying the single byte E9.
    EXPECT_EQ(sent.Take(), Strings{"stopduo|Zo\xE9|$"});
    EXPECT_EQ(Sounds(), Strings{"MENU_Fermer.wav"});
    EXPECT_EQ(LoadedDuoWindow(), nullptr);
}

TEST_F(SocialWindows, WorldMapCooldownAndChosenDestination) {
    frmCarte& map = WorldMapWindow();
    // The fixture's TearDown has no unload for this window, so both fields are set here to start
    // from known values.
    map.Cooldown = 0;
    map.Location = 0;
    EXPECT_TRUE(map.timerantiflood->isActive());
    // One tick is one second of Cooldown. The test calls the timer's handler itself rather than
    // wait.
    EXPECT_EQ(map.timerantiflood->interval(), 1000);
    map.GO_Click();
    // The literal is split because e is a hex digit, which the \xE9 escape would otherwise take
    // in.
    EXPECT_EQ(Bubble(), "Aucune destination selectionn\xE9" "e !");
    // A refused GO starts no cooldown.
    EXPECT_EQ(map.Cooldown, 0);
    EXPECT_TRUE(sent.Take().empty());

    map.TP_Click(3);
    // Pictures count from 0 and Location from 1, because 0 means that no destination is chosen:
    // picture 3 gives 4.
    EXPECT_EQ(map.Location, 4);
    for (int i = 0; i < kWorldMapDestinations; ++i) EXPECT_EQ(map.Destination[i]->isVisibleTo(&map), i == 3);
    EXPECT_EQ(map.Destination[3]->objectName(), "Ostralin");
    // The chosen picture is the one in view, over the "no destination" picture at the same place.
    EXPECT_FALSE(map.aucunedestination->isHidden());
    // childAt returns the topmost visible child at that point, so this checks the stacking order,
    // which the visibility checks cannot show.
    EXPECT_EQ(map.childAt(map.Destination[3]->geometry().center()), map.Destination[3]);
    map.ShowOwned(&MainGameWindow());
    map.GO_Click();
    // An accepted GO sends both messages in this order, hides the window and sets the cooldown to
    // 10.
    EXPECT_EQ(sent.Take(), (Strings{"warpspec|$", "capitalcity|$"}));
    EXPECT_FALSE(map.isVisible());
    // Every second of the cooldown refuses, with the seconds left; the window stays hidden meanwhile.
    for (int left = 10; left >= 1; --left) {
        map.GO_Click();
        EXPECT_EQ(Bubble(), "Merci d'attendre " + std::to_string(left) +
                                " secondes avant de pouvoir vous re-t\xE9l\xE9port\xE9");
        map.timerantiflood_Timer();
    }
    EXPECT_TRUE(sent.Take().empty());
    map.timerantiflood_Timer(); // never below 0
    EXPECT_EQ(map.Cooldown, 0);
    map.GO_Click();
    EXPECT_EQ(sent.Take(), (Strings{"warpspec|$", "capitalcity|$"}));
    // The game keys see the same cooldown and destination.
    EXPECT_EQ(MainGameWindow().WorldMapCooldown(), 10);
    EXPECT_EQ(MainGameWindow().WorldMapLocation(), 4);
}

TEST_F(SocialWindows, TeleportQuestionAsksOnlyFromTheTeleportTile) {
    // Makes cell (2, 3) of map 1 a teleport tile and stands the player on it.
    WorldMaps[1].Cells(2, 3).Attribute = kSpecialWarpAttribute;
    Characters[1].Map = 1;
    StorePlayerX(1, 2);
    StorePlayerY(1, 3);
    MainGameWindow().ShowWarpQuestion("Partir ?");
    DemandeTP& question = HudWindow<DemandeTP>();
    EXPECT_TRUE(question.isVisible());
    EXPECT_EQ(FromQString(question.questiontxt->toPlainText()), "Partir ?");
    question.OuiTP_Click();
    EXPECT_EQ(sent.Take(), Strings{"warpspec|$"});
    EXPECT_FALSE(question.isVisible());
    // The tile is looked up again at the click, so a Yes given from x = 4 sends nothing although
    // the question was asked on the tile.
    StorePlayerX(1, 4); // stepped off
    question.OuiTP_Click();
    EXPECT_TRUE(sent.Take().empty());
    question.NonTP_Click();
    // Both Yes clicks play the confirming sound, including the one that sent nothing.
    EXPECT_EQ(Sounds(), (Strings{"MENU_Valider.wav", "MENU_Valider.wav", "MENU_Fermer.wav"}));
}

} // namespace
} // namespace client
