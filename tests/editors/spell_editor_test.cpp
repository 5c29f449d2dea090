// The technique editor: a record filled and saved travels as shown, each type's captions and
// controls, values outside a bar's range brought into it, the animation preview's cycles and its
// restarts, and the cancel that sends only the list request.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/sheets.h"
#include "editors/editing_exchange.h"
#include "editors/frmSpellEditor.h"
#include "platform/clock.h"
#include "platform/text_encoding.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace client {
namespace {

// Tests open spell 6 through Open, work the controls and then read the record or the messages. As
// `sent` is a member, it captures from before the editor opens until the end of the test.
class SpellEditor : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::SentMessages sent;

    void SetUp() override {
        RestoreDefaultLimits();
        SizeLimitTables();
        MaxClassIndex = 2;
        // Resize takes the lowest and highest index, so there are three classes. The class list
        // has a further entry in front, which puts class 1, "Mage", at index 2 and makes four
        // entries.
        ClassTemplates.Resize(0, 2);
        ClassTemplates[0].Name = FitText("Guerrier", 20);
        ClassTemplates[1].Name = FitText("  Mage", 20);
        ClassTemplates[2].Name = FitText("Archer", 20);
        // These two counts become the upper end of the animation bar: 8 for ordinary spells and 20
        // for big ones.
        LastSpellSheet = 8;
        LastBigSpellSheet = 20;
        // File names differ in case on purpose: the list shows them as "Feu.wav" and "Eau.wav",
        // and leaves out the text file.
        dir.Write("SFX/FEU.WAV", "RIFF");
        dir.Write("SFX/eau.wav", "RIFF");
        dir.Write("SFX/notes.txt", "");
        EditIndex = 6;
        EditingSpells = true;
    }
    void TearDown() override { UnloadSpellEditor(); }

    // A buff whose fields all differ.
    static SpellTemplate Buff() {
        SpellTemplate r;
        r.Name = FitText("Feu", 20);
        r.ClassReq = 2, r.LevelReq = 4, r.Sound = "feu.wav", r.Cost = 5, r.Type = 5, r.VitalMod = 7;
        r.ReservedValue = 8, r.SpareValue = 9, r.Range = 11, r.AnimSheet = 3, r.AnimFrameMs = 130;
        r.AnimFrames = 4, r.WarpMap = 15, r.WarpX = 16, r.WarpY = 17, r.Desc = "Brule tout";
        r.AreaEffect = 1, r.Icon = 19, r.BigSpell = 0;
        return r;
    }
    // Overwrites the record before filling, so a test may call it again for a fresh editor. The
    // returned reference is dead once a save or cancel has unloaded the window.
    frmSpellEditor& Open(const SpellTemplate& r) {
        SpellTemplates[EditIndex] = r;
        FillSpellEditor(EditIndex);
        return *LoadedSpellEditorWindow();
    }
    static void Choose(frmSpellEditor& w, int type) {
        w.cmbType->setCurrentIndex(type);
        // The handler is called directly so that the result does not depend on which combo box
        // signal the window listens to.
        w.cmbType_Click();
    }
    static std::string Shown(const QLabel* label) { return FromQString(label->text()); }
};

TEST_F(SpellEditor, ARecordSavedTravelsAsShownAndTheEditorCloses) {
    frmSpellEditor& w = Open(Buff());
    EXPECT_EQ(w.cmbClassReq->count(), 4);
    EXPECT_EQ(FromQString(w.cmbClassReq->itemText(2)), "Mage");
    EXPECT_EQ(w.lstSound->count(), 3); // "Aucun", "Eau.wav", "Feu.wav"
    // The record says "feu.wav" and still finds its entry, so case is ignored here. The save then
    // sends the list's spelling.
    EXPECT_EQ(FromQString(w.lstSound->currentItem()->text()), "Feu.wav");
    // The destination boxes travel whatever the type.
    w.TXTmap->setText("12 rue");
    w.TXTy->setText("lettres");
    w.Label31->clicked();
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{
                               "savespell|6|Feu|2|4|5|7|8|9|5|Feu.wav|11|3|130|4|1|0|19|12|16|0|Brule tout|$",
                               "REQUESTEDITSPELL|$"}));
    EXPECT_EQ(LoadedSpellEditorWindow(), nullptr);
    EXPECT_FALSE(EditingSpells);
}

