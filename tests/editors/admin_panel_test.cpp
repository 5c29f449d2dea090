// The administration panel: the exact bytes each command sends for each access level, the
// refusals, the questions, the date and value checks, the launchers and the closing.
#include "admin_fixture.h"

#include "core/play_state.h"

#include <deque>
#include <functional>

namespace client {
namespace {

using Strings = std::vector<std::string>;
// Texts are compared as the client's single bytes, where E9 is é and E0 is à, not as UTF-8.
constexpr const char* kRefused = "Tu n'es pas autoris\xE9 \xE0 faire cette action.";

class AdminPanel : public test::AdminGame {
protected:
    // Asks for the window at each call instead of holding a reference: the table test unloads the
    // panel after each case, and the next call gets a new one.
    frmadmin& Panel() { return AdminWindow(); }
    void ChooseDate() {
        Panel().jourbox->setCurrentIndex(4);  // 5
        Panel().moisbox->setCurrentIndex(2);  // 3
        Panel().anneebox->setCurrentIndex(1); // 2013
    }
};

// Each row runs on a newly loaded panel: access and player name are set, the row's action is run,
// and then the messages, the bubble text and the used-up answers are compared. Pairs of rows on
// either side of a level fix the limit: the kick is sent at 1 and refused at 0, the map list is
// sent at 2 and refused at 1, the ban is sent at 3 and refused at 2.
TEST_F(AdminPanel, CommandsSendTheirExactBytesOnlyForTheAccessTheyNeed) {
    struct Case {
        const char* what;
        int access;
        // Typed as it stands; the spaces around Bob in the kick row check that the name is trimmed
        // before it is sent.
        const char* player;
        std::function<void(frmadmin&)> act;
        // An empty list means that nothing may be sent, which covers refusals, missing names and a
        // question answered no.
        Strings sent;
        std::string bubble;
        // Answers for the question boxes the row should raise. One left over fails the row, so a
        // Yes or No here also proves that the box was shown.
        std::deque<MsgResult> answers;
    } cases[] = {
        {"kick", 1, "  Bob ", [](frmadmin& p) { p.Label7_Click(); }, {"KICKPLAYER|Bob|$"}, "", {}},
        {"kick refused", 0, "Bob", [](frmadmin& p) { p.Label7_Click(); }, {}, kRefused, {}},
        {"kick without name", 1, "", [](frmadmin& p) { p.Label7_Click(); }, {"KICKPLAYER||$"}, "", {}},
        {"mute", 0, "Bob", [](frmadmin& p) { p.Label21_Click(); }, {"getmutele|Bob|$"}, "", {}},
        {"mute without name", 3, " ", [](frmadmin& p) { p.Label21_Click(); }, {}, "", {}},
        {"unmute", 0, "Bob", [](frmadmin& p) { p.Label22_Click(); }, {"getdemutele|Bob|$"}, "", {}},
        {"release", 0, "Bob", [](frmadmin& p) { p.Label13_Click(); }, {"liberation|Bob|$"}, "", {MsgResult::Yes}},
        {"release answered no", 0, "Bob", [](frmadmin& p) { p.Label13_Click(); }, {}, "", {MsgResult::No}},
        {"warp to player", 1, "Bob", [](frmadmin& p) { p.Label19_Click(); }, {"WARPMETO|Bob|$"}, "", {}},
        {"warp to player without name", 1, "", [](frmadmin& p) { p.Label19_Click(); }, {"WARPMETO||$"}, "", {}},
        {"warp refused", 0, "Bob", [](frmadmin& p) { p.Label19_Click(); }, {}, kRefused, {}},
        {"view inventory", 1, "Bob", [](frmadmin& p) { p.Label32_Click(); }, {"viewinv|Bob|$"}, "", {}},
        {"view inventory without name", 1, "", [](frmadmin& p) { p.Label32_Click(); }, {}, "", {}},
        {"summon player", 1, "Bob", [](frmadmin& p) { p.Label17_Click(); }, {"WARPTOME|Bob|$"}, "", {}},
        {"summon without name", 1, "", [](frmadmin& p) { p.Label17_Click(); }, {"WARPTOME||$"}, "", {}},
        {"map list", 2, "", [](frmadmin& p) { p.Label34_Click(); }, {"mapreport|$"}, "", {}},
        {"map list refused", 1, "", [](frmadmin& p) { p.Label34_Click(); }, {}, kRefused, {}},
        {"map respawn", 1, "", [](frmadmin& p) { p.Label11_Click(); }, {"MAPRESPAWN|$"}, "", {}},
        {"location", 2, "", [](frmadmin& p) { p.Label2_Click(); }, {"REQUESTLOCATION|$"}, "", {}},
        {"location refused", 1, "", [](frmadmin& p) { p.Label2_Click(); }, {}, kRefused, {}},
        {"ban", 3, "Bob", [](frmadmin& p) { p.Label16_Click(); }, {"BANPLAYER|Bob|$"}, "", {MsgResult::Yes}},
        {"ban refused", 2, "Bob", [](frmadmin& p) { p.Label16_Click(); }, {}, kRefused, {}},
        {"ban without name", 3, "", [](frmadmin& p) { p.Label16_Click(); }, {}, "", {}},
        {"account ban", 3, "Bob", [](frmadmin& p) { p.Label35_Click(); }, {"bancompte2|Bob|$"}, "", {MsgResult::Yes}},
        {"account ban answered no", 3, "Bob", [](frmadmin& p) { p.Label35_Click(); }, {}, "", {MsgResult::No}},
        {"account ban refused", 2, "Bob", [](frmadmin& p) { p.Label35_Click(); }, {},
         ">Tu n'es pas autoris\xE9 \xE0 faire cette action!", {}},
        {"ask adapter", 3, "Bob", [](frmadmin& p) { p.Command7_Click(); }, {"daccord|Bob|$"}, "", {}},
        {"ask adapter without name", 3, "", [](frmadmin& p) { p.Command7_Click(); }, {"daccord||$"}, "", {}},
        {"ask adapter refused", 1, "Bob", [](frmadmin& p) { p.Command7_Click(); }, {}, kRefused, {}},
        {"ban adapter", 3, "", [](frmadmin& p) {
             // This value is sent trimmed, unlike the quiz texts below, which keep their outer
             // spaces.
             p.Macaff->setText(" AA-BB ");
             p.Command6_Click();
         }, {"banmact|AA-BB|$"}, "", {}},
        {"ask computer", 3, "", [](frmadmin& p) { p.Command9_Click(); }, {"daccord1||$"}, "", {}},
        {"ban computer as designed", 3, "", [](frmadmin& p) { p.Command8_Click(); }, {"banpct|Ordinateur|$"}, "", {}},
        {"ban computer refused", 2, "", [](frmadmin& p) { p.Command8_Click(); }, {}, kRefused, {}},
        {"summon item", 0, "", [](frmadmin& p) {
             // The list has to be filled before a row can be chosen; row 2, counted from 0, is
             // item 3, the number in the message.
             p.FillItemList();
             p.ListeITEM->setCurrentRow(2);
             p.Label77_Click();
         }, {"000022|3|$"}, "", {}},
        {"summon no item", 3, "", [](frmadmin& p) { p.Label77_Click(); }, {}, "L'objet n'existe pas", {}},
        {"quiz", 1, "", [](frmadmin& p) {
             p.Question->setText(" Qui ? ");
             p.Reponse->setText("Moi ");
             p.Label23_Click();
         }, {"addquizz| Qui ? |Moi |$"}, "", {}},
        {"quiz without answer", 1, "", [](frmadmin& p) {
             p.Question->setText("Qui ?");
             p.Label23_Click();
         }, {}, "Une erreur s'est produite veuillez recommencer...", {}},
        {"quiz refused", 0, "", [](frmadmin& p) { p.Label23_Click(); }, {},
         "Vous n'avez pas l'autorisation d'organiser un \xE9vent", {}},
        {"quiz cancel", 1, "", [](frmadmin& p) { p.Label24_Click(); }, {"deletequizz|$"}, "", {}},
        {"quiz cancel refused silently", 0, "", [](frmadmin& p) { p.Label24_Click(); }, {}, "", {}},
        {"refresh", 0, "", [](frmadmin& p) { p.Label14_Click(); }, {"ONLINELIST|$"}, "", {}},
        {"map editor refused", 1, "", [](frmadmin& p) { p.Label45_Click(); }, {}, kRefused, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAccess(c.access);
        Panel().txtPlayer->setText(c.player);
        // The bubble is a window of its own and is not unloaded between rows, so an old refusal
        // would otherwise be read again here.
        ClearBubble();
        dialogs.messageAnswers = c.answers;
        c.act(Panel());
        EXPECT_EQ(sent.Take(), c.sent);
        EXPECT_EQ(Bubble(), c.bubble);
        EXPECT_TRUE(dialogs.messageAnswers.empty());
        // Drops the texts and list choices of this row; without it, the row that summons no item
        // would start with item 3 still selected.
        UnloadAdminWindow();
    }
}

TEST_F(AdminPanel, QuestionsNameThePlayerUnderTheTitleDemande) {
    Panel().txtPlayer->setText(" Bob ");
    ChooseDate();
    // Answers are used in the order of the clicks below. The No belongs to cell 5, which is why
    // five questions are shown but four messages are sent.
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::No, MsgResult::Yes, MsgResult::Yes, MsgResult::Yes};
    Panel().PrisonCell_Click(3);
    Panel().PrisonCell_Click(5);
    Panel().Label13_Click();
    Panel().Label16_Click();
    Panel().Label35_Click();
    EXPECT_EQ(dialogs.MessageTexts(),
              (Strings{"Veux-tu vraiment jeter Bob en prison ?", "Veux-tu vraiment jeter Bob en prison ?",
                       "Veux-tu vraiment lib\xE9rer Bob de prison ?", "Veux-tu vraiment bannir Bob ?",
                       "Veux-tu vraiment bannir le compte Bob ?"}));
    for (const auto& box : dialogs.shown) {
        EXPECT_EQ(box.title, "Demande");
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    }
    EXPECT_EQ(sent.Take(), (Strings{"hopenprison|Bob|3|5|3|2013|$", "liberation|Bob|$", "BANPLAYER|Bob|$",
                                    "bancompte2|Bob|$"}));
}

TEST_F(AdminPanel, PrisonNeedsTheWholeDateAndOnlyTheFirstCellSaysSo) {
    for (int cell = 1; cell <= 5; ++cell) {
        SCOPED_TRACE(cell);
        // Cleared for each cell, since the text raised by cell 1 would otherwise still be there
        // when cells 2 to 5 are expected to say nothing.
        ClearBubble();
        Panel().jourbox->setCurrentIndex(0);
        Panel().moisbox->setCurrentIndex(0); // no year chosen
        Panel().PrisonCell_Click(cell);
        EXPECT_EQ(Bubble(), cell == 1 ? "Merci de renseigner la date compl\xE8te" : "");
    }
    ChooseDate();
    Panel().PrisonCell_Click(1); // a whole date but nobody chosen
    // Covers the loop as well: neither an incomplete date nor a missing name may get as far as the
    // question.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(sent.Take().empty());
}

TEST_F(AdminPanel, ValueCommandsCheckAccessNameAndValue) {
    const char* names[] = {"SETPLAYERSTR",    "SETPLAYERDEF", "SETPLAYERVIT",   "SETPLAYERMAGI",  "SETPLAYERNIVEAU",
                           "SETPLAYEREXP",    "SETPLAYERPK",  "SETPLAYERPOINT", "SETPLAYERMAXPV", "SETPLAYERMAXPM"};
    Panel().txtPlayer->setText("Bob");
    Panel().txtValeur->setText(" 42 ");
    for (const char* name : names) Panel().StatCommand(name);
    Strings expected;
    for (const char* name : names) expected.push_back(std::string(name) + "|Bob|42|$");
    EXPECT_EQ(sent.Take(), expected);

    // Rounded as every number; the level only below the maximum level.
    Panel().txtValeur->setText("2.5");
    Panel().StatCommand("SETPLAYERSTR");
    Panel().txtValeur->setText(std::to_string(MaxLevel).c_str());
    // At MaxLevel itself nothing is sent, so the expected list below has two messages for three
    // commands; the 99 there means that MaxLevel is 100 in this test.
    Panel().StatCommand("SETPLAYERNIVEAU");
    Panel().txtValeur->setText(std::to_string(MaxLevel - 1).c_str());
    Panel().StatCommand("SETPLAYERNIVEAU");
    EXPECT_EQ(sent.Take(), (Strings{"SETPLAYERSTR|Bob|2|$", "SETPLAYERNIVEAU|Bob|99|$"}));
    EXPECT_TRUE(dialogs.shown.empty());

    // Not a 32-bit whole number: the box, nothing sent (the XP command and the others alike).
    for (const char* text : {"abc", "3000000000", "12x"}) {
        // 3000000000 is a whole number but lies above the 32-bit maximum of 2147483647; abc and
        // 12x are not numbers.
        Panel().txtValeur->setText(text);
        Panel().StatCommand("SETPLAYEREXP");
        Panel().StatCommand("SETPLAYERPK");
    }
    EXPECT_EQ(dialogs.MessageTexts(), Strings(6, "Valeur trop grande!"));
    EXPECT_TRUE(sent.Take().empty());

    // No value, no name, no access.
    Panel().txtValeur->setText("  ");
    Panel().StatCommand("SETPLAYERSTR");
    Panel().txtValeur->setText("5");
    Panel().txtPlayer->setText("");
    Panel().StatCommand("SETPLAYERSTR");
    Panel().txtPlayer->setText("Bob");
    // Name and value are valid again, so the level alone, one below the 3 used so far, stops the
    // command.
    SetAccess(2);
    Panel().StatCommand("SETPLAYERSTR");
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_EQ(Bubble(), kRefused);
}

TEST_F(AdminPanel, AnAccessLevelTheServerDidNotSendCountsAsNone) {
    // The access written by SetUp sits in slot 1, so moving LocalSlot past the table leaves the
    // panel with no level to read instead of level 3. The kick is refused aloud and the quiz
    // cancel silently, so the bubble comes from the kick.
    LocalSlot = MaxPlayers + 1; // no record in the player table
    Panel().txtPlayer->setText("Bob");
    Panel().Label7_Click();
    Panel().Label24_Click();
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_EQ(Bubble(), kRefused);
}

// The picker opens at both levels, filled from the local tables without waiting for an answer;
// access decides just whether the request is sent or the refusal shown.
TEST_F(AdminPanel, LaunchersFillThePickerAndAskTheServerOnlyFromLevelThree) {
    struct Case {
        EditorKind kind;
        const char* request;
        // Emoticons are numbered from 0, the other kinds from 1. Arrow 1 has no name in the
        // fixture, so its line ends after the colon.
        std::string first;
    } cases[] = {
        {EditorKind::Emoticons, "REQUESTEDITEMOTICON|$", "0 : /e0"},
        {EditorKind::Quests, "REQUESTEDITQUETES|$", "1 : Quest1"},
        {EditorKind::Arrows, "REQUESTEDITARROW|$", "1 : "},
        {EditorKind::Items, "REQUESTEDITITEM|$", "1 : Item1"},
        {EditorKind::Shops, "REQUESTEDITSHOP|$", "1 : Shop1"},
        {EditorKind::Npcs, "REQUESTEDITNPC|$", "1 : Npc1"},
        {EditorKind::Spells, "REQUESTEDITSPELL|$", "1 : Spell1"},
    };
    for (int access : {3, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.request) + " access " + std::to_string(access));
            SetAccess(access);
            ClearBubble();
            EditingItems = true; // the previous kind is forgotten
            Panel().LaunchEditor(c.kind);
            EXPECT_EQ(sent.Take(), access >= 3 ? Strings{c.request} : Strings{});
            EXPECT_EQ(Bubble(), access >= 3 ? "" : kRefused);
            // Exactly one of the seven flags may be on, so a launcher that sets its own without
            // clearing the others fails here.
            for (EditorKind k : {EditorKind::Items, EditorKind::Npcs, EditorKind::Shops, EditorKind::Spells,
                                 EditorKind::Emoticons, EditorKind::Arrows, EditorKind::Quests})
                EXPECT_EQ(EditingFlag(k), k == c.kind);
            frmIndex* picker = LoadedIndexWindow();
            ASSERT_NE(picker, nullptr);
            EXPECT_TRUE(picker->isVisible());
            EXPECT_EQ(picker->parentWidget(), LoadedMainGameWindow());
            EXPECT_EQ(picker->LineText(0), c.first);
            EXPECT_EQ(picker->SelectedPosition(), 0);
        }
    }
    // Spells came last in the loop, so the list has to hold the 8 spells alone, with no lines left
    // from the earlier kinds.
    EXPECT_EQ(static_cast<int32_t>(LoadedIndexWindow()->lstIndex->count()), MaxSpells);
}

