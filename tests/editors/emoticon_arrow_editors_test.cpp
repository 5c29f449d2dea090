// The emoticon and projectile editors and the sound list they share with the other editors: the
// command box rule, duplicate commands, what a save writes and sends, pictures and ranges of 0,
// and cancelling.
#include "core/definitions.h"
#include "core/sheets.h"
#include "core/limits.h"
#include "editors/editing_exchange.h"
#include "editors/editor_widgets.h"
#include "editors/frmEditArrows.h"
#include "editors/frmEmoticonEditor.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace client {
namespace {

// Presses the middle of the label with a real mouse event, so the widget's own mouse handling runs
// instead of a signal being emitted directly.
void Click(ClickLabel* l) {
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
}

class EmoticonEditor : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    // The order matters: the limits go back to their defaults before MaxEmoticons is set to 8, and
    // the tables are sized before entries 4 and 7 are written into them.
    void SetUp() override {
        RestoreDefaultLimits();
        MaxEmoticons = 8;
        SizeLimitTables();
        Emoticons[4] = EmoticonEntry{2, "/rire"};
        Emoticons[7] = EmoticonEntry{5, "/pleure"};
        EditIndex = 5; // the picker's line 5 is emoticon 4
    }
    void TearDown() override { UnloadEmoticonEditor(); }
    // Dereferences the loaded window without a check, so it may be used only after a fill and
    // before the save or close that unloads the window.
    static frmEmoticonEditor& Window() { return *LoadedEmoticonEditorWindow(); }
    static std::string Command() { return FromQString(Window().txtCommand->text()); }
};

// Blanks count as no text, so "   " becomes "/", while a text that already has its slash, such as
// "/ok", gets no second one.
TEST_F(EmoticonEditor, CommandBoxAlwaysBeginsWithASlash) {
    FillEmoticonEditor(EditIndex - 1);
    EXPECT_EQ(Command(), "/rire");
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"salut", "/salut"}, Case{"", "/"}, Case{"   ", "/"}, Case{"/ok", "/ok"}}) {
        Window().txtCommand->setText(c.typed);
        EXPECT_EQ(Command(), c.shown) << c.typed;
    }
    // Typing over the lone "/" of an emptied box.
    Window().txtCommand->clear();
    // The cleared box holds "/" again, so this selects the slash and the first key replaces it.
    // The slash must then return in front of the "h" with the cursor still behind it, or the "a"
    // would land in the wrong place; "/ha" with the cursor at 3 proves both.
    Window().txtCommand->selectAll();
    QTest::keyClicks(Window().txtCommand, "ha");
    EXPECT_EQ(Command(), "/ha");
    EXPECT_EQ(Window().txtCommand->cursorPosition(), 3);
}

// One click must update the ini file, send the record and then the list request, in that order,
// and unload the window.
TEST_F(EmoticonEditor, SaveWritesTheIniFileSendsAndAsksForTheListAgain) {
    FillEmoticonEditor(EditIndex - 1);
    Window().scrlEmoticon->setValue(6);
    Window().txtCommand->setText("/danse");
    test::SentMessages sent;
    Click(Window().save.caption);
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{"SAVEEMOTICON|4|/danse|6|$", "REQUESTEDITEMOTICON|$"}));
    EXPECT_EQ(GetIniValue("EMOTICONS", "EmoticonC4", "emoticons.ini"), "/danse");
    EXPECT_EQ(GetIniValue("EMOTICONS", "Emoticon4", "emoticons.ini"), "6");
    EXPECT_EQ(LoadedEmoticonEditorWindow(), nullptr);
}

// Emoticon 7 has an empty command here, so a duplicate check that compared empty commands would
// refuse this save. The sent record carries an empty field between the number 4 and the picture 2.
TEST_F(EmoticonEditor, ASlashAloneStoresNoCommandAndIsNeverADuplicate) {
    Emoticons[7].Command = ""; // another emoticon without command
    FillEmoticonEditor(EditIndex - 1);
    Window().txtCommand->setText("/");
    test::SentMessages sent;
    Click(Window().save.icon);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_EQ(Emoticons[4].Command, "");
    EXPECT_EQ(sent.Take().front(), "SAVEEMOTICON|4||2|$");
}

