// A small game for the administration panel, the index picker and the editor messages: the local
// player "Moi" in slot 1 with a chosen access level, small tables with named records, sounds
// recorded, boxes scripted, messages captured instead of sent, and the editing state and windows
// put back afterwards.
#pragma once

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "editors/editing_exchange.h"
#include "editors/frmEditArrows.h"
#include "editors/frmEditeurQuetes.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmMapReport.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmSpellEditor.h"
#include "editors/frmadmin.h"
#include "panels/FrmInvJoueur.h"
#include "panels/frminfo.h"
#include "net/dispatch.h"
#include "core/record_upload.h"
#include "panels/frmInfoBulle.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "support/dispatch_parts.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <string>
#include <vector>

namespace client::test {

// Gives the rows in list order as byte strings, so a test can compare a whole list with one
// expected vector; an empty list gives an empty vector.
inline std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(FromQString(list->item(i)->text()));
    return out;
}

// Limits, tables and editing state are global to the program. SetUp gives them small known values
// and TearDown has to put them back, or the next test would start from what this one left.
class AdminGame : public ::testing::Test {
protected:
    void SetUp() override {
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        dir.Write("SFX/MENU_Fermer.wav", "RIFF");
        ASSERT_TRUE(InitSound());
        MaxItems = 4;
        MaxNpcs = 3;
        MaxShops = 3;
        MaxSpells = 8;
        MaxQuests = 3;
        MaxEmoticons = 2;
        MaxMaps = 3;
        // The tables take their size from the limits just set, so this has to come before the
        // first record is written: with MaxItems = 4 the loop below fills ItemTemplates[1] to [4].
        SizeLimitTables();
        LocalSlot = 1;
        StorePlayerName(1, "Moi");
        SetAccess(3);
        for (int32_t n = 1; n <= MaxItems; ++n) {
            ResetItem(n);
            ItemTemplates[n].Name = FitText("Item" + std::to_string(n), kNameWidth);
        }
        for (int32_t n = 1; n <= MaxNpcs; ++n) NpcTemplates[n].Name = FitText("Npc" + std::to_string(n), kNameWidth);
        for (int32_t n = 1; n <= MaxShops; ++n) ShopTemplates[n].Name = FitText("Shop" + std::to_string(n), kNameWidth);
        // These names begin with a space (" Spell1"), unlike those of the other tables, so a text
        // expected from them has to allow for it.
        for (int32_t n = 1; n <= MaxSpells; ++n)
            SpellTemplates[n].Name = FitText(" Spell" + std::to_string(n), kNameWidth);
        for (int32_t n = 1; n <= MaxQuests; ++n)
            QuestTemplates[n].Name = FitText("Quest" + std::to_string(n), kQuestNameWidth);
        // This table is filled from index 0, so MaxEmoticons = 2 gives three commands, "/e0 ",
        // "/e1 " and "/e2 ", each with a trailing space.
        for (int32_t n = 0; n <= MaxEmoticons; ++n) Emoticons[n].Command = "/e" + std::to_string(n) + " ";
        // The number of arrows is a constant and not one of the limits above, so the entries are
        // emptied one by one before number 5 becomes the only filled one.
        for (int32_t n = 1; n <= kArrowTemplateCount; ++n) ArrowTemplates[n] = {};
        ArrowTemplates[5] = {"Fleche", 7, 4, 12, "arc.wav", 1};
        MainGameWindow();
        ResetEditing();
    }
    // The windows go first, while the tables still have the test's sizes; the limits and tables
    // are put back last.
    void TearDown() override {
        UnloadIndexWindow();
        UnloadAdminWindow();
        UnloadOtherInventoryWindow();
        UnloadNoteWindow();
        UnloadNpcEditor();
        UnloadSpellEditor();
        UnloadItemEditor();
        UnloadShopEditor();
        UnloadQuestEditor();
        UnloadEmoticonEditor();
        UnloadArrowEditor();
        UnloadMainGameWindow();
        CloseSound();
        ClearReceptionFailure();
        ResetEditing();
        RestoreDefaultLimits();
        SizeLimitTables();
    }
    // Run at both ends of a test, so a test starts clean even after one of another fixture, and
    // leaves nothing behind itself.
    static void ResetEditing() {
        ClearEditorModes();
        EditIndex = 0;
        EditorCopySource = 0;
        LastEditedIndex = {};
        FrmInvJoueurLabels = {};
        MapReportLines.clear();
        UnloadMapReportWindow();
        CopiedMap = 0;
        InfoNoteText.clear();
    }
    // Writes to slot 1, the LocalSlot of SetUp, so a test can change the local player's rights
    // midway.
    static void SetAccess(int access) { StorePlayerAccess(1, access); }
    static std::string Bubble() { return FromQString(InfoBulle().txtbox->toPlainText()); }
    static void ClearBubble() { InfoBulle().txtbox->clear(); }
    // Hands over the effects and empties the record, so a second call gives only what was played
    // since the first.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names = sound.EffectNames();
        sound.effects.clear();
        return names;
    }

    // Members are built before SetUp runs, so the ini and sound files written there land in this
    // temporary folder.
    TempAppFolder dir;
    TestExitGuard exits; // an unexpected shutdown fails the test instead of ending the program
    FakeSoundDevice sound;
    ScriptedDialogs dialogs;
    SentMessages sent;
};

} // namespace client::test