TEST_F(AdminPanel, MapEditorLauncherAsksAndHidesThePanel) {
    SetAccess(2);
    // Shown first; otherwise the check that it is hidden would hold without the launcher doing
    // anything.
    ShowAdminWindow();
    Panel().Label45_Click();
    EXPECT_EQ(sent.Take(), (Strings{"REQUESTEDITMAP|$"}));
    ASSERT_NE(LoadedAdminWindow(), nullptr);
    EXPECT_FALSE(LoadedAdminWindow()->isVisible());
}

TEST_F(AdminPanel, OnlineListFillsThePlayerListAndARowChoosesThePlayer) {
    // Two parts per player follow the count, and just the first, the name, is listed, trimmed. The
    // message arrives before the panel is loaded, so the names have to be kept until it opens.
    test::Dispatch({"onlinelist", "2", "Carl", "x", " Anna ", "y"});
    ShowAdminWindow();
    EXPECT_EQ(test::Lines(Panel().ErreurActualise), (Strings{"Carl", "Anna"}));
    test::Dispatch({"onlinelist", "1", "Bea", "z"}); // refilled while loaded
    EXPECT_EQ(test::Lines(Panel().ErreurActualise), (Strings{"Bea"}));
    Panel().ErreurActualise->setCurrentRow(0);
    Panel().ErreurActualise_Click();
    EXPECT_EQ(FromQString(Panel().txtPlayer->text()), "Bea");
}

TEST_F(AdminPanel, HelpLabelsExplainTheBansAndQuitPlaysTheCloseSound) {
    Panel().Info1_Click();
    EXPECT_EQ(InfoNoteText, "(INFORMATION :Une fois le joueur banni en MAC, merci de bien vouloir kicker le joueur!)");
    Panel().Info2_Click();
    EXPECT_EQ(InfoNoteText, "(INFORMATION :Une fois le joueur banni en PC, merci de bien vouloir kicker le joueur!)");
    ShowAdminWindow();
    // Throws away what opening the panel may have played, so that the list compared below holds
    // the closing sound alone.
    Sounds();
    Panel().Label12_Click();
    EXPECT_EQ(LoadedAdminWindow(), nullptr);
    EXPECT_EQ(Sounds(), (Strings{"MENU_Fermer.wav"}));
}

} // namespace
} // namespace client
