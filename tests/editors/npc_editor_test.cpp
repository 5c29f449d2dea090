// The NPC editor: a record filled and saved unchanged travels as it came, the behaviour choice
// shows its groups, values outside a bar's range are brought into it, the save's own rules (no
// name, short respawn, invincible NPCs), the write-through of the drop controls and the quest-block
// clearing that cancelling does not undo.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/game_text.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "editors/editing_exchange.h"
#include "editors/frmNpcEditor.h"
#include "platform/text_encoding.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <limits>

namespace client {
namespace {

// Drives the NPC editor window against the global tables: a test puts a record in NpcTemplates[3],
// fills the window from it, moves controls as a user would, then saves or cancels and compares the
// table, the window and the captured messages. The table is checked apart from the messages
// because some controls write to it at once while others wait for the save. Limits and tables must
// be set up before a fill, and the window unloaded afterwards, since that state is global and
// outlives a test.
class NpcEditor : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::SentMessages sent;

    // The order matters: the limits come first, then SizeLimitTables makes the template tables fit
    // them, and after that the entries below can be written.
    void SetUp() override {
        RestoreDefaultLimits();
        SizeLimitTables();
        // Ends the face bar at 40, so the faces 41 and 350 used below lie beyond it while 6, 7 and
        // 12 do not.
        LastFacePicture = 40;
        EditIndex = 3;
        EditingNpcs = true;
        ItemTemplates[30].Name = FitText("Epee", 20);
        ItemTemplates[30].NameColour = 0x0000FF; // red: the chooser's colour numbers are 0x00BBGGRR
        ItemTemplates[34].Name = FitText("Pain", 20);
        // In that byte order this is blue 0xFF, green 0x80, red 0. Read the other way round it
        // would be orange, so the label test catches swapped channels.
        ItemTemplates[34].NameColour = 0xFF8000;
        ShopTemplates[4].Name = FitText("Forge", 20);
        // The two leading blanks and the padding must be trimmed by the label, which is expected
        // to read "Le loup".
        QuestTemplates[11].Name = FitText("  Le loup", kQuestNameWidth);
    }
    // The window is unloaded before the face count is put back, so no open editor is left with a
    // bar built for another count.
    void TearDown() override {
        UnloadNpcEditor();
        LastFacePicture = savedFaces;
    }
    // Initialised when the fixture is constructed, which googletest does before SetUp, so it holds
    // the count from before the 40.
    const int32_t savedFaces = LastFacePicture;

    // A quest giver whose fields all differ where they can.
    static NpcTemplate QuestGiver() {
        NpcTemplate r;
        r.Name = FitText("Yann", 20);
        r.AttackSay = "Bonjour";
        r.Sprite = 7, r.SpawnSecs = 12, r.Behavior = 5, r.Range = 9;
        r.STR = 101, r.DEF = 102, r.SPEED = 103, r.MAGI = 104, r.BigSprite = 1, r.LogoRow = 3;
        r.HP = 500, r.Exp = 600, r.NpcValue = 2;
        r.Quest1 = 11, r.Quest2 = 12, r.Quest3 = 13, r.Quest4 = 14, r.Quest5 = 15;
        // Invincible is 0 although choosing the quest giver behaviour ticks that box. The record
        // therefore also shows that opening and saving does not apply the rule that choosing does.
        r.Invincible = 0, r.Decor = 1, r.ProjectileNum = 42, r.ShotChance = 17, r.CanShoot = 1, r.Face = 6;
        r.ShopNum = 4, r.ScriptCase = 21;
        // Gives drop 1 the values 30, 31, 32, drop 2 the values 33, 34, 35 and drop 3 the values
        // 36, 37, 38. The first of each three is the item, so drop 1 is the "Epee" from SetUp.
        for (int d = 1; d <= 3; ++d) r.Drops[d] = {27 + 3 * d, 28 + 3 * d, 29 + 3 * d};
        r.NpcExtra[1] = 44, r.NpcExtra[2] = 45, r.NpcExtra[3] = 46;
        r.HideHP = 1, r.HideName = 0, r.CancelAttack = 1, r.CancelVelsor = 0;
        // Flags run 1, 0, 1, 0, 1 and the quest numbers 51 to 55, which gives both ticked and
        // unticked rows.
        for (int b = 1; b <= 5; ++b) r.QuestBlocks[b] = {b % 2, 50 + b};
        return r;
    }

