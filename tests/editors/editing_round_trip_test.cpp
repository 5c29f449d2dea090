// The editing exchange against a scripted server, over the real socket: for each record kind the
// picker asks for a record, the server's answer opens the editor, one field is changed and the
// save goes out byte for byte under the number the answer gave, also when the picker has acted on
// other lines in between; a paste and a delete from the picker; and the map editor opened by the
// server, edited, restored with Retour and left without saving, its cache file untouched.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/world_map.h"
#include "editors/editing_exchange.h"
#include "editors/frmEditArrows.h"
#include "editors/frmEditeurQuetes.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmMapEditor.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmSpellEditor.h"
#include "editors/frmadmin.h"
#include "editors/map_editing.h"
#include "net/connection.h"
#include "editors/admin_handlers.h"
#include "core/map_upload.h"
#include "core/record_upload.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "widgets/click_label.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace client {
namespace {

using test::ConnectedServer;
using test::PumpUntil;

// `count` fields "0|".
std::string Zeros(int count) {
    // Zeros(3) gives "0|0|0|". The last separator is included, so the next field can follow
    // directly; a count of 0 gives an empty text.
    std::string out;
    for (int i = 0; i < count; ++i) out += "0|";
    return out;
}

// The steps of a quest whose steps are all zero, in the order of "SAVEQUETE".
std::string Steps() {
    // Each step is four fields, three zeros and an empty one, which is why two separators close
    // it.
    std::string out;
    for (int i = 0; i < kQuestStepCount; ++i) out += "0|0|0||";
    return out;
}

// Opens the kind's list in the picker as its launcher does, without asking the server.
frmIndex& OpenPicker(EditorKind kind) {
    // The other flags are cleared first, so the picker works for this one kind. The filling also
    // loads the window, so it has to come before the window is dereferenced.
    ClearEditorModes();
    EditingFlag(kind) = true;
    FillIndexList(kind);
    return *LoadedIndexWindow();
}

// A test makes its ConnectedServer in its own body, with an address and port of its own, so the
// server is gone before TearDown closes the client's socket and tests can run side by side.
class EditingRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultLimits();
        MaxItems = 4;
        MaxNpcs = 3;
        MaxShops = 3;
        MaxSpells = 8;
        MaxQuests = 3;
        MaxEmoticons = 2;
        SizeLimitTables();
        // Kept so that TearDown can put the global back; the value 10 holds only while a test
        // runs.
        savedFaces = LastFacePicture;
        LastFacePicture = 10;
        LocalSlot = 1;
        StorePlayerName(1, "Moi");
        StorePlayerAccess(1, 3);
        // Records are reset before they are named, so every field a save sends has a known value;
        // the paste test compares a whole item built this way.
        for (int32_t n = 1; n <= MaxItems; ++n) {
            ResetItem(n);
            ItemTemplates[n].Name = FitText("Item" + std::to_string(n), kNameWidth);
        }
        for (int32_t n = 1; n <= MaxNpcs; ++n) {
            ResetNpc(n);
            NpcTemplates[n].Name = FitText("Npc" + std::to_string(n), kNameWidth);
        }
        for (int32_t n = 1; n <= kArrowTemplateCount; ++n) ArrowTemplates[n] = {};
        ClearEditorModes();
        EditIndex = 0;
        EditorCopySource = 0;
        LastEditedIndex = {};
        MainGameWindow();
        // The server's answers reach the editors through these handlers, so they are registered
        // before a test connects.
        RegisterAdminHandlers();
        InitTcpSettings();
    }
    void TearDown() override {
        // The windows close while the socket, the limits and the tables are still those of the
        // test; the tables are resized last.
        UnloadIndexWindow();
        UnloadNpcEditor();
        UnloadSpellEditor();
        UnloadItemEditor();
        UnloadShopEditor();
        UnloadQuestEditor();
        UnloadEmoticonEditor();
        UnloadArrowEditor();
        UnloadAdminWindow();
        UnloadMainGameWindow();
        CloseSocket();
        ClearEditorModes();
        EditIndex = 0;
        EditorCopySource = 0;
        LastEditedIndex = {};
        LastFacePicture = savedFaces;
        RestoreDefaultLimits();
        SizeLimitTables();
    }

    // The messages the server received whose name is `name`, in notation.
    std::vector<std::string> Received(ConnectedServer& s, std::string_view name) {
        std::vector<std::string> out;
        // A zero byte ends the name in a message, and including it keeps a longer name that begins
        // with the same letters from matching. Stored messages come without the end mark, so "$"
        // is added to compare them with a full script.
        const std::string prefix = std::string(name) + '\0';
        for (const std::string& m : s.server.ReceivedMessages())
            if (m.rfind(prefix, 0) == 0) out.push_back(test::EncodeNotation(m) + "$");
        return out;
    }

    int32_t savedFaces = 0;
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    TestExitGuard exits; // an unexpected shutdown fails the test instead of ending the program
};

