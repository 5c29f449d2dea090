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

// Read as a signed 32-bit value, as the stored ticks are, so the two can be compared. The wider
// result lets 1000 be added without overflow.
int64_t Now() { return static_cast<int32_t>(GetTickCount()); }

// Relies on left, up, right and down having consecutive key codes in that order, as Windows
// numbers them.
bool IsArrow(int keyCode) { return keyCode >= VkLeft && keyCode <= VkDown; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Raises one direction and drops the other three, so the last arrow pressed wins.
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

// The local player's entry, looked up at each use: a send or a box lets messages in, and a
// "maxinfo" among them rebuilds the player table, so the key handlers keep no reference to the
// entry (nor to a cell of the map) across one.
CharacterState& Me() { return Characters[LocalSlot]; }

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
    // The warpspec message goes out before the destination's name. Locations count from 1, so
    // location 3 sends kDestinations[2], "serpent", and a number above 11 sends no name. The
    // cooldown set here is the one that turns the next call away at the top until it reads 0.
    SendMessage("warpspec");
    panels.HideWorldMap();
    panels.SetWorldMapCooldown(10);
    if (location >= 1 && location <= 11) SendMessage(kDestinations[location - 1]);
}

// F12: the notice timer runs only when a picture was saved.
void Screenshot() { Panels().TakeGameScreenshot(); }