    // Overwrites the slot before filling, so a second call in one test does not depend on what an
    // earlier save left there. The reference is valid while the window is loaded; after the save
    // or cancel label has been clicked it dangles.
    frmNpcEditor& Open(const NpcTemplate& r) {
        NpcTemplates[EditIndex] = r;
        FillNpcEditor(EditIndex);
        return *LoadedNpcEditorWindow();
    }
    // Calls the click handler itself after setting the index, so the rules for a choice made by
    // the user run, which differ from those of a fill.
    static void Choose(frmNpcEditor& w, int behaviour) {
        w.cmbBehavior->setCurrentIndex(behaviour);
        w.cmbBehavior_Click();
    }
    static std::string Shown(const QLabel* label) { return FromQString(label->text()); }
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window being on screen.
    static bool Visible(const frmNpcEditor& w, const QWidget* control) { return control->isVisibleTo(&w); }
};

TEST_F(NpcEditor, ARecordSavedUntouchedTravelsAsItCameAndTheEditorCloses) {
    frmNpcEditor& w = Open(QuestGiver());
    EXPECT_TRUE(w.isVisible());
    w.Label18->clicked();

    // The message has its own field order: Quest1 (11) stands apart from Quest2 to Quest5 (12 to
    // 15), the first drop comes before the other two, and LogoRow (3) is last. The list request
    // follows the save.
    EXPECT_EQ(sent.Take(),
              (std::vector<std::string>{
                  "SAVENPC|3|Yann|Bonjour|7|12|5|9|101|102|103|104|1|500|600|2|11|0|1|6|12|13|14|15|4|21|"
                  "30|31|32|44|45|1|42|17|33|34|35|36|37|38|1|51|0|52|1|53|0|54|1|55|1|0|1|0|3|$",
                  "REQUESTEDITNPC|$"}));
    EXPECT_EQ(LoadedNpcEditorWindow(), nullptr);
    EXPECT_FALSE(EditingNpcs);
    // The value 46 is absent from the message as well, so the save has to update the existing
    // record rather than build a new one, which would lose it.
    EXPECT_EQ(NpcTemplates[3].NpcExtra[3], 46); // a field the window does not show keeps its value
}

TEST_F(NpcEditor, TheFillShowsTheRecordInItsLabels) {
    NpcTemplate r = QuestGiver();
    // Quest 0 and item 0 both mean none, but the labels differ: a quest reads "aucune" and an item
    // stays blank.
    r.Quest2 = 0;
    r.Drops[2].Item = 0;
    frmNpcEditor& w = Open(r);
    EXPECT_EQ(FromQString(w.txtName->text()), "Yann");
    EXPECT_EQ(Shown(w.lblQuestName[0]), "Le loup");
    EXPECT_EQ(Shown(w.lblQuestName[1]), "aucune");
    EXPECT_EQ(Shown(w.lblItemName[0]), "Epee");
    EXPECT_EQ(w.lblItemName[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Shown(w.lblItemName[1]), "");
    EXPECT_EQ(Shown(w.lblItemName[2]), ""); // item 36 has no name
    // The literal is split after \xE8 because a hexadecimal escape takes in every hex digit that
    // follows, and the "c" of "che" is one.
    EXPECT_EQ(Shown(w.lblArrow), "Num\xE9ro de la fl\xE8" "che : 42");
    EXPECT_EQ(w.picSprite->width(), 64); // big sprite
    // Quest-block rows are live only while their box is ticked.
    EXPECT_TRUE(w.scrlbloquequete[0]->isEnabled());
    // Control arrays count from 0 and record arrays from 1: box 1 here is QuestBlocks[2], whose
    // flag is 0.
    EXPECT_FALSE(w.scrlbloquequete[1]->isEnabled());
    w.bloquequete[1]->setChecked(true);
    EXPECT_TRUE(w.scrlbloquequete[1]->isEnabled());

    // Any chooser colour shows, not only the sixteen of the chat table.
    w.scrlNum[0]->setValue(34);
    EXPECT_EQ(Shown(w.lblItemName[0]), "Pain");
    EXPECT_EQ(w.lblItemName[0]->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0xFF));
}

TEST_F(NpcEditor, EachBehaviourShowsItsGroupsAndTicksInvincibleForTheNonAttackers) {
    struct Case {
        int behaviour;
        // Expected visibility of the groups, except the last flag, which is whether choosing the
        // behaviour ticks the invincible box.
        bool projectile, blocks, blockRows, shop, script, quests, invincible;
    };
    const Case cases[] = {
        {0, true, false, false, false, false, false, false}, {1, true, false, false, false, false, false, false},
        {2, false, true, false, false, false, false, true},  {3, false, true, false, true, false, false, true},
        {4, false, true, false, false, false, false, true},  {5, false, true, true, false, false, true, true},
        {6, false, true, false, false, true, false, true},
    };
    // Chosen in an editor opened on an attacker, and in an editor opened fresh on a record of that
    // behaviour: the same groups show.
    for (const bool fresh : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fresh ? "fresh " : "chosen ") + std::to_string(c.behaviour));
            NpcTemplate r = QuestGiver();
            // The chosen pass starts from behaviour 0, an attacker, so groups must appear and
            // disappear on the choice. The fresh pass gets them from the fill alone.
            r.Behavior = fresh ? static_cast<uint8_t>(c.behaviour) : 0;
            frmNpcEditor& w = Open(r);
            if (!fresh) {
                // The invincible box is checked in the chosen pass only. A fill takes it from the
                // record, where it is 0 even for behaviours 2 to 6.
                ASSERT_FALSE(w.invi->isChecked());
                Choose(w, c.behaviour);
                EXPECT_EQ(w.invi->isChecked(), c.invincible);
                EXPECT_EQ(w.StartHP->isEnabled(), !c.invincible);
            }
            EXPECT_EQ(Visible(w, w.Frame2), c.projectile);
            EXPECT_EQ(Visible(w, w.FrameCache), c.blocks);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(Visible(w, w.bloquequete[i]), c.blockRows) << i;
                EXPECT_EQ(Visible(w, w.lblBlockCaption[i]), c.blockRows) << i;
                EXPECT_EQ(Visible(w, w.lblBlockName[i]), c.blockRows) << i;
                EXPECT_EQ(Visible(w, w.scrlquete[i]), c.quests) << i;
                EXPECT_EQ(Visible(w, w.lblQuestCaption[i]), c.quests) << i;
                EXPECT_EQ(Visible(w, w.lblQuestName[i]), c.quests) << i;
            }
            EXPECT_EQ(Visible(w, w.fraShop), c.shop);
            EXPECT_EQ(Visible(w, w.fraScript), c.script);
            // Without this the next case would reuse a window whose groups were already set, and
            // the fresh pass would not be fresh.
            UnloadNpcEditor();
        }
    }
}

