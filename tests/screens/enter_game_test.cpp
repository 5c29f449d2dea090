// Into the game against a scripted server: login, the character chosen, "ingame", then a map the
// cache lacks is asked for, received and written to the cache byte for byte; logging in again
// answers from that cache; and a cache file fetched from a loopback web server, once well and once
// not at all.
#include "client_tokens.h"
#include "core/fixed_text.h"
#include "core/item_rules.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/framing.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "core/map_transfer.h"
#include "platform/host_info.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "platform/process.h"
#include "sample_folder.h"
#include "sample_world.h"
#include "panels/frmTrade.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "core/login_windows.h"
#include "support/fake_sound.h"
#include "support/http_server.h"
#include "support/login_fakes.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>

namespace client {
namespace {

using test::ListenOnFreeAddress;
using test::PumpUntil;

constexpr const char* kWebAddress = "127.0.19.41";

// A 2 x 2 map in the wire's notation: every field 0 or empty except cell (1, 0), whose ground is
// tile 5 with the sign text "panneau".
std::string TilesScript() {
    std::string out = "maptiles|";
    for (int cell = 0; cell < 4; ++cell)
        for (int p = 1; p <= 34; ++p) {
            if (cell == 1 && p == 1)
                out += "5|";
            else if (cell == 1 && p == 14)
                out += "panneau|";
            else
                out += (p >= 14 && p <= 16) ? "|" : "0|";
        }
    return out + "$";
}

std::string NpcsScript() {
    std::string out = "mapnpcs|";
    for (int i = 1; i <= 15; ++i)
        out += i == 1 ? "3|1|1|0|0|0|0|1|0|0|0|" : "0|0|0|0|0|0|0|0|0|0|0|";
    return out + "$";
}

// The ground items and NPC slots that follow every transfer, and its end.
std::string TransferEndScript() {
    std::string out = "mapitemdata|7|1|0|1|1|0|0|0|0|0|$mapnpcdata|3|1|1|1|";
    for (int i = 2; i <= 15; ++i)
        out += "0|0|0|0|";
    return out + "$mapdone|$";
}
const std::string kTransferEnd = TransferEndScript();

class EnterGame : public ::testing::Test {
protected:
    // Each test its own server address, as the tests run side by side.
    EnterGame()
        : address(::testing::UnitTest::GetInstance()->current_test_info()->name() ==
                          std::string("SampleScenarioLeadsToItsMap")
                      ? "127.0.19.42"
                      : "127.0.19.40") {}
    void SetUp() override {
        ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
        address = ListenOnFreeAddress(server, address, 5236); // the login screen's port
        ASSERT_FALSE(address.empty());
        dir.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=" + address + "\r\nPORT=5236\r\n");
        tools::WriteClientTokens(dir.path());
        ClearIniCache();
        Playing = false;
        AwaitingServerStatus = false;
        ServerCapacity = PlayersConnected = 0;
        LocalSlot = 0;
        AwaitingMap = false;
        PreviousMap = 0;
    }
    void TearDown() override {
        SetPlayLoopForTests({});
        UnloadLoginRoadWindows();
        CloseSocket();
        ClearReceptionFailure();
        RestoreDefaultLimits();
        SizeLimitTables();
    }
    std::vector<std::string> Answers() {
        std::vector<std::string> out;
        for (const std::string& m : server.ReceivedMessages())
            if (m.rfind(std::string("needmap\0", 8), 0) == 0) out.push_back(m.substr(8, m.size() - 9));
        return out;
    }
    // Logs in as `name` and plays the first character; true once the play loop was reached.
    bool LogInAndPlay(const std::string& name, const std::string& password, const bool& looped) {
        frmMainMenu& menu = MainMenuWindow();
        menu.Load();
        if (!PumpUntil([&] { return ServerCapacity == 100; })) return false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            fraPers* choice = CharacterChoiceWindow();
            if (!choice || !choice->isVisible()) return;
            poll.stop();
            choice->Use_Click(0);
        });
        poll.start(5);
        menu.txtName->setText(ToQString(name));
        menu.txtPassword->setText(ToQString(password));
        menu.picConnect_Click();
        return PumpUntil([&] { return looped; }, 8000);
    }
    // Runs events until the transfer ended with "mapdone" (its ground item is live).
    bool TransferDone() {
        return PumpUntil([] { return !AwaitingMap && GroundItems.Contains(1) && GroundItems[1].ItemNum == 7; },
                         8000);
    }

