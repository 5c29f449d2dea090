// What the game keys, the local movement and the world messages ask of the in-game panels: the
// chat window, the character sheet, the options, quest, inventory, world-map, auction and NPC-text
// windows, the special-warp question, the shop-zone menu and the trade window. The main game
// window implements every call and the assembly installs it; tests put explicit fakes in its place.
// Texts are Windows-1252.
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
    virtual void OpenChatBox() = 0;
    // The character sheet.
    virtual void ToggleInfoWindow() = 0;
    // The toggled windows: each hides a visible window or places and shows a hidden one, and
    // says whether it opened it (the caller plays the sound and sends what an opening asks for).
    // The options window FrmOptions, placed against the main window.
    virtual bool ToggleOptionsWindow() = 0;
    // The quest log FrmQuetes, filled with the running quest.
    virtual bool ToggleQuestLog() = 0;
    virtual void HideQuestLog() = 0;
    // A label of the quest log ("av", "av2").
    virtual void SetQuestLogText(std::string_view label, std::string_view text) = 0;
    // The inventory FrmInv.
    virtual bool ToggleInventoryWindow() = 0;
    virtual void RefreshInventoryWindows() = 0;
    // The world map frmCarte, its cooldown (seconds) and its chosen destination (0 none).
    virtual bool ToggleWorldMap() = 0;
    virtual void HideWorldMap() = 0;
    virtual int WorldMapCooldown() = 0;
    virtual void SetWorldMapCooldown(int seconds) = 0;
    virtual int WorldMapLocation() = 0;

    // An arrow key hides the special-warp question DemandeTP, the shop-zone menu boutique and the
    // trade window frmTrade.
    virtual void HideStepWindows() = 0;
    // DemandeTP with its question text.
    virtual void ShowWarpQuestion(std::string_view question) = 0;
    // The shop-zone menu boutique (TradeShop is set).
    virtual void ShowShopMenu() = 0;

    // The NPC text window FrmtxtQ: visibility, its face picture (face picture number), a text, and
    // its hiding.
    virtual bool NpcTextVisible() = 0;
    virtual void ShowNpcFace(int face) = 0;
    virtual void ShowTextWindow(std::string_view text) = 0;
    virtual void HideNpcText() = 0;
    // Escape with the NPC text hidden: chat, listjoueur, FraInfo, FrmInv, InvDesc, FrmOptions,
    // frmCarte, FrmQuetes, Amy, Shape1 and gestiontouchesS are hidden.
    virtual void HidePanelsOnEscape() = 0;

    // The auction house FrmHDV: visible, opened on the buy page, the text of its search box.
    virtual bool AuctionVisible() = 0;
    virtual void ShowAuctionHouse() = 0;
    virtual std::string AuctionSearchText() = 0;

    // The letter window Lettre with its text, and the picture window photo with picture `number`
    // (the caller plays the opening sound).
    virtual void ShowLetter(std::string_view text) = 0;
    virtual void ShowPicture(std::string_view numberText) = 0;

    // F12: the main window's picture saved as the next free screenshot; true when a file was
    // written (its notice timer then runs).
    virtual bool TakeGameScreenshot() = 0;
};

// The panels the game reaches: a test's fake while one is set, otherwise the real ones the
// assembly installed (the main game window, loaded on first use). With neither it is a programming
// error (std::logic_error).
GamePanels& Panels();
// Sets a fake (not owned); nullptr puts the real panels back.
void SetGamePanels(GamePanels* panels);
// The assembly: where the real panels come from.
void SetRealGamePanels(GamePanels& (*real)());

} // namespace client
