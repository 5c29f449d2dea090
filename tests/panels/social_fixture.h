// A small game for the social windows and messages: the local player "Moi" in slot 1 with a
// padded guild name, sounds recorded, boxes scripted, messages captured instead of sent, and every
// social window unloaded afterwards.
#pragma once

#include "support/dispatch_parts.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/dispatch.h"
#include "panels/AmiMenu.h"
#include "panels/Amy.h"
#include "panels/FrmDuo.h"
#include "panels/FrmGuild.h"
#include "panels/FrmGuildCreation.h"
#include "panels/FrmGuildSuccesseur.h"
#include "panels/listjoueur.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <string>
#include <utility>
#include <vector>

namespace client::test {

// Gives the texts in list order and in the one-byte encoding, spaces kept, ready to compare with a
// string vector.
inline std::vector<std::string> Entries(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(FromQString(list->item(i)->text()));
    return out;
}

// The match is exact, spaces included, and the first of several equal entries is taken. A failed
// ASSERT leaves this helper only, so the calling test runs on with its old selection.
inline void Select(QListWidget* list, std::string_view text) {
    const auto found = list->findItems(ToQString(text), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text;
    list->setCurrentItem(found.front());
}

class SocialGame : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings cached from an earlier test's folder must go before this folder's are written.
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        for (const char* sfx : {"MENU_Valider.wav", "MENU_Fermer.wav"}) dir.Write(std::string("SFX/") + sfx, "RIFF");
        // The sound setting and both files are in place before the sound starts.
        ASSERT_TRUE(InitSound());
        RestoreDefaultLimits();
        // The tables are sized from the limits just restored, and must be before slot 1 is filled.
        SizeLimitTables();
        LocalSlot = 1;
        StorePlayerName(1, "Moi");
        Characters[1].Guild = "  Lames  ";
        Characters[1].FriendLabel.clear();
        MainGameWindow();
    }
    void TearDown() override {
        // A window left loaded would bring its lists and selection into the next test. The main
        // window goes after the social ones, and the sound closes last.
        UnloadGuildWindow();
        UnloadSuccessorWindow();
        UnloadGuildCreationWindow();
        UnloadFriendsWindow();
        UnloadDuoWindow();
        UnloadPlayerListWindow();
        UnloadMainGameWindow();
        CloseSound();
        ClearReceptionFailure();
    }
    // The effects played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names = sound.EffectNames();
        sound.effects.clear();
        return names;
    }

    // Members are destroyed in reverse order, after TearDown, so the folder outlasts the three
    // recorders below it.
    TempAppFolder dir;
    FakeSoundDevice sound;
    ScriptedDialogs dialogs;
    SentMessages sent;
};

} // namespace client::test