struct KindCase {
    const char* label;
    EditorKind kind;
    int line;              // picker line of the record
    const char* request;   // what "Editer..." sends
    std::string answer;    // the server's record answer, notation
    // Null until the server's answer has loaded the editor, which is how RoundTrip knows when to
    // go on.
    std::function<QWidget*()> window;
    std::function<void(QWidget*)> change; // changes one field
    const char* saveLabel; // the editor's "Sauvegarder" label
    const char* saveName;  // the save message's name
    std::string upload;    // the save message expected, notation
};

// The editor's field is found by its object name. A failed assertion leaves only this function, so
// the caller still goes on to save and the comparison fails as well.
void SetLine(QWidget* w, const char* name, const char* text) {
    auto* box = w->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    box->setText(ToQString(text));
}

std::vector<KindCase> Kinds() {
    // "Une epee" has 8 characters and the save sends the description at its full width, padded
    // with spaces, although the server's answer carries it without padding.
    const std::string desc = "Une epee" + std::string(kItemDescWidth - 8, ' ');
    // The emoticon answer gives number 1 to a request for 2, so its save must go out as 1. Answers
    // write a line break as \r\n and the expected saves as \x0D\x0A, the form EncodeNotation gives
    // the same two bytes. A save need not follow the answer's layout: after the name, editarrow
    // has arc.wav, 12, 1 and SAVEARROW has 1, 1, 12, arc.wav, 1.
    return {
        {"items", EditorKind::Items, 1, "EDITITEM|2|$",
         "edititem|2|Epee|5|1|10|20|0|" + Zeros(13) + "Une epee|0|255|0|epee.wav|" + Zeros(5) + "|0|0|$",
         [] { return static_cast<QWidget*>(LoadedItemEditor()); },
         [](QWidget* w) { SetLine(w, "txtName", "Lame"); }, "Label32", "SAVEITEM",
         "SAVEITEM|2|Lame|5|1|10|20|0|" + Zeros(13) + desc + "|0|255|0|epee.wav|" + Zeros(5) + "|0|0|$"},
        {"NPCs", EditorKind::Npcs, 1, "EDITNPC|2|$",
         "editnpc|2|Loup|Grr\\r\\nGrr|7|12|0|9|101|102|103|104|0|500|600|0|0|0|0|6|0|0|0|0|1|0|" + Zeros(5) +
             "0|42|17|" + Zeros(6) + Zeros(10) + Zeros(5) + "$",
         [] { return static_cast<QWidget*>(LoadedNpcEditorWindow()); },
         [](QWidget* w) { SetLine(w, "txtName", "Ours"); }, "Label18", "SAVENPC",
         "SAVENPC|2|Ours|Grr\\x0D\\x0AGrr|7|12|0|9|101|102|103|104|0|500|600|0|0|0|0|6|0|0|0|0|1|0|" + Zeros(5) +
             "0|42|17|" + Zeros(6) + Zeros(10) + Zeros(5) + "$"},
        {"techniques", EditorKind::Spells, 1, "EDITSPELL|2|$",
         "editspell|2|Feu|0|1|0|10|0|0|5|Aucun|3|0|100|1|0|0|1|0|0|0|Brule\\r\\nfort|$",
         [] { return static_cast<QWidget*>(LoadedSpellEditorWindow()); },
         [](QWidget* w) { SetLine(w, "txtName", "Glace"); }, "Label18", "savespell",
         "savespell|2|Glace|0|1|0|10|0|0|5|Aucun|3|0|100|1|0|0|1|0|0|0|Brule\\x0D\\x0Afort|$"},
        {"shops", EditorKind::Shops, 1, "EDITSHOP|2|$", "editshop|2|Forge|Salut|Adieu|0|-1|" + Zeros(264) + "$",
         [] { return static_cast<QWidget*>(LoadedShopEditor()); },
         [](QWidget* w) { SetLine(w, "txtName", "Atelier"); }, "Label18", "SAVESHOP",
         "SAVESHOP|2|Atelier|Salut|Adieu|0|-1|" + Zeros(264) + "$"},
        {"quests", EditorKind::Quests, 1, "EDITQUETES|2|$",
         "editquetes|2|Chasse|0|0|0|Tue\\r\\nvite|Merci||0|0|Bravo|0|$",
         [] { return static_cast<QWidget*>(LoadedQuestEditorWindow()); },
         [](QWidget* w) { SetLine(w, "nom", "Traque"); }, "Label2", "SAVEQUETE",
         "SAVEQUETE|2|Traque|0|0|0|Tue\\x0D\\x0Avite|Merci||0|0|Bravo|0|" + Steps() +
             "0|1|1|1|0|0|0|0|$"},
        {"emoticons", EditorKind::Emoticons, 1, "EDITEMOTICON|2|$", "editemoticon|1|/salut|2|$",
         [] { return static_cast<QWidget*>(LoadedEmoticonEditorWindow()); },
         [](QWidget* w) { SetLine(w, "txtCommand", "/coucou"); }, "Label32", "SAVEEMOTICON",
         "SAVEEMOTICON|1|/coucou|2|$"},
        {"projectiles", EditorKind::Arrows, 1, "EDITARROW|2|$", "editarrow|2|Fleche|arc.wav|12|1|$",
         [] { return static_cast<QWidget*>(LoadedArrowEditorWindow()); },
         [](QWidget* w) { SetLine(w, "txtName", "Trait"); }, "Label32", "SAVEARROW",
         "SAVEARROW|2|Trait|1|1|12|arc.wav|1|$"},
    };
}

