// The attribute dialogs: filled from the pending values or from a cell, what saving and
// cancelling write, the values written as a control changes, and the warp dialog's map box.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "editors/attribute_dialog.h"
#include "editors/frmBClass.h"
#include "editors/frmBDir.h"
#include "editors/frmBguilde.h"
#include "editors/frmBniv.h"
#include "editors/frmClassChange.h"
#include "editors/frmKeyOpen.h"
#include "editors/frmMapItem.h"
#include "editors/frmMapKey.h"
#include "editors/frmMapWarp.h"
#include "editors/frmScript.h"
#include "editors/frmShop.h"
#include "editors/frmSign.h"
#include "widgets/player_window.h"
#include "editors/frmSound.h"
#include "editors/frmportecode.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "widgets/click_label.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace client {
namespace {

// Each test opens a dialog by its attribute code, works its widgets and reads PendingAttribute,
// the one record the dialogs share. The limits of SetUp are the ranges the tests expect: maps 1 to
// 5, columns 0 to 9, rows 0 to 7, items up to 4.
class AttributeDialogs : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    void SetUp() override {
        // Starting from the defaults gives the limits not set below, such as MaxShops, a known
        // value whatever the test before did.
        RestoreDefaultLimits();
        MaxMaps = 5;
        MaxMapX = 9;
        MaxMapY = 7;
        MaxItems = 4;
        SizeLimitTables();
        ItemTemplates[1].Name = FitText("Epee", 20);
        ItemTemplates[3].Name = FitText("Pomme", 20);
        // The record is global and outlives the dialogs, so values saved by an earlier test would
        // otherwise fill this one's.
        PendingAttribute = {};
    }
    void TearDown() override {
        // Closes whatever a test left open, such as a dialog filled from a cell and never saved or
        // cancelled.
        UnloadAttributeDialogs();
        UnloadMainGameWindow();
    }
    // Sends a real press and release to the label's centre, so the label's own mouse handling is
    // part of what is tested.
    static void Click(ClickLabel* l) { QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center()); }
};

TEST_F(AttributeDialogs, WarpMapBoxHoldsOnlyAMapNumberAndSaveWritesTheTarget) {
    PendingAttribute.WarpMap = 3, PendingAttribute.WarpX = -4, PendingAttribute.WarpY = 6;
    PendingAttribute.WarpQuestion = "Partir ?";
    OpenAttributeDialogOf(13);
    frmMapWarp* d = LoadedMapWarpDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtMap->text(), "3");
    // The pending column -4 lies below the bar's range and lands on its minimum, 0; the maximum 9
    // is MaxMapX.
    EXPECT_EQ(d->scrlX->value(), 0);
    EXPECT_EQ(d->scrlX->maximum(), 9);
    EXPECT_EQ(d->scrlY->value(), 6);
    EXPECT_EQ(d->lblY->text(), "6");
    EXPECT_EQ(d->Text1->text(), "") << "the pending question is not shown again";
    EXPECT_TRUE(d->Text1->isVisible());
    // With MaxMaps = 5, 6 is the first number past the end and 0 and -2 lie before the start;
    // "abc" is no number and 99999999999 does not fit in 32 bits. The box corrects itself to 1 as
    // the text is set, before any save.
    for (const char* text : {"0", "6", "abc", "-2", "99999999999"}) {
        d->txtMap->setText(text);
        EXPECT_EQ(d->txtMap->text(), "1") << text;
    }
    d->txtMap->setText("4");
    d->scrlX->setValue(2);
    d->Text1->setText("Vraiment ?");
    Click(d->lblSave);
    // Saving unloads the dialog, so d must not be used from here on.
    EXPECT_EQ(LoadedMapWarpDialog(), nullptr);
    EXPECT_EQ(PendingAttribute.WarpMap, 4);
    EXPECT_EQ(PendingAttribute.WarpX, 2);
    EXPECT_EQ(PendingAttribute.WarpY, 6);
    EXPECT_EQ(PendingAttribute.WarpQuestion, "Vraiment ?");

    // A plain warp hides the question and saves an empty one; cancelling writes nothing.
    OpenAttributeDialogOf(2);
    EXPECT_FALSE(LoadedMapWarpDialog()->Text1->isVisible());
    LoadedMapWarpDialog()->scrlY->setValue(1);
    Click(LoadedMapWarpDialog()->lblCancelIcon);
    // The row set to 1 is dropped, and the 6 of the first save stays.
    EXPECT_EQ(PendingAttribute.WarpY, 6);
    OpenAttributeDialogOf(2);
    Click(LoadedMapWarpDialog()->lblSaveIcon);
    // The question box starts empty for this code too, so saving replaces the "Vraiment ?" kept by
    // the first save.
    EXPECT_EQ(PendingAttribute.WarpQuestion, "");
}

