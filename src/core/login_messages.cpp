#include "core/login_messages.h"

#include "core/definitions.h"
#include "core/map_cache.h"
#include "platform/numbers.h"
#include "core/play_loop.h"
#include "core/sound.h"
#include "core/startup.h"
#include "net/dispatch.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/launch.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "core/login_windows.h"

#include "core/limits.h"
#include "core/player_table.h"
#include "core/world_map.h"

namespace client {
namespace {

std::string FitText(std::string_view text, size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// The most memory the tables of the limits may take, with the map-sized back buffer of the game
// view: far above any real world, far below what would exhaust the machine.
constexpr long double kMemoryBudget = 1024.0L * 1024 * 1024;
// Tile positions travel as bytes: a map wider or taller than 256 cells has cells nobody can reach.
constexpr int32_t kMaxMapIndex = 255;

} // namespace

void ValidateLimits(const GameLimits& l) {
    constexpr std::string_view source = "maxinfo";
    for (int32_t v : {l.players, l.items, l.npcs, l.shops, l.spells, l.maps, l.mapItems, l.mapX, l.mapY,
                      l.emoticons, l.level, l.quests})
        if (v < 0) RaiseError(ErrOverflow, source);
    if (l.mapX > kMaxMapIndex || l.mapY > kMaxMapIndex) RaiseError(ErrOverflow, source);
    using F = long double;
    F cells = (F(l.mapX) + 1) * (F(l.mapY) + 1);
    F spellAnimations = F(l.mapX) * l.mapY; // fits in 32 bits: both at most 255
    F bytes = F(l.maps) * (sizeof(WorldMap) + cells * sizeof(MapCell)) + cells * sizeof(uint8_t) +
              F(l.players) * (sizeof(CharacterState) + sizeof(SpeechBalloon) +
                              spellAnimations * sizeof(SpellAnimation)) +
              F(l.items) * sizeof(ItemTemplate) + F(l.npcs) * sizeof(NpcTemplate) +
              F(l.shops) * sizeof(ShopTemplate) + F(l.spells) * sizeof(SpellTemplate) +
              F(l.quests) * sizeof(QuestTemplate) + 2 * F(l.mapItems) * sizeof(GroundItem) +
              (F(l.emoticons) + 1) * sizeof(EmoticonEntry) + cells * 32 * 32 * 4;
    if (bytes > kMemoryBudget) RaiseError(7, source, "M\xE9moire insuffisante");
}

void HandleServerStatus(const Message& m) {
    constexpr std::string_view source = "demandedeconnexion";
    AwaitingServerStatus = false;
    ServerCapacity = m.Int32(3);
    double players = m.Number(4) - m.Number(2) + m.Int32(2);
    PlayersConnected = RoundToInt32(players, source);
    if (PlayersConnected < 0) PlayersConnected = 0;
    ShowServerOnline(PlayersConnected, ServerCapacity);
}

void HandlePlainMsg(const Message& m) {
    std::string text(m.Text(1));
    if (text.empty()) return;
    // The notice is shown first: a missing or unreadable code still lets the player read it.
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, GameTitle);
    const int32_t code = m.Int32(2);
    if (code != 6 && MainGameWindowVisible()) HideMainGameWindow();
    switch (code) {
    case 1:
    case 4:
    case 5:
        HideWaitBox();
        break;
    case 2:
        ShowLoginScreen();
        HideWaitBox();
        break;
    case 3:
        HideWaitBox();
        ShowLoginScreen();
        break;
    case 6:
        if (FileExistsInAppFolder("Updater.exe")) {
            StartAppProgram("Updater.exe");
            ShutdownClient();
        }
        MsgBox("L'updateur est introuvable !", MsgButtons::Ok, MsgIcon::Critical, "Erreur");
        ExitProcess(0);
    default:
        break;
    }
}

void HandleAlertMsg(const Message& m) {
    std::string text(m.Text(1));
    HideMainGameWindow();
    ShowLoginScreen();
    DoEvents();
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, GameTitle);
    ShutdownClient();
}

void HandleMaxInfo(const Message& m) {
    std::string title(m.Trimmed(1));
    int32_t v[12];
    for (size_t i = 0; i < 12; ++i)
        v[i] = m.Int32(2 + i);
    GameLimits limits{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    // Checked before anything changes: refused limits leave the tables of the earlier limits whole.
    ValidateLimits(limits);

    GameTitle = title;
    MaxPlayers = limits.players;
    MaxItems = limits.items;
    MaxNpcs = limits.npcs;
    MaxShops = limits.shops;
    MaxSpells = limits.spells;
    MaxMaps = limits.maps;
    MaxMapItems = limits.mapItems;
    MaxMapX = limits.mapX;
    MaxMapY = limits.mapY;
    MaxEmoticons = limits.emoticons;
    MaxLevel = limits.level;
    MaxQuests = limits.quests;
    SizeLimitTables(); // also SpellAnimationCapacity and FloatingTextCount

    for (long i = 0; i <= MaxEmoticons; ++i) {
        Emoticons[i].Pic = 0;
        Emoticons[i].Command.clear();
    }
    ClearDoorStates();
    for (int32_t slot = 1; slot <= MaxPlayers; ++slot)
        ResetPlayer(slot);
    ResetAllMaps();
    for (int32_t map = 1; map <= MaxMaps; ++map) {
        DoEvents();
        // A "maxinfo" handled in that yield may have shrunk the map table.
        if (map > MaxMaps) break;
        ReadMapCache(map);
    }
    ApplicationTitle = GameTitle;
}

void HandleClassesData(const Message& m) {
    uint8_t maxClass = m.Byte(1);
    MaxClassIndex = maxClass;
    ClassTemplates.Resize(0, maxClass);
    // The seven values go to these entries of ClassValues, in message order.
    static constexpr int kValueSlot[7] = {6, 7, 2, 3, 4, 5, 1};
    for (int n = 0; n <= maxClass; ++n) {
        size_t k = 2 + 8 * static_cast<size_t>(n);
        ClassTemplate& cls = ClassTemplates[n];
        cls.Name = FitText(m.Text(k), 20);
        for (int j = 0; j < 7; ++j)
            cls.ClassValues[kValueSlot[j]] = m.Int32(k + 1 + j);
    }
}

void HandleAllChars(const Message& m) {
    std::array<CharacterSlotInfo, 3> entries;
    for (size_t i = 1; i <= 3; ++i) {
        entries[i - 1].name = m.Text(3 * i - 2);
        entries[i - 1].className = m.Text(3 * i - 1);
        entries[i - 1].level = m.NumberText(3 * i);
    }
    ShowCharacterChoice(entries);
}

void HandleLoginOk(const Message& m) {
    StopMusicPlayback();
    PlaySfx("MENU_Ouverture.wav");
    HideConnectButton();
    LocalSlot = m.Int32(1);
    HideWaitBox();
}

void HandleInGame(const Message&) {
    ShowLoadingWindow();
    Playing = true;
    HideLoginScreen();
    LoginRoad().EnterGame();
    RunPlayLoop();
}

} // namespace client