// Only a quest giver's save writes the five quest bars: a bar moved before the behaviour became a
// seller's leaves the record's quests as they were.
TEST_F(NpcEditor, OnlyAQuestGiverSavesItsQuestBars) {
    frmNpcEditor& w = Open(QuestGiver());
    // Moves the bar while the NPC is still a quest giver, so the 19 is pending in the window when
    // the behaviour changes to 3. The save must then leave Quest1 at 11.
    w.scrlquete[0]->setValue(19);
    Choose(w, 3);
    w.Label18->clicked();
    EXPECT_EQ(NpcTemplates[3].Behavior, 3);
    EXPECT_EQ(NpcTemplates[3].Quest1, 11);
    sent.Take();

    frmNpcEditor& again = Open(QuestGiver());
    again.scrlquete[0]->setValue(19);
    again.Label18->clicked();
    EXPECT_EQ(NpcTemplates[3].Quest1, 19);
}

TEST_F(NpcEditor, ChoosingAFriendMakesItInvincibleAndTheSaveSendsNoLife) {
    frmNpcEditor& w = Open(QuestGiver());
    // Changes nothing but the behaviour: the tick on the invincible box and the loss of the 500
    // life both follow from the choice.
    Choose(w, 2);
    SaveNpcEditor();
    const NpcTemplate& r = NpcTemplates[3];
    EXPECT_EQ(r.HP, 0);
    EXPECT_EQ(r.Invincible, 1);
    EXPECT_EQ(r.Behavior, 2);
}

TEST_F(NpcEditor, TheInvincibleBoxTakesTheLifeAwayAndGivesTheRecordsBack) {
    frmNpcEditor& w = Open(QuestGiver());
    w.invi->click();
    EXPECT_FALSE(w.StartHP->isEnabled());
    EXPECT_EQ(w.StartHP->value(), 0);
    // The second click brings back 500, the life in the record, and not the 0 the bar was left on
    // by the first.
    w.invi->click();
    EXPECT_TRUE(w.StartHP->isEnabled());
    EXPECT_EQ(w.StartHP->value(), 500);
}

