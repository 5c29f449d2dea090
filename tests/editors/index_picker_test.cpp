// The index picker: its lines, the edit request, copy and paste, deletion with its local files,
// the search rules, Enter, "Fermer" and the editors' close procedures.
#include "admin_fixture.h"

#include "editors/frmEditArrows.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmSpellEditor.h"
#include "platform/paths.h"

#include <QTest>

#include <filesystem>
#include <functional>

namespace client {
namespace {

using Strings = std::vector<std::string>;
using Kind = EditorKind;

class IndexPicker : public test::AdminGame {
protected:
    // Opens the picker for one kind. The other flags are cleared first because the buttons act on
    // the first kind found set, and the row is chosen after the fill because filling moves the
    // selection. Rows count from 0, so row 2 is record 3, or emoticon 2. The copy source is not
    // reset here.
    frmIndex& Open(Kind kind, int row = 0) {
        ClearEditorModes();
        EditingFlag(kind) = true;
        FillIndexList(kind);
        frmIndex& picker = *LoadedIndexWindow();
        picker.lstIndex->setCurrentRow(row);
        return picker;
    }
};

TEST_F(IndexPicker, ListsEveryRecordByNumberAndTrimmedName) {
    // Emoticon numbers start at 0, those of the other kinds at 1, so row and number agree for
    // emoticons alone.
    EXPECT_EQ(test::Lines(Open(Kind::Emoticons).lstIndex), (Strings{"0 : /e0", "1 : /e1", "2 : /e2"}));
    EXPECT_EQ(test::Lines(Open(Kind::Quests).lstIndex), (Strings{"1 : Quest1", "2 : Quest2", "3 : Quest3"}));
    EXPECT_EQ(test::Lines(Open(Kind::Shops).lstIndex), (Strings{"1 : Shop1", "2 : Shop2", "3 : Shop3"}));
    const Strings arrows = test::Lines(Open(Kind::Arrows).lstIndex);
    ASSERT_EQ(arrows.size(), 100u);
    EXPECT_EQ(arrows[4], "5 : Fleche");
    // A record without a name keeps its line, so that a row can still be turned into a number by
    // adding 1.
    EXPECT_EQ(arrows[99], "100 : ");
    // A refill selects the first line; only the list answer brings back the last edited one.
    LastEditedIndex.Arrows = 4;
    EXPECT_EQ(LoadedIndexWindow()->SelectedPosition(), 0);
    // With the second argument true the selection comes from LastEditedIndex, which holds a row
    // and not a number: 4 is the line of projectile 5.
    FillIndexList(Kind::Arrows, true);
    EXPECT_EQ(LoadedIndexWindow()->SelectedPosition(), 4);
}

TEST_F(IndexPicker, EditAsksForTheSelectedRecordOfTheFirstKindSet) {
    struct Case {
        Kind kind;
        int row;
        const char* message;
        // A pointer to member lets the loop check the one field of LastEditedIndex that belongs to
        // the row's kind.
        int32_t LastEditedPositions::*last;
    } cases[] = {
        {Kind::Items, 2, "EDITITEM|3|$", &LastEditedPositions::Items},
        {Kind::Npcs, 1, "EDITNPC|2|$", &LastEditedPositions::Npcs},
        {Kind::Shops, 2, "EDITSHOP|3|$", &LastEditedPositions::Shops},
        {Kind::Spells, 6, "EDITSPELL|7|$", &LastEditedPositions::Spells},
        {Kind::Quests, 1, "EDITQUETES|2|$", &LastEditedPositions::Quests},
        {Kind::Emoticons, 0, "EDITEMOTICON|1|$", &LastEditedPositions::Emoticons}, // emoticon 0
        {Kind::Arrows, 4, "EDITARROW|5|$", &LastEditedPositions::Arrows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A leftover copy source, so that the 0 expected after the click shows that the edit
        // request dropped it.
        EditorCopySource = 2;
        Open(c.kind, c.row).cmdOk_Click();
        EXPECT_EQ(sent.Take(), (Strings{c.message}));
        // EditIndex is the row plus 1 for emoticons too: row 0 sends 1 although the emoticon is
        // number 0, and the editor is later filled with EditIndex - 1.
        EXPECT_EQ(EditIndex, c.row + 1);
        EXPECT_EQ(LastEditedIndex.*c.last, c.row);
        EXPECT_EQ(EditorCopySource, 0);
    }
    // Quests win over items, techniques over NPCs; no line or no kind: nothing.
    frmIndex& picker = Open(Kind::Items, 1);
    // The items flag is still set from Open, so two kinds compete for this click.
    EditingQuests = true;
    picker.cmdOk_Click();
    // Both flags must go before the next pair is tried, since quests would otherwise win again.
    EditingQuests = EditingItems = false;
    EditingNpcs = EditingSpells = true;
    picker.cmdOk_Click();
    EXPECT_EQ(sent.Take(), (Strings{"EDITQUETES|2|$", "EDITSPELL|2|$"}));
    ClearEditorModes();
    picker.cmdOk_Click();
    EditingItems = true;
    // Here a kind is set but no line is selected; the click before it had a line but no kind.
    // Neither may send anything.
    picker.lstIndex->setCurrentRow(-1);
    picker.cmdOk_Click();
    EXPECT_TRUE(sent.Take().empty());
}

TEST_F(IndexPicker, EnterInTheListOrTheSearchBoxSendsOneEditRequest) {
    frmIndex& picker = Open(Kind::Items, 1);
    picker.show();
    QTest::keyClick(picker.lstIndex, Qt::Key_Return);
    EXPECT_EQ(sent.Take(), (Strings{"EDITITEM|2|$"}));
    // Qt::Key_Enter is the keypad's key and Qt::Key_Return the main one; between them the two
    // clicks cover both keys and both widgets.
    QTest::keyClick(picker.Text1, Qt::Key_Enter);
    EXPECT_EQ(sent.Take(), (Strings{"EDITITEM|2|$"}));
    // The last argument marks the event as an auto-repeat, as when the key is held down; it must
    // not send further requests.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(picker.lstIndex, &repeat);
    EXPECT_TRUE(sent.Take().empty());
}

TEST_F(IndexPicker, CopyRemembersTheNumberAndPasteSendsItsContentUnderTheTarget) {
    // Technique 3 onto line 7: the line takes technique 3's name.
    frmIndex& spells = Open(Kind::Spells, 2);
    spells.Command2_Click();
    // Copying stores just a number, row 2 plus 1; the content is looked up when the paste is made.
    EXPECT_EQ(EditorCopySource, 3);
    EXPECT_EQ(Bubble(), "Fichier N\xB0" "3 Copi\xE9 !");
    spells.lstIndex->setCurrentRow(6);
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::No, MsgResult::Yes};
    spells.Command3_Click();
    Strings out = sent.Take();
    ASSERT_EQ(out.size(), 1u);
    // rfind with position 0 tests for a prefix: target number 7 followed by the source's name. The
    // remaining fields are not compared.
    EXPECT_EQ(out[0].rfind("savespell|7|Spell3|", 0), 0u) << out[0];
    EXPECT_EQ(spells.LineText(6), "7 : Spell3");
    EXPECT_EQ(TrimSpaces(SpellTemplates[7].Name), "Spell7"); // no local record changes
    // Answered No: nothing; the copy stays for another paste.
    spells.lstIndex->setCurrentRow(4);
    spells.Command3_Click();
    EXPECT_TRUE(sent.Take().empty());
    // The refused question left the source at 3, so the same paste can be repeated without copying
    // again.
    spells.Command3_Click();
    EXPECT_EQ(sent.Take().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts(), Strings(3, "Veux-tu vraiment \xE9" "craser ce fichier?"));
    EXPECT_EQ(dialogs.shown[0].title, "Demande");

    // An item pasted onto line 4 keeps item 4's local name; an NPC copy is the server's to make.
    frmIndex& items = Open(Kind::Items, 0);
    items.Command2_Click();
    items.lstIndex->setCurrentRow(3);
    dialogs.messageAnswers = {MsgResult::Yes};
    items.Command3_Click();
    out = sent.Take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rfind("SAVEITEM|4|Item1|", 0), 0u) << out[0];
    // The technique line above took the source's name, whereas this line still shows item 4's own.
    EXPECT_EQ(items.LineText(3), "4 : Item4");
    frmIndex& npcs = Open(Kind::Npcs, 0);
    npcs.Command2_Click();
    npcs.lstIndex->setCurrentRow(2);
    dialogs.messageAnswers = {MsgResult::Yes};
    npcs.Command3_Click();
    // The target comes first, then the source; no fields of the NPC are sent.
    EXPECT_EQ(sent.Take(), (Strings{"savenpc2|3|1|$"}));
}

TEST_F(IndexPicker, PasteRightAfterEditDoesNothingForEveryKind) {
    // Emoticons are left out because they refuse the copy itself.
    for (Kind kind : {Kind::Quests, Kind::Items, Kind::Npcs, Kind::Shops, Kind::Spells, Kind::Arrows}) {
        frmIndex& picker = Open(kind, 0);
        picker.Command2_Click();
        // The edit request sets the copy source back to 0, and a paste with source 0 has to stop
        // before it asks its question.
        picker.cmdOk_Click();
        // Drops the edit request, so that the next Take sees nothing but what the paste sent.
        sent.Take();
        picker.lstIndex->setCurrentRow(1);
        picker.Command3_Click(); // no question, nothing sent
        EXPECT_TRUE(sent.Take().empty());
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(IndexPicker, EmoticonsRefuseCopyPasteAndDelete) {
    frmIndex& picker = Open(Kind::Emoticons, 1);
    // Starts from a valid source to show that the refused copy also clears it, rather than leaving
    // an older one ready to paste.
    EditorCopySource = 2;
    picker.Command2_Click();
    EXPECT_EQ(EditorCopySource, 0);
    EXPECT_EQ(Bubble(), "Le copier-coller ne fonctionne pas pour les Emoticones");
    // Paste shows the same text as copy, so without this the next check would pass on the old
    // bubble.
    ClearBubble();
    picker.Command3_Click();
    EXPECT_EQ(Bubble(), "Le copier-coller ne fonctionne pas pour les Emoticones");
    picker.Command1_Click();
    EXPECT_EQ(Bubble(), "Cette commande ne fonctionne pas pour les Emoticones");
    EXPECT_TRUE(sent.Take().empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(IndexPicker, DeleteRemovesOnlyTheRecordsOwnFileResetsAndSendsIt) {
    struct Case {
        Kind kind;
        const char* file;
        const char* question;
        const char* message;
    } cases[] = {
        {Kind::Quests, "quetes/quete2.ztq", "Veux-tu vraiment supprimer la qu\xEAte : Quest2 ?", "SAVEQUETE|2|"},
        {Kind::Items, "items/ITEM2.ZTO", "Veux-tu vraiment supprimer l'item : Item2 ?", "SAVEITEM|2||"},
        {Kind::Npcs, "pnjs/npc2.ztp", "Veux-tu vraiment supprimer le PNJ : Npc2 ?", "SAVENPC|2|"},
        {Kind::Shops, "shops/shop2.ztm", "Veux-tu vraiment supprimer la Magasin : Shop2 ?", "SAVESHOP|2||"},
        {Kind::Spells, "spells/spells2.ztg", "Veux-tu vraiment supprimer la comp\xE9tence : Spell2 ?", "savespell|2||"},
    };
    // Files that must stay: other numbers, the same name in other folders or at the top.
    const char* keep[] = {"items/item20.zto", "items/item1.zto", "item2.zto", "pnjs/item2.zto", "quetes/quete2.ztq.bak"};
    // item20 guards against matching by prefix, and the .bak file against matching a name that
    // merely begins with the right one.
    for (const char* f : keep) dir.Write(f, "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Some of these names are in capitals while RecordFilePath gives lower case, so the file
        // has to be found whatever its case.
        dir.Write(c.file, "record");
        frmIndex& picker = Open(c.kind, 1);
        // The refusal is tried first, while the file exists: it must neither delete nor send.
        dialogs.messageAnswers = {MsgResult::No};
        picker.Command1_Click();
        EXPECT_TRUE(FileExistsInAppFolder(c.file));
        EXPECT_TRUE(sent.Take().empty());
        dialogs.messageAnswers = {MsgResult::Yes};
        picker.Command1_Click();
        EXPECT_FALSE(FileExistsInAppFolder(c.file));
        const Strings out = sent.Take();
        ASSERT_EQ(out.size(), 1u);
        // For items, shops and techniques the expected prefix includes the empty name, seen as two
        // bars in a row; for quests and NPCs it stops after the number.
        EXPECT_EQ(out[0].rfind(c.message, 0), 0u) << out[0];
        EXPECT_EQ(picker.LineText(1), "2 : ");
        // The local record is emptied as well as the picker's line.
        EXPECT_EQ(ListedName(c.kind, 2), "");
        EXPECT_EQ(dialogs.MessageTexts().back(), c.question);
        // Deleting again without a file is no error.
        dialogs.messageAnswers = {MsgResult::Yes};
        picker.Command1_Click();
        EXPECT_EQ(sent.Take().size(), 1u);
    }
    for (const char* f : keep) EXPECT_TRUE(FileExistsInAppFolder(f)) << f;
    EXPECT_EQ(RecordFilePath(Kind::Items, 12), "items/item12.zto");
    // Projectiles have no file of their own, which the empty path expresses.
    EXPECT_EQ(RecordFilePath(Kind::Arrows, 5), "");
}

TEST_F(IndexPicker, DeleteLeavesAFolderOfTheRecordsNameAlone) {
    // A folder stands exactly where the record's file would be. It must survive, and the emptied
    // record is still sent.
    std::filesystem::create_directories(dir.path() / "items" / "item2.zto");
    frmIndex& picker = Open(Kind::Items, 1);
    dialogs.messageAnswers = {MsgResult::Yes};
    picker.Command1_Click();
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "items" / "item2.zto"));
    EXPECT_EQ(sent.Take().size(), 1u);
}

TEST_F(IndexPicker, DeletingAProjectileKeepsItsCostSoundAndSize) {
    frmIndex& picker = Open(Kind::Arrows, 4);
    dialogs.messageAnswers = {MsgResult::Yes};
    picker.Command1_Click();
    EXPECT_EQ(dialogs.MessageTexts(), (Strings{"Veux-tu vraiment supprimer la fl\xE8" "che : Fleche ?"}));
    // Name, picture and range are emptied, while 12, arc.wav and the final 1 are sent as the
    // record had them.
    EXPECT_EQ(sent.Take(), (Strings{"SAVEARROW|5||0|0|12|arc.wav|1|$"}));
    EXPECT_EQ(picker.LineText(4), "5 : ");
}

TEST_F(IndexPicker, SearchSelectsByNumberOrByTheLastLineContainingTheText) {
    ArrowTemplates[3].Name = "x12a";
    ArrowTemplates[40].Name = "12a y";
    frmIndex& picker = Open(Kind::Arrows, 9);
    struct Case {
        const char* text;
        // The expected row is the number less 1, with halves rounded to the even neighbour: "2.5"
        // gives 1.5 and "3.5" gives 2.5, and both become row 2. "0" gives -1, which deselects
        // without a box.
        int selected;
    } cases[] = {
        {"12", 11},  {"12a", 39}, {"zzz", 39}, {"  ", 0},  {"2.5", 2}, {"3.5", 2},
        {"0", -1},   {"5", 4},    {"Flec", 4}, {"fLEC", 4}, // case-sensitive: no match keeps it
    };
    // The cases share one picker and depend on their order: "zzz" finds nothing and keeps the 39
    // that "12a" selected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        picker.Text1->setText(c.text);
        EXPECT_EQ(picker.SelectedPosition(), c.selected);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // 101 would be row 100, one past the last; -3 would be row -4; 1e300 fits no integer. Row 4
    // stays selected from the last case above.
    for (const char* outside : {"101", "-3", "1e300"}) {
        picker.Text1->setText(outside);
        EXPECT_EQ(picker.SelectedPosition(), 4);
    }
    EXPECT_EQ(dialogs.MessageTexts(), Strings(3, "Num\xE9ros ou Nom introuvable!"));
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
}

TEST_F(IndexPicker, CloseForgetsTheKindButKeepsTheCopyAndTheLastEdited) {
    frmIndex& picker = Open(Kind::Shops, 2);
    picker.Command2_Click();
    picker.cmdOk_Click();
    // The edit request has just cleared the first copy, so a second one is needed for the close to
    // have something to keep.
    picker.Command2_Click();
    picker.cmdCancel_Click();
    EXPECT_EQ(LoadedIndexWindow(), nullptr);
    EXPECT_FALSE(EditingShops);
    EXPECT_EQ(EditorCopySource, 3);
    EXPECT_EQ(LastEditedIndex.Shops, 2);
}

TEST_F(IndexPicker, EditorClosesAskForTheListOnceWhereTheirKindDoes) {
    struct Case {
        const char* what;
        void (*close)();
        // Fills the editor directly, without a server answer. The emoticon case sets EditIndex to
        // 1 and so opens emoticon 0.
        std::function<void()> open;
        Strings sent;
        std::function<bool()> unloaded;
    } cases[] = {
        {"item", CloseItemEditor,
         [] {
             EditIndex = 2;
             FillItemEditor(EditIndex);
         },
         {"REQUESTEDITITEM|$"}, [] { return LoadedItemEditor() == nullptr; }},
        {"npc", CloseNpcEditor,
         [] {
             EditIndex = 2;
             FillNpcEditor(EditIndex);
         },
         {"REQUESTEDITNPC|$"}, [] { return LoadedNpcEditorWindow() == nullptr; }},
        {"spell", CloseSpellEditor,
         [] {
             EditIndex = 2;
             FillSpellEditor(EditIndex);
         },
         {"REQUESTEDITSPELL|$"}, [] { return LoadedSpellEditorWindow() == nullptr; }},
        {"shop", CloseShopEditor,
         [] {
             EditIndex = 2;
             FillShopEditor(EditIndex);
         },
         {}, [] { return LoadedShopEditor() == nullptr; }},
        {"emoticon", CloseEmoticonEditor,
         [] {
             EditIndex = 1;
             FillEmoticonEditor(EditIndex - 1);
         },
         {"REQUESTEDITEMOTICON|$"}, [] { return LoadedEmoticonEditorWindow() == nullptr; }},
        {"arrow", CloseArrowEditor,
         [] {
             EditIndex = 5;
             FillArrowEditor(EditIndex);
         },
         {}, [] { return LoadedArrowEditorWindow() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Set for every case, not just techniques, to show which close procedure clears it.
        EditingSpells = true;
        // Discards whatever was sent before the close, so the comparison below covers the close
        // alone.
        sent.Take();
        c.close();
        // The whole list is compared, so a second request or a save message would fail; shops and
        // projectiles expect nothing at all.
        EXPECT_EQ(sent.Take(), c.sent);
        EXPECT_TRUE(c.unloaded());
        // True is expected except after CloseSpellEditor, the one close procedure here that resets
        // this flag.
        EXPECT_EQ(EditingSpells, c.close != CloseSpellEditor);
    }
}

} // namespace
} // namespace client
