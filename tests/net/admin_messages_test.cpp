// The administration and editor messages: what each one stores, fills or opens, the records read in
// their field orders (the places where the incoming order differs included), and hostile numbers,
// bytes and missing fields ending in the reception error with the records untouched.
#include "../editors/admin_fixture.h"

#include "platform/process.h"

#include <functional>

namespace client {
namespace {

using Parts = std::vector<std::string>;
using Strings = std::vector<std::string>;
using test::Dispatch;
using test::Lines;

// A message of `name` with `count` fields, field k holding `base + k` unless `set` says otherwise.
Parts Numbered(const std::string& name, size_t count, int base, std::vector<std::pair<size_t, std::string>> set = {}) {
    // The name sits at index 0, so field k is parts[k]. With base 100, field 3 holds "103", which
    // lets an expected value tell its field number. Replacements come last, and their index must
    // not exceed `count`, as parts[k] is not checked.
    Parts parts{name};
    for (size_t k = 1; k <= count; ++k) parts.push_back(std::to_string(base + static_cast<int>(k)));
    for (auto& [k, v] : set) parts[k] = v;
    return parts;
}

// The tests rely on the tables this fixture prepares: four items, three quests, emoticons 0 to 2
// and arrows up to 100. The out-of-range cases at the end are chosen against these sizes.
class AdminMessages : public test::AdminGame {};

TEST_F(AdminMessages, PanelMessagesOpenAndFillTheAdministrationPanel) {
    Dispatch({"pannelsiacces"});
    ASSERT_NE(LoadedAdminWindow(), nullptr);
    EXPECT_TRUE(AdminWindow().isVisible());
    // Without a parent the panel is a window of its own, unlike the inventory window below, which
    // belongs to the main game window.
    EXPECT_EQ(AdminWindow().parentWidget(), nullptr);
    // Only the third field reaches the panel; the first two must be present all the same.
    Dispatch({"donnerrr", "a", "b", "00-11-22"});
    Dispatch({"donnerrr1", "a", "b", "PC-BOB"});
    EXPECT_EQ(FromQString(AdminWindow().Macaff->text()), "00-11-22");
    EXPECT_EQ(FromQString(AdminWindow().PCaff->text()), "PC-BOB");
    Dispatch({"itemeditor2"});
    EXPECT_EQ(Lines(AdminWindow().ListeITEM), (Strings{"1 : Item1", "2 : Item2", "3 : Item3", "4 : Item4"}));
}

TEST_F(AdminMessages, MapReportListsEveryMapAndForgetsTheCopiedMap) {
    CopiedMap = 2;
    // One name per map is required: these three are accepted, while a report with two is refused
    // further down. Names are trimmed, and an empty one still gets its numbered line.
    Dispatch({"mapreport", " Plaine ", "Grotte", ""});
    EXPECT_EQ(MapReportLines, (Strings{"1: Plaine", "2: Grotte", "3: "}));
    EXPECT_EQ(CopiedMap, 0);
    ASSERT_NE(LoadedMapReportWindow(), nullptr);
    EXPECT_TRUE(LoadedMapReportWindow()->isVisible());
    EXPECT_EQ(Lines(LoadedMapReportWindow()->lstIndex), (Strings{"1: Plaine", "2: Grotte", "3: "}));
}

TEST_F(AdminMessages, OtherPlayersInventoryFillsTheLabelsAndTheSlots) {
    ShowAdminWindow();
    FrmInvJoueurLabels.lblTavos = "avant";
    // Field 2 is the player's slot, field 3 the name and fields 4 to 8 the figures. The level is
    // read leniently, so "12abc" shows as 12.
    Parts m = {"playerinvcible", "x", "2", "Bob", "12abc", "5", "6", "7", "8"};
    // Each of the 24 slots adds an item, a value and a third number, which makes 80 fields in all.
    // Slot 3 alone holds item 1, and its value of 500 is what the Tavos label must show.
    for (int i = 1; i <= 24; ++i) {
        m.push_back(std::to_string(i == 3 ? 1 : 100 + i));
        m.push_back(std::to_string(i == 3 ? 500 : i));
        m.push_back(std::to_string(1000 + i));
    }
    Dispatch(m);
    EXPECT_EQ(FrmInvJoueurLabels.lblname, "Nom du joueur : Bob");
    EXPECT_EQ(FrmInvJoueurLabels.lbllevel, "Level du joueur : 12");
    EXPECT_EQ(FrmInvJoueurLabels.lblstr, "Force du joueur : 5");
    EXPECT_EQ(FrmInvJoueurLabels.lbldef, "Defense du joueur : 6");
    EXPECT_EQ(FrmInvJoueurLabels.lblmagi, "Magie du joueur : 7");
    EXPECT_EQ(FrmInvJoueurLabels.lblspeed, "Vitesse du joueur : 8");
    EXPECT_EQ(FrmInvJoueurLabels.lblTavos, "Tavos du joueur : 500");
    EXPECT_EQ(Characters[2].Inventory[1], (InventorySlot{101, 1, 1001}));
    EXPECT_EQ(Characters[2].Inventory[3], (InventorySlot{1, 500, 1003}));
    EXPECT_EQ(Characters[2].Inventory[24], (InventorySlot{124, 24, 1024}));
    // Opening the inventory window hides the panel that was shown at the start.
    EXPECT_FALSE(AdminWindow().isVisible());
    ASSERT_NE(LoadedOtherInventoryWindow(), nullptr);
    EXPECT_TRUE(LoadedOtherInventoryWindow()->isVisible());
    EXPECT_EQ(LoadedOtherInventoryWindow()->parentWidget(), LoadedMainGameWindow());

    // Without currency the label keeps its text.
    m[3] = "Ann";
    // Slots start at index 9 with three fields each, so slot 3 begins at 9 + 2 * 3 = 15.
    m[9 + 6] = "7"; // slot 3's item
    Dispatch(m);
    EXPECT_EQ(FrmInvJoueurLabels.lblname, "Nom du joueur : Ann");
    EXPECT_EQ(FrmInvJoueurLabels.lblTavos, "Tavos du joueur : 500");
}

TEST_F(AdminMessages, ListAnswersSetTheKindAndRefillThePickerAtTheLastEditedLine) {
    using Kind = EditorKind;
    struct Case {
        const char* message;
        Kind kind;
        // A pointer to member picks which remembered position belongs to the message, so one loop
        // can serve all seven editors.
        int32_t LastEditedPositions::*last;
        int32_t lastValue;
        int selected;
        std::string first;
    };
    // Positions count from 0 while most lines are numbered from 1: arrow position 99 is the
    // hundredth arrow. Emoticons are numbered from 0, so there position and number agree.
    const Case cases[] = {
        {"itemeditor", Kind::Items, &LastEditedPositions::Items, 2, 2, "1 : Item1"},
        {"npceditor", Kind::Npcs, &LastEditedPositions::Npcs, 0, 0, "1 : Npc1"},
        {"shopeditor", Kind::Shops, &LastEditedPositions::Shops, 1, 1, "1 : Shop1"},
        {"spelleditor", Kind::Spells, &LastEditedPositions::Spells, 6, 6, "1 : Spell1"},
        {"queteeditor", Kind::Quests, &LastEditedPositions::Quests, 2, 2, "1 : Quest1"},
        {"emoticoneditor", Kind::Emoticons, &LastEditedPositions::Emoticons, 1, 1, "0 : /e0"},
        {"arroweditor", Kind::Arrows, &LastEditedPositions::Arrows, 99, 99, "1 : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Clearing the flags first ensures that the one checked below was set by this message and
        // not by the previous pass.
        ClearEditorModes();
        LastEditedIndex.*c.last = c.lastValue;
        Dispatch({c.message});
        EXPECT_TRUE(EditingFlag(c.kind));
        frmIndex* picker = LoadedIndexWindow();
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->LineText(0), c.first);
        EXPECT_EQ(picker->SelectedPosition(), c.selected);
    }
    // The panel's item list has been filled too, although none of these messages is the panel's
    // own "itemeditor2".
    EXPECT_EQ(Lines(AdminWindow().ListeITEM), (Strings{"1 : Item1", "2 : Item2", "3 : Item3", "4 : Item4"}));
}

TEST_F(AdminMessages, ItemRecordsAreReadInTheirOrder) {
    EditIndex = 2; // the record "Editer..." asked for
    // The replaced fields are texts or numbers with a narrow range. Field 4, the type, gets 20
    // because 104 would not do as a sample type; a 256 there is refused in the last test. The rest
    // keep 100 plus their position, so Data1 at 105 is field 5.
    Parts m = Numbered("edititem", 33, 100, {{1, "2"}, {2, " Epee "}, {4, "20"}, {12, "3"}, {21, "Tranche"},
                                             {25, "coup.wav"}, {31, "texte"}});
    Dispatch(m);
    const ItemTemplate& r = ItemTemplates[2];
    // The leading space survives in the record, which is only padded to 20 characters; the
    // editor's box shows the name trimmed.
    EXPECT_EQ(r.Name, FitText(" Epee ", 20));
    EXPECT_EQ(r.Pic, 103);
    EXPECT_EQ(r.Type, 20);
    EXPECT_EQ(r.Data1, 105);
    EXPECT_EQ(r.ClassReq, 111);
    EXPECT_EQ(r.AccessReq, 3);
    EXPECT_EQ(r.AddHP, 113);
    EXPECT_EQ(r.AddEXP, 120);
    EXPECT_EQ(r.Desc, FitText("Tranche", 150));
    EXPECT_EQ(r.AttackSpeed, 122);
    EXPECT_EQ(r.NameColour, 123);
    EXPECT_EQ(r.NoDrop, 124);
    EXPECT_EQ(r.Sound, "coup.wav");
    EXPECT_EQ(r.LevelReq, 126);
    EXPECT_EQ(r.SpeedPercent, 130);
    EXPECT_EQ(r.Text1, "texte");
    EXPECT_EQ(r.Paperdoll, 132);
    EXPECT_EQ(r.PaperdollPic, 133);
    ASSERT_NE(LoadedItemEditor(), nullptr);
    EXPECT_TRUE(LoadedItemEditor()->isVisible());
    // Both messages share one layout, so the same parts are sent again under the other name.
    m[0] = "updateitem";
    m[3] = "7";
    Dispatch(m);
    EXPECT_EQ(ItemTemplates[2].Pic, 7);
    EXPECT_EQ(FromQString(LoadedItemEditor()->txtName->text()), "Epee"); // an update only stores
}

TEST_F(AdminMessages, NpcRecordsWholeAndReduced) {
    ItemTemplates[1].Name = "x";
    EditIndex = 3;
    Dispatch(Numbered("editnpc", 54, 200, {{1, "3"}, {2, "Garde"}, {3, "Halte!"}, {6, "4"}, {7, "9"}}));
    // This is a copy, so it does not follow later messages and has to be taken again after the
    // next one.
    NpcTemplate r = NpcTemplates[3];
    EXPECT_EQ(r.Name, FitText("Garde", 20));
    EXPECT_EQ(r.AttackSay, "Halte!");
    EXPECT_EQ(r.Sprite, 204);
    EXPECT_EQ(r.SpawnSecs, 205);
    EXPECT_EQ(r.Behavior, 4);
    EXPECT_EQ(r.Range, 9);
    EXPECT_EQ(r.MAGI, 211);
    EXPECT_EQ(r.Exp, 214);
    EXPECT_EQ(r.Face, 219);
    EXPECT_EQ(r.ScriptCase, 225);
    EXPECT_EQ(r.Drops[1].Chance, 228);
    EXPECT_EQ(r.NpcExtra[2], 230);
    EXPECT_EQ(r.ShotChance, 233);
    EXPECT_EQ(r.Drops[2].Item, 234);
    EXPECT_EQ(r.Drops[3].Chance, 239);
    EXPECT_EQ(r.QuestBlocks[1].Flag, 0); // cleared by the editor, which opens a guard
    EXPECT_EQ(r.QuestBlocks[5].QuestNum, 249);
    EXPECT_EQ(r.CancelVelsor, 253);
    EXPECT_EQ(r.LogoRow, 254);
    ASSERT_NE(LoadedNpcEditorWindow(), nullptr);
    EXPECT_TRUE(LoadedNpcEditorWindow()->isVisible());
    EXPECT_EQ(FromQString(LoadedNpcEditorWindow()->txtName->text()), "Garde");

    // The reduced record has its own order: field 4 is now BigSprite, where the whole record had
    // Sprite, and the behaviour moves from field 6 to field 25. Field 7 holds plain text and the
    // message is accepted all the same.
    Dispatch(Numbered("updatenpc", 46, 300, {{1, "3"}, {2, "Chef"}, {7, "junk"}, {25, "5"}}));
    r = NpcTemplates[3];
    EXPECT_EQ(r.Name, FitText("Chef", 20));
    EXPECT_EQ(r.Sprite, 303);
    EXPECT_EQ(r.BigSprite, 304);
    EXPECT_EQ(r.Quest1, 306);
    EXPECT_EQ(r.Invincible, 308);
    EXPECT_EQ(r.Face, 310);
    EXPECT_EQ(r.Quest5, 314);
    EXPECT_EQ(r.Drops[1].Item, 317);
    EXPECT_EQ(r.NpcExtra[1], 320);
    EXPECT_EQ(r.ShotChance, 324);
    EXPECT_EQ(r.Behavior, 5);
    EXPECT_EQ(r.Drops[3].Chance, 331);
    EXPECT_EQ(r.QuestBlocks[1].Flag, 332);
    EXPECT_EQ(r.HideHP, 342);
    EXPECT_EQ(r.LogoRow, 346);
    // Cleared by the reduced record.
    EXPECT_EQ(r.AttackSay, "");
    // These figures are absent from the reduced message, and the values of the whole record must
    // not linger.
    EXPECT_EQ(r.SpawnSecs + r.Range + r.STR + r.DEF + r.SPEED + r.MAGI + r.Exp, 0);
    // An update only stores: the open editor still shows the record as it was filled.
    EXPECT_EQ(FromQString(LoadedNpcEditorWindow()->txtName->text()), "Garde");
}

TEST_F(AdminMessages, SpellShopQuestEmoticonAndArrowRecords) {
    EditIndex = 4;
    // The fields come in the order the spell editor sends them when saving, with the range at 11,
    // BigSpell at 16 and the description last at 21.
    Dispatch(Numbered("editspell", 21, 400, {{1, "4"}, {2, "Feu"}, {10, "feu.wav"}, {11, "6"}, {16, "1"}, {21, "Brule"}}));
    const SpellTemplate& s = SpellTemplates[4];
    EXPECT_EQ(s.Name, FitText("Feu", 20));
    EXPECT_EQ(s.ClassReq, 403);
    EXPECT_EQ(s.Cost, 409);
    EXPECT_EQ(s.Sound, "feu.wav");
    EXPECT_EQ(s.Range, 6);
    EXPECT_EQ(s.AnimFrames, 414);
    EXPECT_EQ(s.AreaEffect, 415);
    EXPECT_EQ(s.BigSpell, 1);
    EXPECT_EQ(s.Icon, 417);
    EXPECT_EQ(s.WarpY, 420);
    EXPECT_EQ(s.Desc, "Brule");

    EditIndex = 2;
    // With base 0 each field holds its own number. Six fields come before the 66 trade lines of
    // four, so the last value is field 6 + 66 * 4 = 270.
    Dispatch(Numbered("editshop", 270, 0, {{1, "2"}, {2, "Forge"}, {3, "Bonjour"}, {4, "Adieu"}, {5, "1"}}));
    const ShopTemplate& sh = ShopTemplates[2];
    EXPECT_EQ(sh.JoinSay, FitText("Bonjour", 100));
    EXPECT_EQ(sh.LeaveSay, FitText("Adieu", 100));
    EXPECT_EQ(sh.FixItem, 6);
    EXPECT_EQ(sh.TradeLines[1].GiveItem, 7);
    EXPECT_EQ(sh.TradeLines[66].GetValue, 270);
    Dispatch({"updateshop", "2", "Enclume"});
    EXPECT_EQ(ShopTemplates[2].Name, FitText("Enclume", 20));
    EXPECT_EQ(ShopTemplates[2].TradeLines[66].GetValue, 270); // the name only

    // Fifteen steps of four fields run from 13 to 72, so step 1 holds 13 to 16, the text of step
    // 15 is field 72 and the rewards begin at 73. A dollar sign inside a text is kept.
    Dispatch(Numbered("updatequete", 80, 0, {{1, "1"}, {2, "Loup"}, {6, "Tue $"}, {11, "Fin"}, {72, "etape"}}));
    // A reference, so the checks after "editquetes" see the same record as changed by that
    // message.
    const QuestTemplate& q = QuestTemplates[1];
    EXPECT_EQ(q.Name, FitText("Loup", 40));
    EXPECT_EQ(q.Target3, 5);
    EXPECT_EQ(q.Description, "Tue $");
    EXPECT_EQ(q.TimeLimit, 9);
    EXPECT_EQ(q.FinalText, "Fin");
    EXPECT_EQ(q.Face, 12);
    EXPECT_EQ(q.Steps[1], (QuestStep{13, 14, 15, "16"}));
    EXPECT_EQ(q.Steps[15].StepText, "etape");
    EXPECT_EQ(q.RewardExp, 73);
    EXPECT_EQ(q.Cases, 80);
    // The head alone opens the editor; steps and rewards stay as the last update left them.
    EditIndex = 1;
    // Spaces around a number are accepted here, " 33 " giving 33, whereas the "12x" of the last
    // test is refused.
    Dispatch(Numbered("editquetes", 12, 500, {{1, "1"}, {2, "Ours"}, {12, " 33 "}}));
    EXPECT_EQ(q.Name, FitText("Ours", 40));
    EXPECT_EQ(q.Target1, 503);
    EXPECT_EQ(q.Face, 33);
    EXPECT_EQ(q.Steps[1], (QuestStep{13, 14, 15, "16"}));
    EXPECT_EQ(q.Cases, 80);

    EditIndex = 1; // emoticon 0
    Dispatch({"editemoticon", "0", "/rire", "4"});
    EXPECT_EQ(Emoticons[0].Command, "/rire");
    EXPECT_EQ(Emoticons[0].Pic, 4);
    Dispatch({"updateemoticon", "2", "/pleure", "6"});
    EXPECT_EQ(Emoticons[2].Pic, 6);

    EditIndex = 5;
    // This message carries neither picture nor range, so both keep their values. "updatearrow"
    // does carry them, at fields 3 and 4, which moves the sound from field 3 to field 6.
    Dispatch({"editarrow", "5", "Dard", "dard.wav", "30", "0"});
    EXPECT_EQ(ArrowTemplates[5].Name, "Dard");
    EXPECT_EQ(ArrowTemplates[5].Sound, "dard.wav");
    EXPECT_EQ(ArrowTemplates[5].Cost, 30);
    EXPECT_EQ(ArrowTemplates[5].Big, 0);
    EXPECT_EQ(ArrowTemplates[5].Pic, 7); // kept
    EXPECT_EQ(ArrowTemplates[5].Range, 4);
    Dispatch({"updatearrow", "5", "Dard", "9", "2", "31", "d.wav", "1"});
    EXPECT_EQ(ArrowTemplates[5].Pic, 9);
    EXPECT_EQ(ArrowTemplates[5].Range, 2);
    EXPECT_EQ(ArrowTemplates[5].Sound, "d.wav");

    // The casts give the list one element type. A window that was never opened stays null through
    // the cast and is caught by the assertion.
    for (QWidget* editor : {static_cast<QWidget*>(LoadedSpellEditorWindow()), static_cast<QWidget*>(LoadedShopEditor()),
                            static_cast<QWidget*>(LoadedQuestEditorWindow()),
                            static_cast<QWidget*>(LoadedEmoticonEditorWindow()),
                            static_cast<QWidget*>(LoadedArrowEditorWindow())}) {
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
    }
}

TEST_F(AdminMessages, HostileNumbersBytesAndMissingFieldsTakeTheReceptionErrorPath) {
    // Most cases break one rule of a message: an index just outside its table, such as item 0 or 5
    // of four; a number too large, such as 2147483648, one above the 32-bit maximum; trailing
    // letters; or one field too few, such as 32 of 33.
    const Parts cases[] = {
        Numbered("edititem", 33, 0, {{1, "0"}}),
        Numbered("edititem", 33, 0, {{1, "5"}}),
        Numbered("updateitem", 33, 0, {{1, "1"}, {4, "256"}}),
        Numbered("edititem", 32, 0, {{1, "1"}}),
        Numbered("editnpc", 54, 0, {{1, "1"}, {6, "-1"}}),
        Numbered("updatenpc", 45, 0, {{1, "1"}}),
        Numbered("editspell", 21, 0, {{1, "2147483648"}}),
        Numbered("editshop", 269, 0, {{1, "1"}}),
        Numbered("updateshop", 1, 0, {{1, "1"}}),
        Numbered("editquetes", 12, 0, {{1, "1"}, {12, "12x"}}),
        Numbered("updatequete", 80, 0, {{1, "4"}}),
        {"editemoticon", "-1", "/x", "1"},
        {"updateemoticon", "3", "/x", "1"},
        {"editarrow", "101", "x", "s", "1", "0"},
        {"updatearrow", "1", "x", "1", "300", "1", "s", "0"},
        {"playerinvcible", "x", "0", "Bob"},
        Numbered("playerinvcible", 80, 0, {{2, std::to_string(MaxPlayers + 1)}}),
        Numbered("playerinvcible", 79, 0, {{2, "1"}}),
        {"mapreport", "a", "b"},
        {"donnerrr", "a", "b"},
    };
    for (const Parts& message : cases) {
        SCOPED_TRACE(message[0] + " " + message[1]);
        // Copies taken before the message, since a reference would follow any change and the
        // comparison would prove nothing.
        const ItemTemplate item = ItemTemplates[1];
        const std::string quest = QuestTemplates[1].Name;
        EXPECT_THROW(Dispatch(message), ProcessExit);
        EXPECT_FALSE(dialogs.shown.empty());
        // The boxes and the failure state are cleared so that the next case is judged on its own
        // failure.
        dialogs.shown.clear();
        ClearReceptionFailure();
        EXPECT_EQ(ItemTemplates[1].Name, item.Name);
        EXPECT_EQ(ItemTemplates[1].Pic, item.Pic);
        EXPECT_EQ(QuestTemplates[1].Name, quest);
        // Checking the first records also covers messages that fail at a late field: nothing may
        // be stored before the whole message has been read.
        EXPECT_EQ(TrimSpaces(NpcTemplates[1].Name), "Npc1");
        EXPECT_EQ(Characters[1].Inventory[1], InventorySlot{});
    }
    // Several cases are "edit" messages, which open an editor when they succeed; a refused one
    // must not leave a window behind.
    EXPECT_EQ(LoadedItemEditor(), nullptr);
    EXPECT_EQ(LoadedShopEditor(), nullptr);
    EXPECT_TRUE(MapReportLines.empty());
}

} // namespace
} // namespace client
