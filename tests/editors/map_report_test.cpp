// The map list: the rows "mapreport" gives, warping to the selected map, copying the map the
// administrator stands on and pasting it onto another number, with the exact messages sent.
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "editors/frmMapProperties.h"
#include "editors/frmMapReport.h"
#include "net/dispatch.h"
#include "editors/admin_handlers.h"
#include "core/map_upload.h"
#include "panels/frmInfoBulle.h"
#include "platform/text_encoding.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using Sent = std::vector<std::string>;

// Joins the parts with NUL characters and hands the text to the normal message entry point, so the
// registered handler runs as for a real message. The NUL is appended as a char because the literal
// "\0" would append nothing.
void Dispatch(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) text += '\0';
        text += parts[i];
    }
    HandleServerMessage(text);
}

// Each test starts with the list already open on 12 maps and the administrator on map 5. Rows
// count from 0 and maps from 1, so map 5 is row 4.
class MapReport : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::SentMessages sent;

    void SetUp() override {
        RestoreDefaultLimits();
        MaxMaps = 12;
        MaxMapX = 1;
        MaxMapY = 1;
        SizeLimitTables();
        // The handlers must be registered, and the slot and access level set, before the Dispatch
        // below, or the list would not open.
        RegisterAdminHandlers();
        LocalSlot = 1;
        Characters[1].Map = 5;
        StorePlayerAccess(1, 2); // the map list opens from access 2
        CopiedMap = 0;
        // These names differ from those in the message, so a test can tell the map's own name,
        // which an upload carries, from the one the list shows.
        for (int32_t m = 1; m <= MaxMaps; ++m)
            WorldMaps[m].Name = FitText("Carte " + std::to_string(m), 40);
        std::vector<std::string> message{"mapreport"};
        // The spaces around each name are there to be trimmed: the rows show the name directly
        // after "1: ".
        for (int32_t m = 1; m <= MaxMaps; ++m)
            message.push_back("  Carte de Yann " + std::to_string(m) + " ");
        // Index 0 is the command, so index 3 is map 3. Its row must show the tags as plain text.
        message[3] = "<b>Marie</b>";
        Dispatch(message);
    }
    void TearDown() override {
        UnloadMapReportWindow();
        UnloadMapPropertiesWindow();
    }
    // Dereferences without a check, so it may be called only while the window is loaded. A hidden
    // list still counts as loaded.
    static frmMapReport& List() { return *LoadedMapReportWindow(); }
    static void Select(int row) { List().lstIndex->setCurrentRow(row); }
    static std::string Bubble() { return FromQString(InfoBulle().txtbox->toPlainText()); }
};

TEST_F(MapReport, TheMessageFillsOneRowPerMapAndForgetsTheCopy) {
    ASSERT_NE(LoadedMapReportWindow(), nullptr);
    frmMapReport& w = List();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(w.lstIndex->count(), 12);
    EXPECT_EQ(FromQString(w.lstIndex->item(0)->text()), "1: Carte de Yann 1");
    EXPECT_EQ(FromQString(w.lstIndex->item(2)->text()), "3: <b>Marie</b>");
    EXPECT_EQ(FromQString(w.lstIndex->item(11)->text()), "12: Carte de Yann 12");
    EXPECT_EQ(w.SelectedMap(), 0);

    Select(4);
    w.Copy_Click();
    EXPECT_EQ(CopiedMap, 5);
    std::vector<std::string> again{"mapreport", "Seule"};
    // The command plus 12 names makes 13 parts; maps 2 to 12 get empty names.
    again.resize(13);
    Dispatch(again);
    // A new list drops the earlier copy, so a paste needs a fresh Copy_Click after it.
    EXPECT_EQ(CopiedMap, 0);
    ASSERT_EQ(List().lstIndex->count(), 12); // one row per map, named or not
    EXPECT_EQ(FromQString(List().lstIndex->item(0)->text()), "1: Seule");
    EXPECT_EQ(FromQString(List().lstIndex->item(1)->text()), "2: ");
}

TEST_F(MapReport, WarpSendsTheSelectedMap) {
    List().Warp_Click(); // no row: map 0, as the list always did
    Select(8);
    List().Warp_Click();
    EXPECT_EQ(sent.Take(), (Sent{"WARPTO|0|$", "WARPTO|9|$"}));
}