    std::string address;
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::ScriptedSecretStore secrets;
    test::FakeSoundDevice sound;
    FixedHostInfo host{"poste-19", std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
    TestExitGuard exits;
    tools::ScriptedServer server;
    test::TinyHttpServer web;
};

TEST_F(EnterGame, MapFromTheServerThenFromTheCacheThenFromTheWeb) {
    const std::string webAddress = ListenOnFreeAddress(web, kWebAddress, 31941);
    ASSERT_FALSE(webAddress.empty());
    server.AddRule("demandedeconnexion", "demandedeconnexion|0|0|100|3|$");
    server.AddRule("demandelogin", "maxinfo|Le Jeu|20|50|50|10|50|5|2|1|1|10|100|20|$"
                                   "classesdata|0|Guerrier|1|2|3|4|5|6|7|$allchars|Yann|Guerrier|12||||||$");
    server.AddRule("usagatovel", "loginok|1|$ingame|1|$checkformap|1|4|$");
    server.AddRule("needmap|yes", "mapdatas|1|Plaine|4|1|0|0|0|0|Aucune|1|0|0|0||0||0|0|0|$" + TilesScript() +
                                      NpcsScript() + kTransferEnd);
    server.AddRule("needmap|no", kTransferEnd);
    std::string cached, fetched;
    bool looped = false;
    // The play loop, replaced: everything below happens while "ingame" is being handled.
    SetPlayLoopForTests([&] {
        looped = true;
        ASSERT_TRUE(TransferDone());
        EXPECT_EQ(Answers(), std::vector<std::string>{"yes"});
        const WorldMap& map = WorldMaps[1];
        EXPECT_EQ(TrimSpaces(map.Name), "Plaine");
        EXPECT_EQ(map.Cell(1, 0).Ground, 5);
        EXPECT_EQ(map.Cell(1, 0).String1, "panneau");
        EXPECT_EQ(map.Npcs[1], 3);
        cached = dir.Read(MapCacheFileName(1));
        const std::vector<uint8_t> record = EncodeMapRecord(map);
        EXPECT_EQ(cached, std::string(record.begin(), record.end()));

        // Logging in again: the limits reload every cached map, and the same revision is not asked for.
        GroundItems[1].ItemNum = 0;
        WorldMaps[1].Name.clear();
        server.Send("maxinfo|Le Jeu|20|50|50|10|50|5|2|1|1|10|100|20|$");
        ASSERT_TRUE(PumpUntil([] { return TrimSpaces(WorldMaps[1].Name) == "Plaine"; }));
        server.Send("checkformap|1|4|$");
        ASSERT_TRUE(TransferDone());
        EXPECT_EQ(Answers(), (std::vector<std::string>{"yes", "no"}));
        EXPECT_EQ(TrimSpaces(WorldMaps[1].Name), "Plaine");
        EXPECT_EQ(WorldMaps[1].Cell(1, 0).String1, "panneau");

        // A newer revision from the web server replaces the file; a missing one leaves it.
        WorldMap newer = WorldMaps[1];
        newer.Revision = 5;
        newer.Cell(0, 1).Ground = 9;
        const std::vector<uint8_t> bytes = EncodeMapRecord(newer);
        fetched.assign(bytes.begin(), bytes.end());
        web.Serve("/maps/map1.ztc", test::TinyHttpServer::Ok(fetched));
        const std::string base = "http://" + webAddress + ":31941";
        server.Send("mapdown|1|" + base + "|maps|$");
        ASSERT_TRUE(PumpUntil([&] { return WorldMaps[1].Revision == 5; }));
        EXPECT_EQ(dir.Read(MapCacheFileName(1)), fetched);
        server.Send("mapdown|1|" + base + "|ailleurs|$");
        ASSERT_TRUE(PumpUntil([&] { return web.requests.size() == 2; }));
        test::PumpFor(100);
        EXPECT_EQ(web.requests[1], "/ailleurs/map1.ztc");
        EXPECT_EQ(dir.Read(MapCacheFileName(1)), fetched);
        EXPECT_EQ(WorldMaps[1].Cell(0, 1).Ground, 9);
    });

    ASSERT_TRUE(LogInAndPlay("Bob", "secret", looped)) << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_FALSE(fetched.empty());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
}

// The sample server's scenario leads from the character choice to its first map.
TEST_F(EnterGame, SampleScenarioLeadsToItsMap) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    std::string error;
    ASSERT_TRUE(server.LoadScenario(std::string_view(text.constData(), static_cast<size_t>(text.size())), &error))
        << error;
    bool looped = false;
    SetPlayLoopForTests([&] {
        looped = true;
        ASSERT_TRUE(PumpUntil([] { return !AwaitingMap && MapNpcSlots[1].NpcNum == 1; }, 8000));
        EXPECT_EQ(Answers(), std::vector<std::string>{"yes"});
        EXPECT_EQ(PlayerMapOf(LocalSlot), 1);
        EXPECT_EQ(TrimSpaces(WorldMaps[1].Name), "Plaine d'essai");
        EXPECT_EQ(MaxMapX, tools::kSampleMapMaxX);
        EXPECT_EQ(MaxMapY, tools::kSampleMapMaxY);
        EXPECT_EQ(WorldMaps[1].Cell(6, 4).Attribute, 14); // the sign up to the player's right
        EXPECT_EQ(WorldMaps[1].Cell(27, 20).Attribute, 13); // the portal
        EXPECT_TRUE(FileExistsInAppFolder(MapCacheFileName(1)));
    });
    ASSERT_TRUE(LogInAndPlay("essai", "essai", looped)) << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
}