TEST_F(NpcEditor, TheSaveNamesTheNamelessAndKeepsTheRespawnAtFiveSecondsOrMore) {
    struct Case {
        const char* name;
        const char* spawn;
        std::string savedName;
        int32_t savedSpawn;
    };
    // Names are trimmed before the check for emptiness, so three blanks count as no name. The
    // respawn text is read from its leading number: "90 s" gives 90, while "abc" has none and ends
    // at the minimum of 5, as do 3 and -20.
    const Case cases[] = {
        {"   ", "3", "Sans Nom", 5},       {"", "-20", "Sans Nom", 5},      {"  Chloe ", "5", "Chloe", 5},
        {"Marie", "90 s", "Marie", 90},   {"Kilian", "abc", "Kilian", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawn);
        frmNpcEditor& w = Open(QuestGiver());
        w.txtName->setText(c.name);
        w.txtSpawnSecs->setText(c.spawn);
        SaveNpcEditor();
        // The record holds the name padded to 20, while the message below carries it without
        // padding.
        EXPECT_EQ(NpcTemplates[3].Name, FitText(c.savedName, 20));
        EXPECT_EQ(NpcTemplates[3].SpawnSecs, c.savedSpawn);
        // rfind from position 0 returning 0 is a prefix test: only the start of the message, up to
        // the respawn time, is compared.
        EXPECT_EQ(sent.Take().front().rfind("SAVENPC|3|" + c.savedName + "|Bonjour|7|" +
                                                std::to_string(c.savedSpawn) + "|", 0),
                  0u);
    }
}

TEST_F(NpcEditor, ValuesOutsideTheBarsComeIntoRangeAndAnUnknownBehaviourIsKept) {
    NpcTemplate r = QuestGiver();
    // Behaviours run from 0 to 6, so 9 matches no entry and the list shows no selection. The save
    // must not turn that -1 into a behaviour.
    r.Behavior = 9;
    r.Sprite = 5000, r.Range = 200, r.STR = 99999, r.HP = -4, r.ProjectileNum = 0, r.LogoRow = 13;
    r.Quest1 = 999, r.Drops[1].Value = 20000, r.Face = 41;
    r.QuestBlocks[1].QuestNum = 1001;
    frmNpcEditor& w = Open(r);
    EXPECT_EQ(w.cmbBehavior->currentIndex(), -1);
    EXPECT_EQ(w.scrlSprite->value(), 1000);
    EXPECT_EQ(w.scrlRange->value(), 30);
    EXPECT_EQ(w.scrlSTR->value(), 5000);
    EXPECT_EQ(w.StartHP->value(), 0);
    EXPECT_EQ(w.scrlArrow->value(), 1);
    EXPECT_EQ(w.logo1->value(), 12);
    EXPECT_EQ(w.scrlquete[0]->value(), MaxQuests);
    EXPECT_EQ(w.scrlValue[0]->value(), 10000);
    // The bar already stands at 10000 here, but being brought into range during the fill must not
    // count as a move, or opening and cancelling would alter the record.
    EXPECT_EQ(NpcTemplates[3].Drops[1].Value, 20000); // opening writes nothing through
    EXPECT_EQ(w.scrollface->value(), 40);
    EXPECT_EQ(w.scrlbloquequete[0]->value(), 1000);
    EXPECT_EQ(Shown(w.lblSTR), "5000");
    SaveNpcEditor();
    EXPECT_EQ(NpcTemplates[3].Behavior, 9);
    EXPECT_EQ(NpcTemplates[3].ProjectileNum, 1);
    EXPECT_EQ(NpcTemplates[3].Sprite, 1000);
    // The save is where the limited values reach the record: 20000 becomes 10000 and projectile 0
    // becomes 1. A face beyond the bar is treated differently, as the next test shows.
    EXPECT_EQ(NpcTemplates[3].Drops[1].Value, 10000);
}

TEST_F(NpcEditor, AFaceWithoutAPictureHereIsSavedAsItWasUntilTheBarMoves) {
    NpcTemplate r = QuestGiver();
    r.Face = 350;
    frmNpcEditor& w = Open(r);
    EXPECT_EQ(w.scrollface->value(), 40) << "shown at the nearest end";
    SaveNpcEditor();
    EXPECT_EQ(NpcTemplates[3].Face, 350);

    // Refilled with another NPC: its own face, not the previous one's.
    r.Face = 7;
    // Opening on face 7 in between checks that the remembered out-of-range face belongs to the
    // current fill and is not carried over from an earlier one.
    Open(r);
    r.Face = 350;
    frmNpcEditor& again = Open(r);
    // The bar stands at 40 after the fill, so 12 is a real move and replaces the remembered 350.
    again.scrollface->setValue(12);
    SaveNpcEditor();
    EXPECT_EQ(NpcTemplates[3].Face, 12) << "a face chosen on the bar is saved";
}