// Opens record `c` from the picker through the server, changes one field, runs `between` while
// the editor is open, saves, and returns what the server received under the save's name.
void RoundTrip(ConnectedServer& s, const KindCase& c, const std::function<void()>& between,
               std::vector<std::string>& uploads) {
    // One server serves all the kinds of a test, so what it received for the kind before must not
    // count here.
    s.server.ClearReceived();
    // The trigger is the request without its end mark: "EDITITEM|2|$" becomes "EDITITEM|2|".
    s.server.AddRule(std::string(c.request).substr(0, std::string(c.request).size() - 1), c.answer);
    frmIndex& picker = OpenPicker(c.kind);
    picker.lstIndex->setCurrentRow(c.line);
    picker.cmdOk_Click();
    // This wait also checks the request: one with another number would match no rule, no answer
    // would come and the editor would never open.
    ASSERT_TRUE(PumpUntil([&] { return c.window() != nullptr && c.window()->isVisible(); })) << c.label;
    QWidget* w = c.window();
    c.change(w);
    // Run after the change and before the save, the stretch in which the picker could still
    // influence the record's number.
    between();
    auto* save = w->findChild<ClickLabel*>(c.saveLabel);
    ASSERT_NE(save, nullptr) << c.label;
    // Raises the label's signal directly, so the editor needs no mouse event at the right place.
    save->clicked();
    const std::string prefix = std::string(c.saveName) + '\0';
    // The save crosses a real socket, so it reaches the server some time after the click and has
    // to be waited for.
    ASSERT_TRUE(PumpUntil([&] {
        for (const std::string& m : s.server.ReceivedMessages())
            if (m.rfind(prefix, 0) == 0) return true;
        return false;
    })) << c.label;
    // Every matching message is collected, so a save sent twice gives two entries and fails
    // against the single one expected.
    for (const std::string& m : s.server.ReceivedMessages())
        if (m.rfind(prefix, 0) == 0) uploads.push_back(test::EncodeNotation(m) + "$");
}

TEST_F(EditingRoundTrip, EachKindSavesTheOpenedRecordByteForByte) {
    ConnectedServer s("127.0.14.1", 31401);
    ASSERT_TRUE(s.ok());
    for (const KindCase& c : Kinds()) {
        SCOPED_TRACE(c.label);
        // The result comes back through this vector because the ASSERT macros in RoundTrip need a
        // function that returns nothing. If one of them fails, the vector stays empty and the
        // comparison below fails too.
        std::vector<std::string> uploads;
        RoundTrip(s, c, [] {}, uploads);
        EXPECT_EQ(uploads, std::vector<std::string>{c.upload});
        ClearEditorModes();
    }
    EXPECT_EQ(exits.exits(), 0);
}