TEST_F(AttributeDialogs, DialogsFilledFromACell) {
    MapCell warp;
    // A warp cell keeps the map in Data1, the column in Data2 and the row in Data3. The row 50 is
    // brought down to 7, which is MaxMapY.
    warp.Attribute = 13, warp.Data1 = 2, warp.Data2 = 5, warp.Data3 = 50, warp.String1 = "Sortir ?";
    OpenAttributeDialogWithCell(13, warp);
    frmMapWarp* w = LoadedMapWarpDialog();
    EXPECT_EQ(w->txtMap->text(), "2");
    EXPECT_EQ(w->scrlX->value(), 5);
    EXPECT_EQ(w->scrlY->value(), 7) << "a value beyond the bar is brought into its range";
    // Filled from a cell, the dialog does show the question, so saving without an edit keeps it;
    // opened from the pending values it would have saved an empty one.
    EXPECT_EQ(w->Text1->text(), "Sortir ?");
    Click(w->lblSave);
    EXPECT_EQ(PendingAttribute.WarpQuestion, "Sortir ?");

    MapCell sign;
    sign.Attribute = 14, sign.String1 = "Village\r\nNord";
    OpenAttributeDialogWithCell(14, sign);
    // The text box gives a line break back as a single line feed, though the cell holds CR LF.
    EXPECT_EQ(FromQString(LoadedSignDialog()->Line1->toPlainText()), "Village\nNord");
    MapCell script;
    // 2000 is past the end of the script bar, which stops at 1000; the amount 40000 of the item
    // cell below is cut to 32759 in the same way.
    script.Attribute = 19, script.Data1 = 2000;
    OpenAttributeDialogWithCell(19, script);
    EXPECT_EQ(LoadedScriptDialog()->scrlScript->value(), 1000);
    MapCell item;
    item.Attribute = 3, item.Data1 = 3, item.Data2 = 40000;
    OpenAttributeDialogWithCell(3, item);
    EXPECT_EQ(LoadedMapItemDialog()->scrlItem->value(), 3);
    EXPECT_EQ(LoadedMapItemDialog()->lblName->text(), "Pomme");
    EXPECT_EQ(LoadedMapItemDialog()->scrlValue->value(), 32759);
    // A code without a cell dialog opens nothing.
    MapCell door;
    door.Attribute = 6;
    const auto shown = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
        return n;
    };
    // Dialogs opened above can still be on screen, so the number of visible windows is compared
    // before and after instead of with zero.
    const int before = shown();
    OpenAttributeDialogWithCell(6, door);
    EXPECT_EQ(shown(), before);
}

TEST_F(AttributeDialogs, ItemDialogFromTheOptionAlwaysStartsOnItemOne) {
    // Only the amount 12 is taken from these two; the item number 3 is ignored when the dialog
    // opens.
    PendingAttribute.MapItemNum = 3, PendingAttribute.MapItemValue = 12;
    OpenAttributeDialogOf(3);
    frmMapItem* d = LoadedMapItemDialog();
    EXPECT_EQ(d->scrlItem->value(), 1);
    EXPECT_EQ(d->lblName->text(), "Epee");
    EXPECT_EQ(d->scrlValue->value(), 12);
    EXPECT_EQ(d->scrlItem->maximum(), 4);
    // Once the bar moves, the name shows in the item's own colour, stored blue-green-red (0x00BBGGRR):
    // 0x0080FF is orange, where the other byte order would read azure.
    ItemTemplates[3].NameColour = 0x0080FF;
    d->scrlItem->setValue(3);
    EXPECT_EQ(d->lblName->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00));
    // The pending number was 3 at the start, so the 1 found after saving comes from the bar.
    d->scrlItem->setValue(1);
    Click(d->lblSave);
    EXPECT_EQ(PendingAttribute.MapItemNum, 1);
    EXPECT_EQ(PendingAttribute.MapItemValue, 12);
}

