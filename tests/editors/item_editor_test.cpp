// The item editor: the groups a type shows, the bars brought into their ranges, the fields each
// kind of type saves (exact bytes for a weapon), the icon picker, the colour chooser and
// cancelling, which asks for the item list once and writes nothing.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "core/sheets.h"
#include "editors/editing_exchange.h"
#include "editors/frmItemEditor.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

namespace client::test {
namespace {

// A type 1 record that the tests reuse as a known starting point. Its requirements and bonuses all
// hold different numbers, so two fields swapped on loading or saving would change the expected
// message. Tests for other kinds start from it too, which shows whether a save clears, keeps or
// replaces the leftover weapon values.
ItemTemplate Weapon() {
    ItemTemplate r;
    r.Name = FitText("Sabre", 20);
    r.Desc = FitText("Une lame", 150);
    r.NoDrop = 1;
    r.Sound = "coup.wav";
    // With six icons to a row, 2 * 6 + 3 gives 15.
    r.Pic = 15; // row 2, column 3
    r.Type = 1;
    r.Data1 = 12;
    r.Data2 = 13;
    r.Data3 = 4;
    r.StrReq = 14;
    r.DefReq = 15;
    r.SpeedReq = 16;
    r.ClassReq = 17;
    r.AccessReq = 2;
    r.AddHP = -18;
    r.AddMP = 19;
    r.AddSP = 20;
    r.AddStr = 21;
    r.AddDef = 22;
    r.AddMagi = 23;
    r.AddSpeed = 24;
    r.AddEXP = 25;
    r.AttackSpeed = 26;
    // Deliberately not zero: the weapon test expects the save to bring it back to 0.
    r.ItemFlag = 7;
    r.SexReq = 1;
    r.LevelReq = 27;
    r.NameColour = 0x0000FF;
    r.StrPercent = 28;
    r.DefPercent = 29;
    r.MagiPercent = 30;
    r.SpeedPercent = 31;
    r.Text1 = "ancien";
    r.Paperdoll = 1;
    r.PaperdollPic = 300;
    return r;
}

// Each test gets a fresh folder, tables and weapon in slot 7, with no editor open yet. A test must
// call FillItemEditor before it uses Window().
class ItemEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // The limits come first because the tables are sized from them, and the tables must have
        // their size before entries 3, 4 and 7 are written below.
        RestoreDefaultLimits();
        SizeLimitTables();
        folder.Write("SFX/coup.wav", "RIFF");
        folder.Write("SFX/MENU_Valider.WAV", "RIFF");
        // Not a sound file, so the sound list must leave it out.
        folder.Write("SFX/notes.txt", "");
        ArrowTemplates[4].Name = "Fleche";
        SpellTemplates[3].Name = FitText("Soin", 20);
        ItemIconSurface.Create(6 * 32, 20 * 32);
        EditIndex = 7;
        ItemTemplates[7] = Weapon();
    }
    void TearDown() override {
        // Also covers tests that end with the editor still open, so that no window carries over
        // into the next test.
        UnloadItemEditor();
        UnloadMainGameWindow();
        ItemIconSurface.Release();
    }
    // Dereferences the loaded editor without a check. Saving with Label32 or cancelling leaves it
    // null, so fill the editor again before the next call.
    static frmItemEditor& Window() { return *LoadedItemEditor(); }
    static void ChooseType(int type) {
        Window().cmbType->setCurrentIndex(type);
        // Qt sends no index change when the index is already the current one, as in a second
        // choice of type 2. Calling the handler directly makes the choice take effect even then.
        Window().cmbType_Click();
    }
    // Saves while capturing what is sent, and returns the first message in text notation, or an
    // empty string if nothing was sent. Callers that only check the stored template ignore the
    // result.
    static std::string Save() {
        SentMessages sent;
        SaveItemEditor();
        return sent.messages.empty() ? std::string() : tools::EncodeNotation(sent.messages.front());
    }

    TempAppFolder folder;
};