TEST_F(EditingRoundTrip, PickerActionsWhileAnEditorIsOpenDoNotRedirectTheSave) {
    ConnectedServer s("127.0.14.2", 31402);
    ASSERT_TRUE(s.ok());
    for (const KindCase& c : Kinds()) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> uploads;
        RoundTrip(
            s, c,
            [] {
                // "Copier" on another line, then a search that selects a third one.
                frmIndex& picker = *LoadedIndexWindow();
                picker.lstIndex->setCurrentRow(2);
                picker.Command2_Click();
                // Setting a text the box already holds signals no change, so it is emptied first
                // to make sure the search runs.
                picker.Text1->clear();
                picker.Text1->setText("1");
                ASSERT_EQ(picker.SelectedPosition(), 0);
            },
            uploads);
        EXPECT_EQ(uploads, std::vector<std::string>{c.upload});
        ClearEditorModes();
        // The copied number is global and would otherwise still count as a copy when the next kind
        // is opened.
        EditorCopySource = 0;
    }
}

TEST_F(EditingRoundTrip, ASaveAfterTheListAnswerCameDuringTheRequestLeavesTheKindSet) {
    ConnectedServer s("127.0.14.3", 31403);
    ASSERT_TRUE(s.ok());
    // The server answers the list request at once; the answer must find the kind set afterwards.
    s.server.AddRule("REQUESTEDITNPC", "npceditor|$");
    s.server.AddRule("REQUESTEDITSPELL", "spelleditor|$");
    const std::vector<KindCase> kinds = Kinds();
    // Rows 1 and 2 of Kinds() are the NPCs and the techniques, the two kinds with a list answer
    // above; reordering the table would break this choice.
    for (int k : {1, 2}) {
        const KindCase& c = kinds[static_cast<size_t>(k)];
        SCOPED_TRACE(c.label);
        std::vector<std::string> uploads;
        RoundTrip(s, c, [] {}, uploads);
        ASSERT_TRUE(PumpUntil([&] { return EditingFlag(c.kind); })) << "the list answer came";
        // Goes on for a moment after the flag is seen, so that anything clearing it after the
        // answer would still be caught.
        test::PumpFor(50);
        EXPECT_TRUE(EditingFlag(c.kind));
        EXPECT_EQ(LoadedIndexWindow()->SelectedPosition(), c.line) << "the edited line is selected again";
    }
}

TEST_F(EditingRoundTrip, PasteAndDeleteFromThePicker) {
    ConnectedServer s("127.0.14.4", 31404);
    ASSERT_TRUE(s.ok());
    // Marks item 1, so the 9 in the save below shows that the record was copied and not just its
    // name.
    ItemTemplates[1].Pic = 9;
    frmIndex& items = OpenPicker(EditorKind::Items);
    items.lstIndex->setCurrentRow(0);
    items.Command2_Click(); // copy item 1
    items.lstIndex->setCurrentRow(2);
    // Pasting asks for confirmation inside the click, so the answer has to be ready before it; the
    // delete below works the same way.
    dialogs.messageAnswers = {MsgResult::Yes};
    items.Command3_Click(); // paste onto item 3
    const std::string desc(kItemDescWidth, ' ');
    ASSERT_TRUE(PumpUntil([&] { return !Received(s, "SAVEITEM").empty(); }));
    EXPECT_EQ(Received(s, "SAVEITEM"),
              std::vector<std::string>{"SAVEITEM|3|Item1|9|0|0|0|0|0|0|0|-1|" + Zeros(9) + desc + "|1100|0|0||" +
                                       Zeros(5) + "|0|0|$"});

    // A file for NPC 2 has to exist beforehand, or the check that deleting removes it would pass
    // without any deletion.
    dir.Write("pnjs/npc2.ztp", "old");
    frmIndex& npcs = OpenPicker(EditorKind::Npcs);
    npcs.lstIndex->setCurrentRow(1);
    dialogs.messageAnswers = {MsgResult::Yes};
    npcs.Command1_Click(); // delete NPC 2
    ASSERT_TRUE(PumpUntil([&] { return !Received(s, "SAVENPC").empty(); }));
    const std::vector<std::string> deleted = Received(s, "SAVENPC");
    ASSERT_EQ(deleted.size(), 1u);
    // Only the start is compared: number 2 followed by an empty field, the cleared name.
    EXPECT_EQ(deleted[0].rfind("SAVENPC|2||", 0), 0u) << deleted[0];
    EXPECT_FALSE(FileExistsInAppFolder("pnjs/npc2.ztp"));
    EXPECT_EQ(FromQString(npcs.lstIndex->item(1)->text()), "2 : ");
}