// The duplicate check has to skip the record being edited: "/pleure" belongs to emoticon 7 and is
// refused, "/rire" is emoticon 4's own and passes. A refusal leaves the record unchanged and the
// window open for another try.
TEST_F(EmoticonEditor, AnotherEmoticonsCommandIsRefusedItsOwnIsNot) {
    FillEmoticonEditor(EditIndex - 1);
    Window().txtCommand->setText("/pleure");
    {
        test::SentMessages sent;
        Click(Window().save.caption);
        EXPECT_TRUE(sent.messages.empty());
        // The literal is cut after \xE9 because the following "e" is a hexadecimal digit and would
        // be read as part of the escape.
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Cette commande est d\xE9j\xE0 utilis\xE9"
                                                                   "e!"});
        EXPECT_EQ(Emoticons[4].Command, "/rire");
        ASSERT_NE(LoadedEmoticonEditorWindow(), nullptr);
    }
    Window().txtCommand->setText("/rire");
    test::SentMessages sent;
    Click(Window().save.caption);
    EXPECT_EQ(sent.messages.size(), 2u);
    // Still the single box of the refused attempt; the accepted save adds none.
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
}

// Picture 40 is cut to the bar's maximum of 8. A tick at frame 12 goes back to 1, not to 0.
TEST_F(EmoticonEditor, PictureOutsideTheBarIsBroughtIntoRangeAndThePreviewCyclesTwelveFrames) {
    Emoticons[4].Pic = 40;
    FillEmoticonEditor(EditIndex - 1);
    EXPECT_EQ(Window().scrlEmoticon->value(), MaxEmoticons);
    EXPECT_EQ(FromQString(Window().lblEmoticon->text()), "8");
    Window().Frame = 12;
    Window().Timer1_Timer();
    EXPECT_EQ(Window().Frame, 1);
}

// The preview runs on its own timer and shows the bar's row: a record answer that fills the open
// window again moves the preview to the new row, and the frames keep coming.
TEST_F(EmoticonEditor, ARefillWhileOpenPreviewsTheNewRowAndKeepsRunning) {
    // A sheet of 13 frames by 9 rows; each cell is a colour of its own.
    const auto cellColour = [](int frame, int row) { return 0xFF000000u | static_cast<Pixel>(frame * 16 << 8 | row * 20); };
    // The sheet is shared by the whole program, so a copy is kept and put back at the end of the
    // test.
    const Surface saved = EmoticonSheet;
    EmoticonSheet.Create(13 * 32, 9 * 32);
    // Frame 3 of row 2, for example, is filled with 0xFF003028: 3 * 16 = 0x30 in green and 2 * 20
    // = 0x28 in blue. One pixel is therefore enough to tell both frame and row.
    for (int y = 0; y < EmoticonSheet.Height(); ++y)
        for (int x = 0; x < EmoticonSheet.Width(); ++x) EmoticonSheet.Row(y)[x] = cellColour(x / 32, y / 32);
    const auto shown = [] { return Window().picEmoticons->Picture().pixel(16, 16); };
    // Takes eight samples 110 ms apart and counts the different frames seen. Only colours of the
    // given row are matched, so a preview still on another row gives -1 and fails; a stopped
    // preview would count as 1.
    const auto framesSeen = [&](int row) {
        std::vector<int> frames;
        for (int tick = 0; tick < 8; ++tick) {
            QTest::qWait(110);
            int frame = -1;
            for (int f = 0; f <= 12; ++f)
                if (shown() == cellColour(f, row)) frame = f;
            EXPECT_NE(frame, -1) << "tick " << tick << " shows " << std::hex << shown();
            frames.push_back(frame);
        }
        // std::unique drops only neighbouring equals, so the frames are sorted first.
        std::sort(frames.begin(), frames.end());
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        return frames.size();
    };
    FillEmoticonEditor(EditIndex - 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Window().picEmoticons->Picture().isNull(); }, 500)); // the first tick
    EXPECT_GE(framesSeen(2), 4u);
    // Emoticon 7 has picture 5, so the open window must move from row 2 to row 5.
    FillEmoticonEditor(7);
    EXPECT_EQ(Window().scrlEmoticon->value(), 5);
    EXPECT_GE(framesSeen(5), 4u);
    EmoticonSheet = saved;
}

// Cancelling here still sends the list request, unlike the projectile editor, which sends nothing.
TEST_F(EmoticonEditor, CloseBoxCancelsAndAsksForTheListAgain) {
    FillEmoticonEditor(EditIndex - 1);
    test::SentMessages sent;
    Window().close();
    QApplication::processEvents();
    EXPECT_EQ(LoadedEmoticonEditorWindow(), nullptr);
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"REQUESTEDITEMOTICON|$"});
}

