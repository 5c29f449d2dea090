// A program folder, a recording sound device and scripted boxes for the in-game screens, with
// the local player in slot 1 of a small player table standing on map 1. Every window the screens
// touch is unloaded afterwards, so each test starts from fresh windows.
#pragma once

#include "panels/frmQuorin.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "panels/listjoueur.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "panels/FraInfo.h"
#include "panels/FrmOptions.h"
#include "panels/Tuto.h"
#include "panels/gestiontouchesS.h"
#include "panels/panel_links.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QTest>

namespace client::test {

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearIniCache();
        ClearSkinCache();
        dir.Write("Config/Account.ini", "[CONFIG]\r\nMusic=1\r\nSound=1\r\nLowEffect=0\r\n");
        for (const char* effect : {"MENU_Valider.wav", "MENU_Fermer.wav"})
            dir.Write(std::string("SFX/") + effect, "RIFF");
        SfxVolume = 100;
        MusicVolume = 100;
        ASSERT_TRUE(InitSound());
        Characters.Resize(1, 5);
        WorldMaps.Resize(1, 3);
        LocalSlot = 1;
        StorePlayerMap(1, 1);
    }
    void TearDown() override {
        UnloadOptionsWindow();
        UnloadKeyConfigurationWindow();
        UnloadCharacterSheetWindow();
        UnloadGuideWindow();
        UnloadPlayerListWindow();
        UnloadMainGameWindow();
        CloseSound();
        LocalSlot = 0;
        Characters.Resize(1, 0);
        WorldMaps.Resize(1, 0);
    }

    std::string Config(const char* key) { return GetIniValue("CONFIG", key, "Config/Account.ini"); }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    TempAppFolder dir;
    FakeSoundDevice sound;
    ScriptedDialogs dialogs;
};

} // namespace client::test