TEST_F(MapReport, CopyTakesOnlyTheMapTheAdministratorStandsOn) {
    Select(4);
    List().Copy_Click();
    EXPECT_EQ(CopiedMap, 5);
    // The literals are split because a hex escape takes in every hex digit after it: "\xB0"
    // followed directly by 5, or "\xE9" by e, would be read as one longer number.
    EXPECT_EQ(Bubble(), "Map N\xB0"
                        "5 Copi\xE9"
                        "e !");
    EXPECT_TRUE(dialogs.shown.empty());

    CopiedMap = 0;
    Select(6);
    // Row 6 is map 7, where the administrator is not standing. Both clicks ask the question, but
    // only the Yes sends a warp, and neither makes a copy, even though the warp was accepted.
    dialogs.messageAnswers = {MsgResult::No, MsgResult::Yes};
    List().Copy_Click();
    List().Copy_Click();
    EXPECT_EQ(CopiedMap, 0);
    EXPECT_EQ(Bubble(), "Tu dois te trouver sur la map que tu souhaites copi\xE9"
                        "e.");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Veux-tu y \xEAtre t\xE9l\xE9port\xE9?");
    EXPECT_EQ(dialogs.shown[0].title, "Demande");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(sent.Take(), (Sent{"WARPTO|7|$"}));

    // Nothing pasted afterwards: no copy was made.
    List().Paste_Click();
    EXPECT_TRUE(sent.messages.empty());
    // The count is still 2: with no copied map the paste stops before its question.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(MapReport, PasteSendsTheCopiedMapUnderTheChosenNumber) {
    Select(4);
    List().Copy_Click();
    // The copy keeps only a map number, and the upload takes the map the administrator stands on,
    // so the two must agree when pasting.
    Characters[1].Map = 9; // warped since the copy
    Select(11);
    // Standing elsewhere, the upload would send map 9 as map 12: refused before the question.
    List().Paste_Click();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Bubble(), "Tu dois te trouver sur la map que tu souhaites copi\xE9"
                        "e.");

    Characters[1].Map = 5; // back on the copied map
    dialogs.messageAnswers = {MsgResult::No, MsgResult::Yes};
    List().Paste_Click();
    EXPECT_TRUE(sent.messages.empty());
    List().Paste_Click();
    ASSERT_EQ(sent.messages.size(), 1u);
    const std::string message = sent.Take().front();
    // The message carries the target number 12 with the name of map 5, the copied one.
    EXPECT_EQ(message.rfind("MAPDATA|12|Carte 5|", 0), 0u) << message;
    EXPECT_EQ(dialogs.shown[1].text, "Veux-tu vraiment \xE9"
                                     "craser cette MAP?");
    EXPECT_EQ(dialogs.shown[1].title, "Demande");
    EXPECT_EQ(Bubble(), "Copier-coller OK !");
    // The list is closed by the upload.
    EXPECT_FALSE(List().isVisible());
    // The window is emptied and hidden but not unloaded, which is why List() can still be used
    // here.
    EXPECT_EQ(List().lstIndex->count(), 0);

    // Without a chosen row there is nothing to overwrite.
    std::vector<std::string> names(13);
    names[0] = "mapreport";
    Dispatch(names);
    // Set after the Dispatch, which clears it. The missing row is then the only thing that can
    // stop the paste.
    CopiedMap = 5;
    List().Paste_Click();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(MapReport, AWarpDuringThePasteQuestionStopsThePaste) {
    Select(4);
    List().Copy_Click();
    Select(11);
    // A box that answers Yes after a warp came in while it was open.
    struct WarpedMeanwhile final : DialogProvider {
        // Moves the administrator from map 5 to 9 while the question is open, after the first
        // position check has passed. The paste must check again after the Yes, or it would send
        // map 9 as map 12.
        MsgResult MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
            Characters[1].Map = 9;
            return MsgResult::Yes;
        }
        std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
            return std::nullopt;
        }
        std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }
    } warped;
    SetDialogProvider(&warped);
    List().Paste_Click();
    // Puts the fixture's provider back before the local one goes out of scope.
    SetDialogProvider(&dialogs);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MapReport, TheListDoesNotOpenBelowItsAccessLevel) {
    // SetUp has already opened the list at access 2, so it is unloaded first; otherwise the null
    // check below could not tell whether this message opened it.
    UnloadMapReportWindow();
    StorePlayerAccess(1, 1);
    std::vector<std::string> message{"mapreport"};
    message.resize(13);
    Dispatch(message);
    EXPECT_EQ(LoadedMapReportWindow(), nullptr);
}

TEST_F(MapReport, SavedPropertiesTravelWithTheMap) {
    Characters[1].Map = 2;
    WorldMaps[2].Music = "Aucune";
    frmMapProperties& p = MapPropertiesWindow();
    p.InitMPr();
    p.txtName->setText("Bourg de Kilian");
    p.txtUp->setText("3");
    // Text that is not a number is sent as 0, as the field between 3 and 4 in the expected message
    // shows.
    p.txtDown->setText("x");
    p.txtLeft->setText("4");
    p.txtRight->setText("5");
    p.cmbMoral->setCurrentIndex(2);
    p.Save_Click();
    Select(1);
    // The copy is set directly, and row 1 is map 2 itself. Pasting a map onto its own number is
    // allowed and shows what an upload carries after the save.
    CopiedMap = 2;
    dialogs.messageAnswers = {MsgResult::Yes};
    List().Paste_Click();
    // The one message comes from the paste: Save_Click changes the map in memory and sends nothing
    // itself.
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.Take().front().rfind("MAPDATA|2|Bourg de Kilian|0|2|3|0|4|5|Aucune|", 0), 0u);
}

} // namespace
} // namespace client