TEST_F(NpcEditor, TheDialogueKeepsItsLineBreaks) {
    NpcTemplate r = QuestGiver();
    r.AttackSay = "Bonjour $\r\nVa-t'en";
    frmNpcEditor& w = Open(r);
    // The record separates lines with \r\n, while Qt's plain text uses \n alone. The save has to
    // convert back, or the stored dialogue would change without an edit.
    EXPECT_EQ(w.txtAttackSay->toPlainText(), QString("Bonjour $\nVa-t'en"));
    SaveNpcEditor();
    EXPECT_EQ(NpcTemplates[3].AttackSay, "Bonjour $\r\nVa-t'en");
}

TEST_F(NpcEditor, ASellerKeepsItsShopAndShowsItsName) {
    NpcTemplate r = QuestGiver();
    r.Behavior = 3;
    frmNpcEditor& w = Open(r);
    EXPECT_EQ(w.scrollvente->value(), 4);
    // The label holds the shop's name with its padding, hence FitText in the expected text.
    EXPECT_EQ(Shown(w.numrovente), "Magasin:4 : " + FitText("Forge", 20));
    SaveNpcEditor();
    EXPECT_EQ(NpcTemplates[3].ShopNum, 4);

    r.ShopNum = 0; // below the bar: the first shop
    frmNpcEditor& again = Open(r);
    EXPECT_EQ(again.scrollvente->value(), 1);
}

TEST_F(NpcEditor, TheScriptLabelCountsFromOneExceptForScriptedNpcs) {
    struct Case {
        int behaviour, script;
        const char* label;
    };
    // With script 5 a friend (2) shows 4 and a scripted NPC (6) shows 5. At 0, the former reads
    // "Aucune" and the latter plain 0.
    const Case cases[] = {{2, 5, "Case:4"}, {0, 0, "Case: Aucune"}, {6, 5, "Case:5"}, {6, 0, "Case:0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NpcTemplate r = QuestGiver();
        r.Behavior = static_cast<uint8_t>(c.behaviour);
        r.ScriptCase = c.script;
        frmNpcEditor& w = Open(r);
        EXPECT_EQ(Shown(w.numeroscript), c.label);
    }
    // The last case left the window loaded on behaviour 6. After the choice of 3 the label counts
    // from one again, so 8 on the bar reads 7.
    frmNpcEditor& w = *LoadedNpcEditorWindow();
    Choose(w, 3);
    w.scrollscript->setValue(8);
    EXPECT_EQ(Shown(w.numeroscript), "Case:7");
}

TEST_F(NpcEditor, OpeningANonQuestGiverClearsItsQuestBlockFlagsAndCancelDoesNotUndoIt) {
    NpcTemplate r = QuestGiver();
    r.Behavior = 4;
    frmNpcEditor& w = Open(r);
    // The fill itself clears the flags in the table, before any save. Only the flags go: the quest
    // numbers, such as 51, stay.
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(NpcTemplates[3].QuestBlocks[b].Flag, 0);
    EXPECT_EQ(NpcTemplates[3].QuestBlocks[1].QuestNum, 51);
    EXPECT_FALSE(w.bloquequete[0]->isChecked());

    // The drop and money controls write through at once; the cancel sends only the list request.
    w.scrlNum[1]->setValue(20);
    w.txtChance[2]->setText("7 fois");
    // The number is held at 2147483647 rather than wrapping, which would store an unrelated value.
    w.Text2->setText("99999999999"); // beyond 32 bits: the largest number
    w.Label29->clicked();
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"REQUESTEDITNPC|$"});
    EXPECT_EQ(LoadedNpcEditorWindow(), nullptr);
    // The drops and the money are found changed after the cancel because they were in the table
    // before it. The name, which waits for a save, is as it was.
    const NpcTemplate& after = NpcTemplates[3];
    EXPECT_EQ(after.Drops[2].Item, 20);
    EXPECT_EQ(after.Drops[3].Chance, 7);
    EXPECT_EQ(after.NpcExtra[2], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(after.Name, r.Name);

    // The close box closes the same way.
    Open(r).close();
    // Lets queued events of the closing run before the messages and the window are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"REQUESTEDITNPC|$"});
    EXPECT_EQ(LoadedNpcEditorWindow(), nullptr);
}

TEST_F(NpcEditor, TheHiddenTimeOfDayPassesFromTheRecordToTheSave) {
    // No control shows this value, so it must survive the round trip unaltered, 7 included.
    for (int32_t value : {0, 1, 2, 7}) {
        SCOPED_TRACE(value);
        NpcTemplate r = QuestGiver();
        r.NpcValue = value;
        Open(r);
        SaveNpcEditor();
        EXPECT_EQ(NpcTemplates[3].NpcValue, value);
    }
}

} // namespace
} // namespace client
