// A small quest world for the quest message and window tests: five quest templates, the local
// player "Zora" in slot 1, four flat-coloured faces, a fake clock, the menu sounds recorded, what
// the client sends captured, the error box scripted and the process exit made observable. The main
// game window is loaded hidden; every quest window is unloaded after each test.
#pragma once

#include "support/dispatch_parts.h"
#include "core/definitions.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "net/dispatch.h"
#include "panels/FrmPlayer.h"
#include "panels/FrmQuetes.h"
#include "panels/FrmtxtQ.h"
#include "panels/QueteIcone.h"
#include "panels/frmInfoBulle.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace client::test {

class QuestWorld : public ::testing::Test {
protected:
    TempAppFolder dir;
    ScriptedDialogs dialogs;
    TestExitGuard exits;
    FakeSoundDevice sound;
    SentMessages sent;
    std::optional<FakeClock> clock;

    // The colour of face n.
    static Pixel FaceColour(int n) { return 0xFF000000u | static_cast<Pixel>(0x203040 * (n + 1)); }

    void SetUp() override {
        RestoreDefaultLimits();
        MaxPlayers = 4;
        MaxQuests = 5;
        SizeLimitTables();
        for (auto& q : QuestTemplates)
            q = QuestTemplate{};
        LocalSlot = 1;
        StorePlayerName(1, "Zora");
        QuestPending = InputLocked = false;
        QuestClockMinutes = QuestClockSeconds = 0;
        FaceSurfaces.Resize(0, 3);
        for (int n = 0; n <= 3; ++n) {
            FaceSurfaces[n].Create(96, 96);
            FaceSurfaces[n].Fill(FaceColour(n));
        }
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        dir.Write("SFX/MENU_Valider.wav", "RIFF");
        dir.Write("SFX/MENU_Fermer.wav", "RIFF");
        ASSERT_TRUE(InitSound());
        clock.emplace(50000);
        MainGameWindow().MoveTwips(1500, 1200);
    }
    void TearDown() override {
        UnloadQuestLogWindow();
        UnloadNpcTextWindow();
        UnloadQuestCounterWindow();
        UnloadPlayerHudWindow();
        UnloadMainGameWindow();
        clock.reset();
        CloseSound();
        ClearReceptionFailure();
    }

    static CharacterState& Me() { return Characters[1]; }
    static int32_t Now() { return static_cast<int32_t>(GetTickCount()); }
    static frmQuorin& Main() { return MainGameWindow(); }

    // A quest of that name (stored 40 characters wide), description, time limit and face.
    static void DefineQuest(int n, const std::string& name, const std::string& description, int timeLimit = 0,
                            int face = 0) {
        QuestTemplate& q = QuestTemplates[n];
        q.Name = name + std::string(40 - name.size(), ' ');
        q.Description = description;
        q.TimeLimit = timeLimit;
        q.Face = face;
    }

    // Dispatches a message given as its name and fields.
    static void Dispatch(const std::vector<std::string>& parts) { test::Dispatch(parts); }

    std::vector<std::string> Sounds() {
        std::vector<std::string> names = sound.EffectNames();
        sound.effects.clear();
        return names;
    }

    static std::string Caption(const QLabel* label) { return FromQString(label->text()); }
    static std::string TypedText() { return NpcTextWindow().Text(); }
};

} // namespace client::test
