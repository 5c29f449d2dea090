#include "core/game_keys.h"

#include "core/definitions.h"
#include "core/drawing_common.h"
#include "core/game_panels.h"
#include "core/movement.h"
#include "platform/numbers.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/framing.h"
#include "core/play_senders.h"
#include "core/text_windows.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/ini.h"
#include "platform/keys.h"

#include <cmath>
#include <string>

namespace client {
namespace {

constexpr std::string_view kKeyFile = "Config/Touches.ini";

constexpr uint8_t kAttrShopZone = 9;
constexpr uint8_t kAttrSpecialWarp = 13;
constexpr uint8_t kAttrSign = 14;
constexpr uint8_t kAttrSecretPassage = 16;
constexpr uint8_t kAttrChest = 17;
constexpr uint8_t kAttrCodeDoor = 23;

constexpr uint8_t kItemLifePotion = 5;
constexpr uint8_t kItemEnergyPotion = 6;

int64_t Now() { return static_cast<int32_t>(GetTickCount()); }

bool IsArrow(int keyCode) { return keyCode >= VkLeft && keyCode <= VkDown; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void SetArrow(int keyCode) {
    DirUp = keyCode == VkUp;
    DirDown = keyCode == VkDown;
    DirLeft = keyCode == VkLeft;
    DirRight = keyCode == VkRight;
}

void ClearArrow(int keyCode) {
    switch (keyCode) {
    case VkUp: DirUp = false; break;
    case VkDown: DirDown = false; break;
    case VkLeft: DirLeft = false; break;
    case VkRight: DirRight = false; break;
    default: break;
    }
}

// The cell under the local player, or nullptr off the map.
const MapCell* OwnCell(const CharacterState& me) {
    WorldMap* map = drawing::CurrentMap();
    return map && map->Cells.Contains(me.X, me.Y) ? &map->Cell(me.X, me.Y) : nullptr;
}

void ToggledSound(bool opened) { PlaySfx(opened ? "MENU_Valider.wav" : "MENU_Fermer.wav"); }

// The first inventory slot holding a potion of `type`: it is drunk. False when there is none.
bool DrinkPotion(uint8_t type) {
    for (int32_t slot = 1; slot <= kInventorySlots; ++slot) {
        const int32_t item = InvItemOf(LocalSlot, slot);
        if (item < 1 || item > MaxItems || !ItemTemplates.Contains(item)) continue;
        if (ItemTemplates[item].Type == type) {
            SendItemUse(slot);
            return true;
        }
    }
    return false;
}

void Teleport(const CharacterState& me) {
    if (me.MeleeOn != 0 || me.Transforming != 0) return;
    GamePanels& panels = Panels();
    if (int cooldown = panels.WorldMapCooldown(); cooldown != 0) {
        ShowInfoBubble("Merci d'attendre " + IntText(cooldown) +
                       " secondes avant de pouvoir vous re-t\xE9l\xE9port\xE9");
        return;
    }
    const int location = panels.WorldMapLocation();
    if (location == 0) {
        ShowInfoBubble("Aucune destination selectionn\xE9" "e !");
        return;
    }
    static constexpr std::string_view kDestinations[] = {"vendaroth", "morvel",  "serpent", "capitalcity",
                                                         "polenord",  "lunor",   "desert",  "tour",
                                                         "arbre",     "north",   "fenlow"};
    SendMessage("warpspec");
    panels.HideWorldMap();
    panels.SetWorldMapCooldown(10);
    if (location >= 1 && location <= 11) SendMessage(kDestinations[location - 1]);
}

// F12: the notice timer runs only when a picture was saved.
void Screenshot() { Panels().TakeGameScreenshot(); }

// Key-down of the keys that act outside chat mode. False when the handler ends.
bool KeyDownOutsideChat(CharacterState& me, int keyCode) {
    if (keyCode == VkF12) Screenshot();
    if (keyCode == VkEnd && static_cast<int64_t>(me.AttackTick) < Now() && me.MoveKind == 0) {
        me.AttackTick = static_cast<int32_t>(Now() + 1000);
        static constexpr int kClockwise[] = {kDirRight, kDirLeft, kDirUp, kDirDown}; // by current facing
        StorePlayerDir(LocalSlot, me.Dir <= 3 ? kClockwise[me.Dir] : kDirUp);
        SendFacing();
    }
    if (IsArrow(keyCode)) {
        me.HeldCount = 0;
        Panels().HideStepWindows();
        SetArrow(keyCode);
    }
    GamePanels& panels = Panels();
    if (keyCode == ConfiguredKey("option")) ToggledSound(panels.ToggleOptionsWindow());
    if (keyCode == ConfiguredKey("stat")) panels.ToggleInfoWindow();
    if (keyCode == ConfiguredKey("guilde")) {
        RequestOnlineList();
        SendMessage("guildmenu");
    }
    if (keyCode == ConfiguredKey("potionmana")) {
        if (DrinkPotion(kItemEnergyPotion)) {
            ShowInfoBubble("Tu as bus une potion d'energie.");
            return false;
        }
        ShowInfoBubble("Tu n'as plus de potion d'\xE9nergie.");
    }
    if (keyCode == ConfiguredKey("potionvie")) {
        if (DrinkPotion(kItemLifePotion)) {
            ShowInfoBubble("Tu as avez bus une potion de vie.");
            return false;
        }
        ShowInfoBubble("Tu n'as plus de potion de vie.");
    }
    if (keyCode == ConfiguredKey("joueur")) {
        const bool opened = panels.ToggleQuestLog();
        if (opened) SendMessage("listequete");
        ToggledSound(opened);
    }
    if (keyCode == ConfiguredKey("item") && !panels.AuctionVisible()) {
        ToggledSound(panels.ToggleInventoryWindow());
        panels.RefreshInventoryWindows();
    }
    if (keyCode == ConfiguredKey("fintransfo")) Teleport(me);
    if (keyCode == ConfiguredKey("CastSpeel")) ToggledSound(panels.ToggleWorldMap());
    if (keyCode == ConfiguredKey("courir")) RunHeld = true;
    return true;
}

// Enter, going down and coming up alike. False when the handler ends.
bool EnterKey(CharacterState& me) {
    GamePanels& panels = Panels();
    if (panels.NpcTextVisible()) {
        me.NpcTextInterval = 0;
        me.NpcTextTick = 0;
    } else {
        RequestPickUp();
    }
    const MapCell* own = OwnCell(me);
    if (!own) return true;
    if (own->Attribute == kAttrSpecialWarp) {
        if (own->String1.empty()) return false;
        PlaySfx("MENU_Valider.wav");
        panels.ShowWarpQuestion(own->String1);
    }
    if (own->Attribute == kAttrShopZone) {
        me.TradeShop = own->Data1;
        PlaySfx("MENU_Valider.wav");
        panels.ShowShopMenu();
    }
    if (own->Attribute == kAttrChest) SendMessage("opencoffre");
    return true;
}

// The neighbour in the facing direction, counted only when it lies inside the map's bounds.
const MapCell* FacingCell(WorldMap& map, const CharacterState& me, long& x, long& y) {
    x = me.X;
    y = me.Y;
    switch (me.Dir) {
    case 0:
        if (y <= 0) return nullptr;
        --y;
        break;
    case 1:
        if (y >= MaxMapY) return nullptr;
        ++y;
        break;
    case 2:
        if (x <= 0) return nullptr;
        --x;
        break;
    case 3:
        if (x >= MaxMapX) return nullptr;
        ++x;
        break;
    default: return nullptr;
    }
    return map.Cells.Contains(x, y) ? &map.Cell(x, y) : nullptr;
}

void TryCodeDoor(CharacterState& me) {
    WorldMap* map = drawing::CurrentMap();
    if (!map) return;
    long x = 0, y = 0;
    const MapCell* door = FacingCell(*map, me, x, y);
    if (!door || door->Attribute != kAttrCodeDoor || door->String1.empty()) return;
    if (!DoorOpen.Contains(x, y) || DoorOpen(x, y) != 0) return;
    const std::string answer = InputBox("Veuillez entre le mot de passe :", "Code").value_or("");
    if (answer == door->String1) {
        DoorOpen(x, y) = 1;
        SendMessage("OUVRIRE", {static_cast<int32_t>(x), static_cast<int32_t>(y)});
    } else {
        MsgBox("Mauvais code!", MsgButtons::Ok, MsgIcon::Critical);
    }
}

void TryTileUnderAndSign(CharacterState& me) {
    if (me.Y < 2 || me.Y > MaxMapY) return;
    const MapCell* own = OwnCell(me);
    if (own && own->Attribute == kAttrSecretPassage) {
        SendMessage("010184");
        return;
    }
    WorldMap* map = drawing::CurrentMap();
    if (!map) return;
    long x = 0, y = 0;
    const MapCell* sign = FacingCell(*map, me, x, y);
    if (!sign || sign->Attribute != kAttrSign) return;
    if (FaceSurfaces.Contains(0)) Panels().ShowNpcFace(0);
    for (const std::string* text : {&sign->String1, &sign->String2, &sign->String3}) {
        std::string_view t = TrimBlanks(*text);
        if (!t.empty()) Panels().ShowTextWindow(t);
    }
}

} // namespace

int ConfiguredKey(std::string_view setting) {
    const double v = Val(GetIniValue("TOUCHES", setting, kKeyFile));
    long index = 0;
    if (std::isfinite(v)) {
        const double r = std::nearbyint(v);
        if (r >= KeyBindings.lower() && r <= KeyBindings.upper()) index = static_cast<long>(r);
    }
    return KeyBindings.Contains(index) ? KeyBindings[index].KeyCode : -1;
}

void OnGameKey(int state, int keyCode, int /*shift*/) {
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    if (me.Transforming != 0 || me.AttackState == 4) return;

    if (AwaitingMap) {
        ClearArrow(keyCode);
        if (keyCode == ConfiguredKey("courir")) RunHeld = false;
        if (keyCode == ConfiguredKey("attaque")) AttackHeld = false;
        if (keyCode == ConfiguredKey("pomru")) KiHeld = false;
        return;
    }

    if (state == 1) {
        if (keyCode == VkSpace) Panels().OpenChatBox();
        if (keyCode == VkEscape && me.Access != 0) {
            RequestAdminItemList();
            RequestOnlineList();
            RequestAdminPanel();
        }
        if (keyCode == VkF1 && me.MeleeOn == 0 && me.Transforming == 0) SendMessage("fintransformation");
        if (keyCode >= VkF1 + 1 && keyCode <= VkF1 + 4) {
            if (me.MeleeOn != 0 || me.Transforming != 0 || me.MoveKind != 0) {
                ShowInfoBubble("Impossible, Action en cours...");
            } else {
                static constexpr std::string_view kStates[] = {"etatjoueur", "etatjoueur1", "etatjoueur2",
                                                               "etatjoueur3"};
                SendMessage(kStates[keyCode - VkF1 - 1]);
            }
        }
        if (me.ChatActive == 1) return;
        if (!KeyDownOutsideChat(me, keyCode)) return;
    }

    if (keyCode == VkReturn && !EnterKey(me)) return;
    if (keyCode == ConfiguredKey("attaque")) AttackHeld = true;
    if (me.ChatActive != 0) return;
    if (keyCode == ConfiguredKey("pomru")) KiHeld = true;
}

void OnGameKeyPress(int keyAscii) {
    if (keyAscii != 13 || !Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    // A step that fails (a cell beyond the map) is left out; the next one still runs.
    try {
        TryCodeDoor(me);
    } catch (const ClientError&) {
    }
    try {
        TryTileUnderAndSign(me);
    } catch (const ClientError&) {
    }
}

void EscapeKeyPress() {
    PlaySfx("MENU_Fermer.wav");
    GamePanels& panels = Panels();
    if (!panels.NpcTextVisible()) panels.HidePanelsOnEscape();
    if (Characters.Contains(LocalSlot)) {
        CharacterState& me = Characters[LocalSlot];
        if (me.NpcTextTyping != 0) {
            me.NpcTextInterval = 0;
        } else {
            panels.HideNpcText();
        }
        me.ChatActive = 0;
    } else {
        panels.HideNpcText();
    }
}

} // namespace client