class ArrowEditor : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    // The record says "tir.wav" and the file is TIR.WAV, so finding the sound must ignore case.
    // The text file and the folder named Dossier.wav must stay out of the list. EditIndex is the
    // record number itself here, without the emoticons' minus one.
    void SetUp() override {
        dir.Write("SFX/TIR.WAV", "x");
        dir.Write("SFX/MENU_Valider.wav", "x");
        dir.Write("SFX/notes.txt", "x");
        std::filesystem::create_directories(dir.path() / "SFX" / "Dossier.wav");
        EditIndex = 5;
        ArrowTemplates[5] = ArrowTemplate{"Fleche", 0, 0, 40, "tir.wav", 1};
    }
    void TearDown() override { UnloadArrowEditor(); }
    static frmEditArrows& Window() { return *LoadedArrowEditorWindow(); }
};

// A space starts a new capitalised word but an underscore does not: "BIG BANG.WAV" gives "Big
// Bang.wav", "MENU_Valider.wav" gives "Menu_valider.wav". A file named just "wav" has no extension
// and is left out, and a folder that does not exist still yields "Aucun".
TEST(SoundList, ListsTheWaveFilesInProperCaseAfterAucun) {
    test::TempAppFolder dir;
    dir.Write("SFX/MENU_Valider.wav", "x");
    dir.Write("SFX/BIG BANG.WAV", "x");
    dir.Write("SFX/musique.mid", "x");
    dir.Write("SFX/wav", "x");
    std::filesystem::create_directories(dir.path() / "SFX" / "Dossier.wav");
    EXPECT_EQ(ListSoundFiles("SFX"), (std::vector<std::string>{"Aucun", "Big Bang.wav", "Menu_valider.wav"}));
    EXPECT_EQ(ListSoundFiles("Absent"), std::vector<std::string>{"Aucun"});
}

TEST_F(ArrowEditor, PictureAndRangeOfZeroOpenAsOneAndSaveSendsTheWholeRecord) {
    FillArrowEditor(EditIndex);
    frmEditArrows& w = Window();
    // The fill raises the zeros in the record itself, not only on the scroll bars.
    EXPECT_EQ(ArrowTemplates[5].Pic, 1);
    EXPECT_EQ(ArrowTemplates[5].Range, 1);
    EXPECT_EQ(w.scrlArrow->value(), 1);
    EXPECT_EQ(w.scrlRange->value(), 1);
    EXPECT_TRUE(w.CheckArrows->isChecked());
    ASSERT_NE(w.lstSound->currentItem(), nullptr);
    EXPECT_EQ(FromQString(w.lstSound->currentItem()->text()), "Tir.wav");
    EXPECT_EQ(w.lstSound->count(), 3); // Aucun, Menu_valider.wav, Tir.wav

    w.ScrollCONSOKI->setValue(250);
    w.scrlRange->setValue(7);
    EXPECT_EQ(FromQString(w.lblRange->text()), "Port\xE9"
                                               "e : 7");
    w.CheckArrows->setChecked(false);
    w.txtName->setText("Carreau");
    test::SentMessages sent;
    Click(w.save.caption);
    EXPECT_EQ(sent.Take(),
              (std::vector<std::string>{"SAVEARROW|5|Carreau|1|7|250|Tir.wav|0|$", "REQUESTEDITARROW|$"}));
    EXPECT_EQ(LoadedArrowEditorWindow(), nullptr);
}

// With no line selected, the save sends the record's own sound in its original spelling instead of
// "Aucun" or an empty field.
TEST_F(ArrowEditor, ASoundTheFolderNoLongerHoldsIsKept) {
    ArrowTemplates[5].Sound = "ancien.wav";
    FillArrowEditor(EditIndex);
    EXPECT_EQ(Window().lstSound->currentItem(), nullptr);
    test::SentMessages sent;
    Click(Window().save.icon);
    EXPECT_EQ(sent.Take().front(), "SAVEARROW|5|Fleche|1|1|40|ancien.wav|1|$");
}

// Each pass fills the editor again because the pass before it unloaded the window.
TEST_F(ArrowEditor, CancelAndTheCloseBoxSendNothing) {
    for (bool closeBox : {false, true}) {
        FillArrowEditor(EditIndex);
        test::SentMessages sent;
        if (closeBox) {
            Window().close();
            QApplication::processEvents();
        } else {
            Click(Window().cancel.caption);
        }
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(LoadedArrowEditorWindow(), nullptr);
    }
}

} // namespace
} // namespace client