// The sample world's money is the client's currency: item 1, of the currency type, in the bag and
// in every price of the shop; a purchase is answered in the bag, and the game goes on.
TEST_F(EnterGame, SampleWorldPaysInTheClientsCurrency) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    ASSERT_TRUE(server.LoadScenario(std::string_view(text.constData(), static_cast<size_t>(text.size()))));
    bool looped = false;
    SetPlayLoopForTests([&] {
        looped = true;
        const CharacterState& me = Characters[LocalSlot];
        ASSERT_TRUE(PumpUntil([&] { return me.Inventory[4].ItemNum != 0; }, 8000));
        EXPECT_EQ(TrimSpaces(ItemNameOf(1)), "Tavos");
        EXPECT_EQ(ItemTemplates[1].Type, kCurrencyType);
        EXPECT_EQ(InventoryTooltip(ItemTemplates[1], 250, 0).descName.text, "Tavos (250)");
        int currencySlots = 0;
        for (int slot = 1; slot <= 24; ++slot)
            if (me.Inventory[slot].ItemNum == 1) {
                ++currencySlots;
                EXPECT_EQ(me.Inventory[slot].Value, 250);
            }
        EXPECT_EQ(currencySlots, 1);

        SendMessage("demandemagasin", {1});
        ASSERT_TRUE(PumpUntil([] { return OpenShopNum == 1; }, 8000));
        int offers = 0;
        for (int n = 1; n <= kShopTradeLineCount; ++n) {
            if (ShopOffers[n].GiveItem <= 0) continue;
            ++offers;
            EXPECT_EQ(ShopOffers[n].GiveValue, 1) << "offer " << n;
            EXPECT_NE(ShopOffers[n].GiveItem, 1) << "offer " << n;
        }
        EXPECT_EQ(offers, 8);

        SendMessage("traderequest", {0, 1});
        ASSERT_TRUE(PumpUntil([&] { return me.Inventory[5].ItemNum != 0; }, 8000));
        EXPECT_EQ(me.Inventory[5].ItemNum, ShopOffers[1].GiveItem);
        ASSERT_TRUE(PumpUntil([&] { return me.Inventory[4].Value == 250 - ShopOffers[1].GetValue; }, 8000));
        EXPECT_TRUE(Playing);
    });
    ASSERT_TRUE(LogInAndPlay("essai", "essai", looped)) << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
}

} // namespace
} // namespace client