// The map editor opened by the server's "editmap" on a 2 x 1 map.
class MapRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultLimits();
        MaxMaps = 3;
        // These are the last column and row, not counts, so 1 and 0 leave the two cells (0, 0) and
        // (1, 0).
        MaxMapX = 1;
        MaxMapY = 0;
        SizeLimitTables();
        LocalSlot = 1;
        Characters[1].Name = "Admin";
        Characters[1].Map = 2;
        StorePlayerAccess(1, 2);
        PendingAttribute = {};
        PaletteCol = PaletteRow = PaletteSheet = 0;
        ResetPaletteFrameSize();
        LastTileSheet = 0;
        TileSheets.Resize(0, 0);
        TileSheetLoaded.Resize(0, 0);
        // A blank sheet marked as loaded takes the place of a picture file, which the temporary
        // folder does not have.
        TileSheets[0].Create(448, 1024);
        TileSheetLoaded[0] = 1;
        MainGameWindow().setGeometry(300, 200, 704, 480);
        RegisterAdminHandlers();
        InitTcpSettings();
    }
    void TearDown() override {
        UnloadMapEditorWindow();
        UnloadMainGameWindow();
        // A global hook, cleared so that it does not outlast the test that used it.
        UnloadMapEditorWindows = nullptr;
        CloseSocket();
        // A last index below the first empties the table, so the sheet made in SetUp is gone.
        TileSheets.Resize(0, -1);
        TileSheetLoaded.Resize(0, -1);
        PaletteSurface.Release();
        MapEditing = LayerMode = ShowAttributeLetters = HideMapObjects = false;
        RestoreDefaultLimits();
        SizeLimitTables();
    }
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    TestExitGuard exits;
};

TEST_F(MapRoundTrip, AnEditRestoredThenLeftWithoutSavingLeavesTheCacheFileAsItCame) {
    WorldMaps[2].Cell(0, 0).Ground = 3;
    ASSERT_TRUE(WriteMapCache(2));
    // Read before the editor opens: these bytes are what both comparisons below go by.
    const std::string cache = dir.Read("Maps/map2.ztc");
    ConnectedServer s("127.0.14.5", 31405);
    ASSERT_TRUE(s.ok());
    s.server.Send("editmap|$");
    ASSERT_TRUE(PumpUntil([] { return MapEditing; }));
    frmMapEditor& editor = *LoadedMapEditorWindow();

    // With row 0 and sheet 0 from SetUp, palette column 5 is tile 5, the value the painted cell
    // gets.
    PaletteCol = 5;
    WriteMapBackup();
    OnMapEditorMouse(kEditorLeftButton, 0, 5, 5); // (0, 0)
    // Each backup is taken just before its paint, so Retour goes back one step: (1, 0) returns to
    // 0 while (0, 0) keeps the 5 painted before this second backup.
    WriteMapBackup();
    OnMapEditorMouse(kEditorLeftButton, 0, 40, 5); // (1, 0)
    QTest::mouseClick(editor.Retour, Qt::LeftButton, {}, editor.Retour->rect().center());
    EXPECT_EQ(WorldMaps[2].Cell(0, 0).Ground, 5);
    EXPECT_EQ(WorldMaps[2].Cell(1, 0).Ground, 0);
    EXPECT_EQ(dir.Read("Maps/map2.ztc"), cache);

    // Leaving asks first, and the question comes up inside the call, so the answer is set
    // beforehand. The 5 still painted at (0, 0) is then given up for the 3 the map came with.
    dialogs.messageAnswers = {MsgResult::Yes};
    QuitMapEditorWithoutSaving();
    EXPECT_FALSE(MapEditing);
    EXPECT_EQ(dir.Read("Maps/map2.ztc"), cache) << "byte for byte";
    EXPECT_EQ(WorldMaps[2].Cell(0, 0).Ground, 3) << "the map is the server's again";
    // Leaves time for a map upload to cross the socket; without the wait the check below could
    // pass before a wrongly sent one had arrived.
    test::PumpFor(50);
    for (const std::string& m : s.server.ReceivedMessages()) EXPECT_NE(m.rfind("MAPDATA", 0), 0u);
}

} // namespace
} // namespace client