TEST_F(AttributeDialogs, ClassAndDirectionBlocksWriteAtOnceAndCancelResets) {
    // Set before the dialog opens, because the bars take their maximum from it then.
    MaxClassIndex = 2;
    OpenAttributeDialogOf(10);
    frmBClass* c = LoadedClassBlockDialog();
    EXPECT_EQ(c->scrlNum[0]->maximum(), 2) << "no further than the class table";
    c->scrlNum[1]->setValue(2);
    EXPECT_EQ(PendingAttribute.BlockClass2, 2);
    Click(c->lblSave);
    EXPECT_EQ(PendingAttribute.BlockClass2, 2);
    OpenAttributeDialogOf(10);
    EXPECT_EQ(LoadedClassBlockDialog()->scrlNum[1]->value(), 2);
    Click(LoadedClassBlockDialog()->lblCancel);
    // Cancelling does more than drop the last change: it sets the value to 0, although 2 had been
    // saved before.
    EXPECT_EQ(PendingAttribute.BlockClass2, 0);

    OpenAttributeDialogOf(29);
    frmBDir* d = LoadedDirectionBlockDialog();
    // Row i of a box stands for direction i - 1: the five rows cover -1 to 3. The start value 0 is
    // therefore row 1, and choosing row 4 below writes 3, which reads "droite" when the dialog is
    // opened again.
    EXPECT_EQ(d->Combo[0]->currentText(), "haut") << "the start value 0 is up";
    // Only a choice writes: typed text cannot add a direction.
    for (QComboBox* combo : d->Combo) EXPECT_FALSE(combo->isEditable());
    // A box that is not editable may take typed letters as a search among its rows, so the checks
    // below ask for a value within -1 to 3 and not for a particular one.
    QTest::keyClicks(d->Combo[1], "nord");
    QTest::keyClick(d->Combo[1], Qt::Key_Return);
    EXPECT_EQ(d->Combo[1]->count(), 5);
    EXPECT_GE(PendingAttribute.BlockDir2, -1);
    EXPECT_LE(PendingAttribute.BlockDir2, 3);
    d->Combo[2]->setCurrentIndex(4);
    EXPECT_EQ(PendingAttribute.BlockDir3, 3);
    Click(d->lblSave);
    OpenAttributeDialogOf(29);
    EXPECT_EQ(LoadedDirectionBlockDialog()->Combo[2]->currentText(), "droite");
    Click(LoadedDirectionBlockDialog()->lblCancelIcon);
    // For directions cancelling writes -1, as 0 is already a direction (up); the class blocks go
    // back to 0.
    EXPECT_EQ(PendingAttribute.BlockDir1, -1);
    EXPECT_EQ(PendingAttribute.BlockDir3, -1);
    // TearDown does not put this back, so a test that raises it lowers it again itself.
    MaxClassIndex = 0;
}

TEST_F(AttributeDialogs, SignAndScriptKeepTheirValuesUntilSaved) {
    PendingAttribute.SignText = "Avant";
    OpenAttributeDialogOf(14);
    EXPECT_EQ(LoadedSignDialog()->Line1->toPlainText(), "Avant");
    // Pending texts hold one byte per character: the accented letter goes in as byte E9 through
    // ToQString and has to come back from the save as that same byte, not as two UTF-8 bytes.
    LoadedSignDialog()->Line1->setPlainText(ToQString("Caf\xE9"));
    Click(LoadedSignDialog()->lblCancel);
    EXPECT_EQ(PendingAttribute.SignText, "Avant");
    OpenAttributeDialogOf(14);
    LoadedSignDialog()->Line1->setPlainText(ToQString("Caf\xE9"));
    Click(LoadedSignDialog()->lblSave);
    EXPECT_EQ(PendingAttribute.SignText, "Caf\xE9");
    // Line breaks stay CR LF, as the map's texts hold them.
    PendingAttribute.SignText = "Nord\r\nSud";
    OpenAttributeDialogOf(14);
    EXPECT_EQ(LoadedSignDialog()->Line1->toPlainText(), "Nord\nSud");
    // The box holds only the line feed, so saving has to add the CR again; otherwise opening and
    // saving without an edit would change the text.
    Click(LoadedSignDialog()->lblSave);
    EXPECT_EQ(PendingAttribute.SignText, "Nord\r\nSud");

    // A script number below the range opens on 0, the counterpart of the cell value 2000 that
    // opens on 1000.
    PendingAttribute.ScriptNum = -5;
    OpenAttributeDialogOf(19);
    EXPECT_EQ(LoadedScriptDialog()->scrlScript->value(), 0);
    LoadedScriptDialog()->scrlScript->setValue(33);
    Click(LoadedScriptDialog()->lblSave);
    EXPECT_EQ(PendingAttribute.ScriptNum, 33);
}