TEST_F(ItemEditor, AWeaponSavesEveryFieldOfItsGroups) {
    FillItemEditor(EditIndex);
    frmItemEditor& w = Window();
    EXPECT_EQ(FromQString(w.lblStrength->text()), "Dommage :");
    EXPECT_EQ(w.ScrollPaperdoll->maximum(), 500);
    EXPECT_EQ(w.ValueText(w.scrlAccessReq), "Mappeur");
    EXPECT_EQ(w.ValueText(w.scrlAddEXP), "25%");
    EXPECT_EQ(w.ValueText(w.scrlAttackSpeed), "26 Tavos");
    // The template says "coup.wav"; the list line is matched without regard to case and shows its
    // own spelling, which is also what the save sends.
    EXPECT_EQ(FromQString(w.lstSound->currentItem()->text()), "Coup.wav");
    w.txtName->setText("Grand sabre");
    w.scrlStrength->setValue(500);
    w.Scrollpourcspeed->setValue(99);

    SentMessages sent;
    w.Label32->clicked();
    // The order matters: the save goes out before the list is asked for again. The description is
    // padded to 150 characters (8 + 142), the colour 0x0000FF travels as 255, and the old Text1
    // "ancien" is sent empty.
    EXPECT_EQ(sent.Take(),
              (std::vector<std::string>{
                  "SAVEITEM|7|Grand sabre|15|1|12|500|4|14|15|16|17|2|-18|19|20|21|22|23|24|25|Une lame" +
                      std::string(142, ' ') + "|26|255|1|Coup.wav|27|28|29|30|99||1|300|$",
                  "REQUESTEDITITEM|$"}));
    EXPECT_EQ(ItemTemplates[7].ItemFlag, 0);
    EXPECT_EQ(ItemTemplates[7].SexReq, 1);
    EXPECT_EQ(LoadedItemEditor(), nullptr);
}

TEST_F(ItemEditor, TheTypeChoosesTheGroupsShown) {
    ItemTemplates[7].Type = 2; // armour with a projectile
    FillItemEditor(EditIndex);
    frmItemEditor& w = Window();
    // isHidden() reports the group's own state, so the check does not depend on the editor window
    // being on screen.
    EXPECT_FALSE(w.fraEquipment->isHidden());
    EXPECT_FALSE(w.fraAttributes->isHidden());
    EXPECT_FALSE(w.fraBow->isHidden());
    // Data3 is 4 and projectile numbers start at 1, so the line is 4 - 1 = 3.
    EXPECT_EQ(w.cmbBow->currentIndex(), 3);
    EXPECT_EQ(FromQString(w.lblName->text()), "Fleche");
    // The literal is split after \xE9 because the following f would otherwise be read as another
    // hexadecimal digit.
    EXPECT_EQ(FromQString(w.lblStrength->text()), "D\xE9" "fense :");
    // Choosing the type by hand starts without a projectile, unlike loading a template whose Data3
    // names one.
    ChooseType(2);
    EXPECT_TRUE(w.fraBow->isHidden());

    struct Case {
        int type;
        QGroupBox* shown;
    };
    // A null group means that none of the nine may show; otherwise exactly the named one does.
    for (const Case& c : {Case{0, nullptr}, Case{5, w.fraVitals}, Case{10, nullptr}, Case{12, w.FrameSpell},
                          Case{13, w.fraobjsc}, Case{16, w.FrameWQ}, Case{18, w.Frame3}, Case{19, w.Frame4}}) {
        ChooseType(c.type);
        for (QGroupBox* g : {w.fraEquipment, w.fraAttributes, w.fraBow, w.fraVitals, w.FrameSpell, w.fraobjsc,
                             w.FrameWQ, w.Frame3, w.Frame4})
            EXPECT_EQ(!g->isHidden(), g == c.shown) << c.type << " " << g->objectName().toStdString();
    }
}