TEST_F(SpellEditor, EachTypeNamesItsMainValueAndShowsItsControls) {
    struct Case {
        int type;
        const char* caption;
        // `points` covers HScroll1 with Label10, `destination` is Frame2, and `area` tells whether
        // chkArea can be used.
        bool points, destination, area;
    };
    const char* vital = "Modifie les points de :";
    // Literals are split after \xE9 when the next letter is a hexadecimal digit such as e or c,
    // which would otherwise be taken into the escape. The order of the rows matters: type 9 sets
    // no caption of its own and shows the one type 8 left.
    const Case cases[] = {
        {0, vital, false, false, true},
        {3, vital, false, false, true},
        {4, "Num\xE9ro de la case :", false, false, false},
        {5, "Dur\xE9" "e du gain(seconde) :", true, false, false},
        {6, "Dur\xE9" "e de la perte(seconde) :", true, false, false},
        {7, "Temps de paralysie(seconde) :", false, false, false},
        {8, "Temps de prot\xE9" "ction(seconde) :", false, false, false},
        {9, "Temps de prot\xE9" "ction(seconde) :", false, true, false}, // the caption stays
    };
    // One window serves all the cases, so each change of type must also hide what the previous
    // type showed.
    frmSpellEditor& w = Open(Buff());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(w, c.type);
        EXPECT_EQ(Shown(w.Label4), c.caption);
        // isVisibleTo asks whether the control would show if the window did, so the check does not
        // need the window on screen.
        EXPECT_EQ(w.HScroll1->isVisibleTo(&w), c.points);
        EXPECT_EQ(w.Label10->isVisibleTo(&w), c.points);
        EXPECT_EQ(w.Frame2->isVisibleTo(&w), c.destination);
        EXPECT_EQ(w.chkArea->isEnabled(), c.area);
    }
    Choose(w, 6);
    EXPECT_EQ(Shown(w.Label10), "Nombre de points perdu :");
    Choose(w, 5);
    EXPECT_EQ(Shown(w.Label10), "Nombre de points gagner :");
}

TEST_F(SpellEditor, ValuesOutsideTheBarsComeIntoRangeAndListsKeepWhatTheyCannotShow) {
    SpellTemplate r = Buff();
    // Each number lies outside its bar: the frame time of 5 becomes 40, the 50 cycles become 10,
    // sheet 9 becomes 8 and the cost of 4000 becomes 1000.
    r.Range = 0, r.Icon = 0, r.LevelReq = 0, r.AnimFrameMs = 5, r.AnimFrames = 50, r.AnimSheet = 9;
    r.Cost = 4000, r.Type = 12, r.ClassReq = 7, r.Sound = "absent.wav";
    frmSpellEditor& w = Open(r);
    EXPECT_EQ(SpellTemplates[6].Range, 1); // stored back at once
    EXPECT_EQ(w.scrlRange->value(), 1);
    EXPECT_EQ(w.HScroll2->value(), 1);
    EXPECT_EQ(Shown(w.lblLevelReq), "Administrateur Seulement");
    EXPECT_EQ(Shown(w.lblSpellTime), "Temps: 40");
    EXPECT_EQ(Shown(w.lblSpellDone), "Cycle Animation 10 Fois");
    EXPECT_EQ(Shown(w.lblSpellAnim), "Anim: 8");
    EXPECT_EQ(w.scrlCost->value(), 1000);
    // With no matching entry the lists select nothing, and saving then leaves type 12, class 7 and
    // the sound as the record had them.
    EXPECT_EQ(w.cmbType->currentIndex(), -1);
    EXPECT_EQ(w.cmbClassReq->currentIndex(), -1);
    EXPECT_EQ(w.lstSound->currentItem(), nullptr);
    w.scrlLevelReq->setValue(3);
    EXPECT_EQ(Shown(w.lblLevelReq), "3");

    SaveSpellEditor();
    const SpellTemplate& saved = SpellTemplates[6];
    EXPECT_EQ(saved.Range, 1);
    EXPECT_EQ(saved.Type, 12);
    EXPECT_EQ(saved.ClassReq, 7);
    EXPECT_EQ(saved.Sound, "absent.wav");
    EXPECT_EQ(saved.AnimFrameMs, 40);
    // rfind with position 0 can match only at the start, so this compares the beginning of the
    // save message and ignores the rest.
    EXPECT_EQ(sent.Take().front().rfind("savespell|6|Feu|7|3|12|7|8|9|1000|absent.wav|1|8|40|10|", 0), 0u);
}