TEST_F(AttributeDialogs, SoundFilesListedInProperCaseAndOnlySavingCloses) {
    dir.Write("SFX/MENU_Valider.wav", "x");
    dir.Write("SFX/PORTE.WAV", "x");
    dir.Write("SFX/notes.txt", "x");
    dir.Write("SFX/deux mots.wav", "x");
    std::vector<std::string> names = SoundFileNames("SFX");
    // Sorted here so that the test does not depend on the order in which the folder is read.
    std::sort(names.begin(), names.end());
    // A space starts a new word but an underscore does not: "deux mots" becomes "Deux Mots" and
    // "MENU_Valider" becomes "Menu_valider". The ending is lowered too, so PORTE.WAV is found,
    // while notes.txt is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Deux Mots.wav", "Menu_valider.wav", "Porte.wav"}));

    PendingAttribute.SoundFile = "Porte.wav";
    OpenAttributeDialogOf(12);
    frmSound* d = LoadedSoundCellDialog();
    ASSERT_NE(d, nullptr);
    // The three sound files and the row "Aucun" put before them.
    EXPECT_EQ(d->lstSound->count(), 4);
    EXPECT_EQ(d->lstSound->item(0)->text(), "Aucun");
    // The pending name selects its row, so it has to be spelled as the list spells it, not as
    // PORTE.WAV on disk.
    EXPECT_EQ(d->lstSound->currentItem()->text(), "Porte.wav");
    Click(d->lblCancel);
    ASSERT_NE(LoadedSoundCellDialog(), nullptr) << "cancelling does not close it";
    d->lstSound->setCurrentRow(0);
    Click(d->lblSave);
    EXPECT_EQ(LoadedSoundCellDialog(), nullptr);
    // Choosing no sound saves the word "Aucun" itself, not an empty name.
    EXPECT_EQ(PendingAttribute.SoundFile, "Aucun");
    // A list of a window that is not loaded is left alone: nothing is made for it.
    ListSoundFiles("SFX", 4);
    ListSoundFiles("SFX", 9);
    EXPECT_EQ(LoadedWindow("frmItemEditor"), nullptr);
    EXPECT_EQ(LoadedSoundCellDialog(), nullptr);
}

TEST_F(AttributeDialogs, LevelAndQuestBlocksWriteTheirBarsAtOnceAndTheirTextOnSave) {
    PendingAttribute.LevelMin = 12, PendingAttribute.LevelText = "Trop faible";
    OpenAttributeDialogOf(25);
    frmBniv* b = LoadedLevelBlockDialog();
    EXPECT_EQ(b->scrlNum1->value(), 12);
    EXPECT_EQ(b->message->toPlainText(), "") << "the text starts empty";
    // The bar writes as it moves while the text waits for the save. Cancelling therefore leaves 30
    // in place and "Trop faible" untouched, where the class and direction dialogs reset their
    // values.
    b->scrlNum1->setValue(30);
    EXPECT_EQ(PendingAttribute.LevelMin, 30);
    Click(b->lblCancel);
    EXPECT_EQ(PendingAttribute.LevelMin, 30) << "moved values stay";
    EXPECT_EQ(PendingAttribute.LevelText, "Trop faible");
    OpenAttributeDialogOf(25);
    Click(LoadedLevelBlockDialog()->lblSave);
    // As the text box does not start from the pending text, a save without typing erases "Trop
    // faible".
    EXPECT_EQ(PendingAttribute.LevelText, "");
    MapCell level;
    level.Attribute = 25, level.Data1 = 7, level.String1 = "Niveau 7";
    OpenAttributeDialogWithCell(25, level);
    EXPECT_EQ(LoadedLevelBlockDialog()->scrlNum1->value(), 7);
    EXPECT_EQ(LoadedLevelBlockDialog()->message->toPlainText(), "Niveau 7");

    MaxQuests = 3;
    // The quest table has to reach number 2 before a quest is named, and the dialog must open
    // after the limit is set for its bar to end at 3.
    SizeLimitTables();
    QuestTemplates[2].Name = "Le puits";
    OpenAttributeDialogOf(27);
    frmBguilde* q = LoadedQuestBlockDialog();
    EXPECT_EQ(q->scrlNum1->maximum(), 3);
    EXPECT_EQ(q->lblnomquete->text(), ToQString("Aucune Qu\xEAte."));
    q->scrlNum1->setValue(2);
    EXPECT_EQ(PendingAttribute.BlockQuestNum, 2);
    EXPECT_EQ(q->lblnomquete->text().trimmed(), "Le puits");
    q->nom->setPlainText("Va au puits");
    Click(q->lblSave);
    EXPECT_EQ(PendingAttribute.QuestText, "Va au puits");
}

