// A small game world for the item panels' tests: default limits, the local player in slot 1, a
// handful of items (1 the currency, 2 a sword, 3 a potion, 4 a helmet), a map whose tile (5, 5) is a
// sale zone, the sound device recorded and the dialogs scripted. Sent messages are read from a
// scripted server on the test's own loopback address.
#pragma once

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "platform/ini.h"
#include "net/dispatch.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace client::test {

// The message text of a name and its fields, as the connection hands it to the dispatcher.
inline std::string MessageText(std::initializer_list<std::string> parts) {
    std::string text;
    bool first = true;
    for (const std::string& p : parts) {
        if (!first) text += '\0';
        text += p;
        first = false;
    }
    return text;
}

inline void DefineItem(int32_t n, std::string_view name, uint8_t type, int32_t pic = 0) {
    ItemTemplate& t = ItemTemplates[n];
    t = ItemTemplate{};
    t.Name = FitText(name, kNameWidth);
    t.Desc = FitText("", 150);
    t.Type = type;
    t.Pic = pic;
}

class ItemWorld : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultLimits();
        SizeLimitTables();
        LocalSlot = 1;
        SelectedInvSlot = 1;
        StorePlayerName(1, "Moi");
        DefineItem(1, "Tavos", 11, 1);
        DefineItem(2, "Epee", 1, 2);
        DefineItem(3, "Potion", 5, 3);
        DefineItem(4, "Casque", 3, 4);
        Characters[1].Map = 1;
        WorldMaps[1].Cells.Resize(MaxMapX, MaxMapY);
        WorldMaps[1].Cell(5, 5).Attribute = 9;
        ClearReceptionFailure();
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        for (const char* name : {"MENU_Valider.wav", "MENU_Fermer.wav", "MENU_Erreur.wav", "MENU_Points.wav"})
            folder.Write(std::string("SFX/") + name, "RIFF");
        ASSERT_TRUE(InitSound());
    }
    void TearDown() override {
        CloseSound();
        ClearReceptionFailure();
    }
    // The last effect played.
    std::string LastSound() const {
        std::vector<std::string> names = sound.EffectNames();
        return names.empty() ? "" : names.back();
    }

    void Give(int32_t invSlot, int32_t item, int32_t amount = 1, int32_t durability = 0) {
        StoreInvItem(1, invSlot, item);
        StoreInvAmount(1, invSlot, amount);
        StoreInvDurability(1, invSlot, durability);
    }
    void StandAt(int x, int y) {
        Characters[1].X = static_cast<uint8_t>(x);
        Characters[1].Y = static_cast<uint8_t>(y);
    }

    // Connects the client to a server on 127.0.25.<n>, for the messages a window sends.
    void Listen(int n) {
        server = std::make_unique<ConnectedServer>("127.0.25." + std::to_string(n),
                                                   static_cast<uint16_t>(25000 + n));
        ASSERT_TRUE(server->ok());
    }
    // Every byte sent so far (waits a little for them to arrive), then forgets them.
    std::string Sent(size_t atLeast = 1) {
        PumpUntil([&] { return server->server.ReceivedMessages().size() >= atLeast; }, 1000);
        PumpFor(20);
        std::string bytes = server->server.ReceivedBytes();
        server->server.ClearReceived();
        return bytes;
    }

    TempAppFolder folder;
    FakeSoundDevice sound;
    ScriptedDialogs dialogs;
    std::unique_ptr<ConnectedServer> server;
};

// "a|b|$" notation: | is the field separator (byte 0), $ the end mark.
inline std::string Wire(std::string_view notation) {
    return DecodeNotation(notation);
}

} // namespace client::test
