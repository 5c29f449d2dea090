// What the game keys, the local movement and the world messages ask of the in-game panels: the
// chat window, the character sheet, the options, quest, inventory, world-map, auction and NPC-text
// windows, the special-warp question, the shop-zone menu and the trade window. The window that
// owns a panel installs an implementation; every call has a harmless default, so a panel that is
// not built yet simply does nothing (the main game window fills in the ones that exist). Texts are
// Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// The page state of the auction house (its page 1 is the first), as the server last sent it.
struct AuctionPagingState {
    int32_t CurrentPage = 1;
    int32_t PageCount = 0;
};
inline AuctionPagingState AuctionPaging;

class GamePanels {
public:
    virtual ~GamePanels() = default;

    // Chat mode: the chat window opens and the chat line takes the keys.
    virtual void OpenChatBox() {}
    // The character sheet.
    virtual void ToggleInfoWindow() {}
    // The toggled windows: each hides a visible window or places and shows a hidden one, and
    // says whether it opened it (the caller plays the sound and sends what an opening asks for).
    // A window not built yet counts as opened.
    // The options window FrmOptions, placed against the main window.
    virtual bool ToggleOptionsWindow() { return true; }
    // The quest log FrmQuetes, filled with the running quest.
    virtual bool ToggleQuestLog() { return true; }
    virtual void HideQuestLog() {}
    // A label of the quest log ("av", "av2").
    virtual void SetQuestLogText(std::string_view /*label*/, std::string_view /*text*/) {}
    // The inventory FrmInv.
    virtual bool ToggleInventoryWindow() { return true; }
    virtual void RefreshInventoryWindows() {}
    // The world map frmCarte, its cooldown (seconds) and its chosen destination (0 none).
    virtual bool ToggleWorldMap() { return true; }
    virtual void HideWorldMap() {}
    virtual int WorldMapCooldown() { return 0; }
    virtual void SetWorldMapCooldown(int /*seconds*/) {}
    virtual int WorldMapLocation() { return 0; }

    // An arrow key hides the special-warp question DemandeTP, the shop-zone menu boutique and the
    // trade window frmTrade.
    virtual void HideStepWindows() {}
    // DemandeTP with its question text.
    virtual void ShowWarpQuestion(std::string_view /*question*/) {}
    // The shop-zone menu boutique (TradeShop is set).
    virtual void ShowShopMenu() {}

    // The NPC text window FrmtxtQ: visibility, its face picture (face picture number), a text, and
    // its hiding.
    virtual bool NpcTextVisible() { return false; }
    virtual void ShowNpcFace(int /*face*/) {}
    virtual void ShowTextWindow(std::string_view /*text*/) {}
    virtual void HideNpcText() {}
    // Escape with the NPC text hidden: chat, listjoueur, FraInfo, FrmInv, InvDesc, FrmOptions,
    // frmCarte, FrmQuetes, Amy, Shape1 and gestiontouchesS are hidden.
    virtual void HidePanelsOnEscape() {}

    // The auction house FrmHDV: visible, opened on the buy page, the text of its search box.
    virtual bool AuctionVisible() { return false; }
    virtual void ShowAuctionHouse() {}
    virtual std::string AuctionSearchText() { return {}; }

    // The letter window Lettre with its text, and the picture window photo with picture `number`
    // (the caller plays the opening sound).
    virtual void ShowLetter(std::string_view /*text*/) {}
    virtual void ShowPicture(std::string_view /*numberText*/) {}

    // F12: the main window's picture saved as the next free screenshot; true when a file was
    // written (its notice timer then runs).
    virtual bool TakeGameScreenshot() { return false; }
};

// The installed panels (not owned); with none installed, defaults that do nothing.
GamePanels& Panels();
void SetGamePanels(GamePanels* panels);

} // namespace client