// Key-down of the keys that act outside chat mode. False when the handler ends.
bool KeyDownOutsideChat(int keyCode) {
    if (keyCode == VkF12) Screenshot();
    if (keyCode == VkEnd && static_cast<int64_t>(Me().AttackTick) < Now() && Me().MoveKind == 0) {
        Me().AttackTick = static_cast<int32_t>(Now() + 1000);
        static constexpr int kClockwise[] = {kDirRight, kDirLeft, kDirUp, kDirDown}; // by current facing
        StorePlayerDir(LocalSlot, Me().Dir <= 3 ? kClockwise[Me().Dir] : kDirUp);
        SendFacing();
    }
    if (IsArrow(keyCode)) {
        Me().HeldCount = 0;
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
    if (keyCode == ConfiguredKey("fintransfo")) Teleport(Me());
    if (keyCode == ConfiguredKey("CastSpeel")) ToggledSound(panels.ToggleWorldMap());
    if (keyCode == ConfiguredKey("courir")) RunHeld = true;
    return true;
}

// Enter, going down and coming up alike. False when the handler ends.
bool EnterKey() {
    GamePanels& panels = Panels();
    if (panels.NpcTextVisible()) {
        Me().NpcTextInterval = 0;
        Me().NpcTextTick = 0;
    } else {
        RequestPickUp();
    }
    const MapCell* own = OwnCell(Me());
    if (!own) return true;
    if (own->Attribute == kAttrSpecialWarp) {
        if (own->String1.empty()) return false;
        PlaySfx("MENU_Valider.wav");
        panels.ShowWarpQuestion(own->String1);
    }
    if (own->Attribute == kAttrShopZone) {
        Me().TradeShop = own->Data1;
        PlaySfx("MENU_Valider.wav");
        panels.ShowShopMenu();
    }
    if (own->Attribute == kAttrChest) SendMessage("opencoffre");
    return true;
}

// The neighbour in the facing direction, counted only when it lies inside the map's bounds.
const MapCell* FacingCell(WorldMap& map, const CharacterState& me, long& x, long& y) {
    // Both are written before the bounds are tested, so callers may use them only when a cell is
    // returned. From 5, 4 facing up they become 5, 3; from 5, 0 facing up the result is nullptr.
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

void TryCodeDoor() {
    WorldMap* map = drawing::CurrentMap();
    if (!map) return;
    long x = 0, y = 0;
    const MapCell* door = FacingCell(*map, Me(), x, y);
    if (!door || door->Attribute != kAttrCodeDoor || door->String1.empty()) return;
    if (!DoorOpen.Contains(x, y) || DoorOpen(x, y) != 0) return;
    const std::string code = door->String1; // the box lets messages in, which may rebuild the map
    const std::string answer = InputBox("Veuillez entre le mot de passe :", "Code").value_or("");
    if (answer == code) {
        DoorOpen(x, y) = 1;
        SendMessage("OUVRIRE", {static_cast<int32_t>(x), static_cast<int32_t>(y)});
    } else {
        MsgBox("Mauvais code!", MsgButtons::Ok, MsgIcon::Critical);
    }
}

void TryTileUnderAndSign() {
    if (Me().Y < 2 || Me().Y > MaxMapY) return;
    const MapCell* own = OwnCell(Me());
    if (own && own->Attribute == kAttrSecretPassage) {
        SendMessage("010184");
        return;
    }
    WorldMap* map = drawing::CurrentMap();
    if (!map) return;
    long x = 0, y = 0;
    const MapCell* sign = FacingCell(*map, Me(), x, y);
    if (!sign || sign->Attribute != kAttrSign) return;
    // Copied: showing the face may show a box, which lets messages in.
    const std::string texts[] = {sign->String1, sign->String2, sign->String3};
    if (FaceSurfaces.Contains(0)) Panels().ShowNpcFace(0);
    for (const std::string& text : texts) {
        std::string_view t = TrimBlanks(text);
        if (!t.empty()) Panels().ShowTextWindow(t);
    }
}

} // namespace

// The ini value is an index into KeyBindings, not a key code. It is rounded to a whole number,
// halves going to the even neighbour (2.5 gives 2), and checked against the table's bounds before
// the cast. A value outside them falls back to index 0, and -1 is returned when the table lacks
// the index.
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
    if (Me().Transforming != 0 || Me().AttackState == 4) return;

    if (AwaitingMap) {
        ClearArrow(keyCode);
        if (keyCode == ConfiguredKey("courir")) RunHeld = false;
        if (keyCode == ConfiguredKey("attaque")) AttackHeld = false;
        if (keyCode == ConfiguredKey("pomru")) KiHeld = false;
        return;
    }

    if (state == 1) {
        if (keyCode == VkSpace) Panels().OpenChatBox();
        if (keyCode == VkEscape && Me().Access != 0) {
            RequestAdminItemList();
            RequestOnlineList();
            RequestAdminPanel();
        }
        if (keyCode == VkF1 && Me().MeleeOn == 0 && Me().Transforming == 0) SendMessage("fintransformation");
        if (keyCode >= VkF1 + 1 && keyCode <= VkF1 + 4) {
            if (Me().MeleeOn != 0 || Me().Transforming != 0 || Me().MoveKind != 0) {
                ShowInfoBubble("Impossible, Action en cours...");
            } else {
                static constexpr std::string_view kStates[] = {"etatjoueur", "etatjoueur1", "etatjoueur2",
                                                               "etatjoueur3"};
                SendMessage(kStates[keyCode - VkF1 - 1]);
            }
        }
        if (Me().ChatActive == 1) return;
        if (!KeyDownOutsideChat(keyCode)) return;
    }

    if (keyCode == VkReturn && !EnterKey()) return;
    if (keyCode == ConfiguredKey("attaque")) AttackHeld = true;
    if (Me().ChatActive != 0) return;
    if (keyCode == ConfiguredKey("pomru")) KiHeld = true;
}

void OnGameKeyPress(int keyAscii) {
    if (keyAscii != 13 || !Characters.Contains(LocalSlot)) return;
    // A step that fails (a cell beyond the map) is left out; the next one still runs.
    try {
        TryCodeDoor();
    } catch (const ClientError&) {
    }
    try {
        TryTileUnderAndSign();
    } catch (const ClientError&) {
    }
}

void EscapeKeyPress() {
    PlaySfx("MENU_Fermer.wav");
    GamePanels& panels = Panels();
    // With an NPC's text open the other panels stay. A text still being typed only loses its
    // interval and keeps its window, so a later Escape, once the typing is over, hides it. Chat
    // mode ends in either case.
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