TEST_F(ItemEditor, ValuesOutsideTheirBarsAreBroughtIntoRange) {
    ItemTemplate& r = ItemTemplates[7];
    r.Type = 3;
    r.Data1 = -4;
    r.ClassReq = -1;
    r.Data2 = 20000;
    r.AddHP = -50000;
    r.AccessReq = 9;
    r.AddEXP = 250;
    r.Data3 = 150; // beyond the 100 projectiles: no line
    r.Paperdoll = 1;
    r.PaperdollPic = 900;
    r.Type = 250; // not a listed type
    FillItemEditor(EditIndex);
    frmItemEditor& w = Window();
    EXPECT_EQ(w.cmbType->currentIndex(), -1);
    r.Type = 3;
    // Filling again reuses the open window, which is why w stays valid through the later fills.
    FillItemEditor(EditIndex);
    // These two are corrected in the template itself, not just on the bars.
    EXPECT_EQ(r.Data1, 0);
    EXPECT_EQ(r.ClassReq, 0);
    EXPECT_EQ(w.ValueText(w.scrlDurability), "0");
    EXPECT_EQ(w.scrlStrength->value(), 10000);
    EXPECT_EQ(w.scrlAddHP->value(), -10000);
    EXPECT_EQ(w.ValueText(w.scrlAccessReq), "Administrateur");
    EXPECT_EQ(w.ValueText(w.scrlAddEXP), "100%");
    EXPECT_EQ(w.cmbBow->currentIndex(), -1);
    EXPECT_EQ(w.ScrollPaperdoll->value(), 500);

    // A technique number beyond the table and a photo number beyond 100 stop at the last one.
    r.Type = 12;
    r.Data1 = MaxSpells + 40;
    FillItemEditor(EditIndex);
    EXPECT_EQ(w.scrlSpell->value(), MaxSpells);
    r.Type = 19;
    r.Data1 = 400;
    FillItemEditor(EditIndex);
    EXPECT_EQ(w.HScroll2->value(), 100);
}

TEST_F(ItemEditor, EachKindOfTypeWritesItsOwnFields) {
    // Potion: the vital bar, every requirement and bonus cleared.
    ItemTemplates[7] = Weapon();
    ItemTemplates[7].Type = 5;
    ItemTemplates[7].Data1 = 70;
    FillItemEditor(EditIndex);
    Save();
    ItemTemplate r = ItemTemplates[7];
    EXPECT_EQ(r.Data1, 70);
    EXPECT_EQ(r.ClassReq, 0);
    // A sum is enough here although AddHP is negative: the untouched weapon values would add up to
    // 66.
    EXPECT_EQ(r.Data2 + r.Data3 + r.StrReq + r.AccessReq + r.AddHP + r.AddEXP + r.AttackSpeed, 0);
    EXPECT_EQ(r.Text1, "");
    EXPECT_EQ(r.LevelReq, 27); // kept by the types outside equipment
    EXPECT_EQ(r.SexReq, 1);

    // Technique: its number, no class.
    ItemTemplates[7] = Weapon();
    ItemTemplates[7].Type = 12;
    ItemTemplates[7].Data1 = 3;
    FillItemEditor(EditIndex);
    EXPECT_EQ(FromQString(Window().lblSpellName->text()), "Soin");
    Save();
    EXPECT_EQ(ItemTemplates[7].Data1, 3);
    // Here no class is -1, while the potion above stores 0.
    EXPECT_EQ(ItemTemplates[7].ClassReq, -1);

    // Key: the Data fields travel as received.
    ItemTemplates[7] = Weapon();
    ItemTemplates[7].Type = 10;
    FillItemEditor(EditIndex);
    Save();
    EXPECT_EQ(ItemTemplates[7].Data1, 12);
    EXPECT_EQ(ItemTemplates[7].Data2, 13);
    EXPECT_EQ(ItemTemplates[7].Data3, 4);
    EXPECT_EQ(ItemTemplates[7].ClassReq, 17);

    // Letter: Data1 is the photo bar's value, the text keeps its line ends.
    ItemTemplates[7] = Weapon();
    ItemTemplates[7].Type = 18;
    ItemTemplates[7].Text1 = "Cher Yann,\r\nA bient\xF4t";
    FillItemEditor(EditIndex);
    EXPECT_EQ(FromQString(Window().Text1->toPlainText()), "Cher Yann,\nA bient\xF4t");
    Save();
    // The 12 left in Data1 by the weapon is replaced on saving.
    EXPECT_EQ(ItemTemplates[7].Data1, 1);
    EXPECT_EQ(ItemTemplates[7].Text1, "Cher Yann,\r\nA bient\xF4t");

    // Scripted: the tile and the vanishing flag.
    ItemTemplates[7] = Weapon();
    ItemTemplates[7].Type = 13;
    ItemTemplates[7].Data1 = 40;
    ItemTemplates[7].Data2 = 1;
    FillItemEditor(EditIndex);
    Window().disp->setChecked(false);
    Save();
    EXPECT_EQ(ItemTemplates[7].Data1, 40);
    EXPECT_EQ(ItemTemplates[7].Data2, 0);
}