TEST_F(AttributeDialogs, KeyDoorSwitchShopClassChangeAndCodeDoorSaveTheirFields) {
    MaxClassIndex = 2;
    // Resize takes the first and the last index, not a count, so this makes classes 0, 1 and 2.
    ClassTemplates.Resize(0, 2);
    ClassTemplates[1].Name = FitText("Guerrier", 20);
    OpenAttributeDialogOf(18);
    frmClassChange* c = LoadedClassChangeDialog();
    // The required class may be -1, shown as "Aucune", so the bar has to start below the first
    // class.
    EXPECT_EQ(c->scrlReqClass->minimum(), -1);
    c->scrlReqClass->setValue(-1);
    EXPECT_EQ(c->lblReqClass->text(), "-1 - Aucune");
    c->scrlClass->setValue(1);
    EXPECT_EQ(c->lblClass->text(), "1 - Guerrier");
    Click(c->lblSave);
    EXPECT_EQ(PendingAttribute.EditorReqClass, -1);
    EXPECT_EQ(PendingAttribute.EditorNewClass, 1);

    OpenAttributeDialogOf(5);
    LoadedKeyDoorDialog()->chkTake->setChecked(true);
    LoadedKeyDoorDialog()->scrlItem->setValue(3);
    EXPECT_EQ(LoadedKeyDoorDialog()->lblName->text(), "Pomme");
    Click(LoadedKeyDoorDialog()->lblSave);
    EXPECT_EQ(PendingAttribute.KeyItem, 3);
    EXPECT_EQ(PendingAttribute.KeyTake, 1);

    OpenAttributeDialogOf(6);
    frmKeyOpen* k = LoadedDoorSwitchDialog();
    // Column 20 is past MaxMapX, so the bar stops at 9 and the save writes that. The message of
    // 150 letters is cut to 100 in the box itself, before any save.
    k->scrlX->setValue(20);
    k->txtMsg->setPlainText(QString(150, 'a'));
    EXPECT_EQ(k->txtMsg->toPlainText().size(), 100);
    Click(k->lblSave);
    EXPECT_EQ(PendingAttribute.SwitchX, 9);
    EXPECT_EQ(PendingAttribute.SwitchMessage, std::string(100, 'a'));

    OpenAttributeDialogOf(9);
    EXPECT_EQ(LoadedShopCellDialog()->scrlNum->value(), 1);
    EXPECT_EQ(LoadedShopCellDialog()->scrlNum->maximum(), MaxShops);
    Click(LoadedShopCellDialog()->lblSave);
    // Saving without touching the bar writes 1, the shop the dialog opened on.
    EXPECT_EQ(PendingAttribute.EditorShopNum, 1);

    OpenAttributeDialogOf(23);
    // The door code is kept as text, so its leading zero survives.
    LoadedCodeDoorDialog()->code->setText("0451");
    Click(LoadedCodeDoorDialog()->lblSave);
    EXPECT_EQ(PendingAttribute.DoorCode, "0451");
    MaxClassIndex = 0;
}

TEST(TextBeforeNull, CutsAtTheFirstZero) {
    using namespace std::string_literals;
    EXPECT_EQ(TextBeforeNull("abc"), "abc");
    // The s suffix keeps the zeros inside the string: this one is six characters long, and the cut
    // leaves two. A plain literal would already have ended at the first zero when it was
    // converted, and the test would prove nothing.
    EXPECT_EQ(TextBeforeNull("ab\0cd\0"s), "ab");
    EXPECT_EQ(TextBeforeNull("\0x"s), "");
    EXPECT_EQ(TextBeforeNull(""), "");
}

} // namespace
} // namespace client