TEST_F(SpellEditor, BigSpellsResetsTheAnimationAndResizesThePreview) {
    SpellTemplate r = Buff();
    r.AnimSheet = 6;
    frmSpellEditor& w = Open(r);
    EXPECT_EQ(w.picSpell->width(), 32);
    EXPECT_EQ(w.scrlSpellAnim->maximum(), 8);
    w.CheckSpell->click();
    // Sheet 6 would fit both ranges but is reset all the same, since the number now refers to
    // another set of sheets.
    EXPECT_EQ(w.scrlSpellAnim->value(), 0);
    EXPECT_EQ(w.scrlSpellAnim->maximum(), 20);
    EXPECT_EQ(w.picSpell->width(), 96);
    // 15 is beyond the small range of 8, so storing it shows that the bar really uses the wider
    // one.
    w.scrlSpellAnim->setValue(15);
    SaveSpellEditor();
    EXPECT_EQ(SpellTemplates[6].BigSpell, 1);
    EXPECT_EQ(SpellTemplates[6].AnimSheet, 15);

    r.BigSpell = 1, r.AnimSheet = 18; // opens big, with the big sheets' range
    frmSpellEditor& big = Open(r);
    EXPECT_TRUE(big.CheckSpell->isChecked());
    // The range must be widened before the value is set; in the other order the bar would hold 18
    // down to 8.
    EXPECT_EQ(big.scrlSpellAnim->value(), 18);
    EXPECT_EQ(big.picSpell->height(), 96);
}

TEST_F(SpellEditor, ThePreviewPlaysItsCyclesThenStandsStillUntilRestarted) {
    FakeClock clock(10000);
    SpellSheets.Resize(0, LastSpellSheet);
    Surface& sheet = SpellSheets[3];
    sheet.Create(32 * 11, 32);
    // The first pixel of each of the 11 frames gets its frame number plus one, so a single pixel
    // tells which frame is drawn and frame 0 differs from black.
    for (int f = 0; f < 11; ++f) sheet.Row(0)[f * 32] = 0xFF000000u | static_cast<Pixel>(f + 1);

    SpellTemplate r = Buff();
    r.AnimFrames = 3, r.AnimFrameMs = 40;
    frmSpellEditor& w = Open(r);
    // The real timer is stopped and the last tick aligned with the fake clock, so that only `run`
    // moves the animation.
    w.Timer1->stop();
    w.LastFrameTick = clock.Now();
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // 50 ms is longer than the 40 ms a frame lasts, so every step finds the next frame
            // due. 200 steps are far more than three cycles of 11 frames need.
            clock.Advance(50);
            w.Timer1_Timer();
        }
    };
    run(200);
    EXPECT_EQ(w.CyclesPlayed, 3);
    const int stoppedAt = w.Frame;
    run(20);
    EXPECT_EQ(w.Frame, stoppedAt);

    w.Command1->click();
    EXPECT_EQ(w.CyclesPlayed, 0);
    run(1);
    EXPECT_NE(w.Frame, stoppedAt);
    // The mask drops the alpha byte. With Frame at 1, for example, the pixel must read 2.
    EXPECT_EQ(w.picSpell->Picture().pixel(0, 0) & 0xFFFFFFu, static_cast<unsigned>(w.Frame + 1));
    run(200);
    EXPECT_EQ(w.CyclesPlayed, 3);

    // A change of the time bar restarts it too.
    w.scrlSpellTime->setValue(100);
    EXPECT_EQ(w.CyclesPlayed, 0);
}

TEST_F(SpellEditor, CancelAndTheCloseBoxSendOnlyTheListRequest) {
    frmSpellEditor& w = Open(Buff());
    w.txtName->setText("Autre");
    w.Label29->clicked();
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"REQUESTEDITSPELL|$"});
    // The name is stored padded to 20 characters, hence the trim. The typed "Autre" was only in
    // the box and is lost.
    EXPECT_EQ(TrimSpaces(SpellTemplates[6].Name), "Feu");
    EXPECT_EQ(LoadedSpellEditorWindow(), nullptr);

    // The close box closes the same way.
    Open(Buff()).close();
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"REQUESTEDITSPELL|$"});
    EXPECT_EQ(LoadedSpellEditorWindow(), nullptr);
}

} // namespace
} // namespace client