TEST_F(ItemEditor, TheIconPickerCountsTheScrolledRows) {
    FillItemEditor(EditIndex);
    frmItemEditor& w = Window();
    // Opening the editor splits Pic 15 back into 15 / 6 = 2 and 15 % 6 = 3.
    EXPECT_EQ(EditorIconCol, 3);
    EXPECT_EQ(EditorIconRow, 2);
    w.VScroll1->setValue(10);
    // 40 / 32 gives column 1; 101 / 32 gives visible row 3, and the scroll of 10 makes it row 13.
    w.picPic_Pick(40, 3 * 32 + 5); // second column, fourth visible row
    EXPECT_EQ(EditorIconCol, 1);
    EXPECT_EQ(EditorIconRow, 13);
    // A drag beyond the picker picks its nearest icon.
    w.picPic_Pick(-30, 9000);
    EXPECT_EQ(EditorIconCol, 0);
    // The picker shows eight rows, so the lowest reachable one is 7 below the scroll.
    EXPECT_EQ(EditorIconRow, 10 + 7);
    w.picPic_Pick(40, 3 * 32 + 5);
    Save();
    // 13 * 6 + 1 = 79.
    EXPECT_EQ(ItemTemplates[7].Pic, 79);
}

TEST_F(ItemEditor, TheColourChooserAndTheSoundList) {
    ScriptedDialogs dialogs;
    // Answers are used in order: the empty one stands for a cancelled dialog, the second for a
    // chosen colour.
    dialogs.colourAnswers = {std::nullopt, 0x00FF8000u};
    FillItemEditor(EditIndex);
    frmItemEditor& w = Window();
    w.coulr_Click(); // cancelled
    EXPECT_EQ(w.SwatchTag(), 0x0000FF);
    w.coulr_Click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The second dialog opens on the old colour, which shows that the cancelled one left the
    // swatch alone.
    EXPECT_EQ(dialogs.shown[1].initialColour, 0x0000FFu);
    EXPECT_EQ(w.SwatchTag(), 0x00FF8000);

    std::vector<std::string> sounds;
    for (int i = 0; i < w.lstSound->count(); ++i) sounds.push_back(FromQString(w.lstSound->item(i)->text()));
    // The files are sorted because their folder order is not relied on; "Aucun" is left out of the
    // sort so that its place at the top is still checked.
    std::sort(sounds.begin() + 1, sounds.end());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Aucun", "Coup.wav", "Menu_valider.wav"}));

    // A sound the folder does not hold is kept.
    ItemTemplates[7].Sound = "lointain.wav";
    // Reloading from the template drops the unsaved colour choice, so the save below writes
    // 0x0000FF again.
    FillItemEditor(EditIndex);
    Save();
    EXPECT_EQ(ItemTemplates[7].NameColour, 0x0000FF);
    EXPECT_EQ(ItemTemplates[7].Sound, "lointain.wav");
}

TEST_F(ItemEditor, CancellingAsksForTheListOnceAndWritesNothing) {
    for (bool byCloseBox : {false, true}) {
        FillItemEditor(EditIndex);
        Window().txtName->setText("Autre");
        // Capturing starts after the fill, so only what cancelling sends is counted.
        SentMessages sent;
        if (byCloseBox) {
            Window().close();
            // Lets events queued by the close run before the messages and the window are checked.
            QCoreApplication::processEvents();
        } else {
            Window().Label39->clicked();
        }
        EXPECT_EQ(sent.Take(), (std::vector<std::string>{"REQUESTEDITITEM|$"}));
        EXPECT_EQ(LoadedItemEditor(), nullptr);
        // The typed "Autre" stayed in the window; the stored name keeps its fixed-length form.
        EXPECT_EQ(ItemTemplates[7].Name, FitText("Sabre", 20));
    }
}

} // namespace
} // namespace client::test
