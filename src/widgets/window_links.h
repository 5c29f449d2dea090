// How one window folder reaches a window of another. The login road (screens/), the windows of play
// (panels/) and the editors (editors/) never include each other's headers: what one needs of
// another's windows is declared here and the assembly installs the real windows behind it.
//
// GameWindowLinks: the windows of play as the editors and the login road see them: the main game
// window as a plain widget (to own their boxes, to place them by, to bring back to the front when a
// pick on the map starts), entering the game, the note box and the other player's inventory.
// LoginRoadLinks: the loading window of the login road, as entering the game drives it.
// EditorLinks: the editors' parts that the messages and the entry fill.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QWidget;

namespace client {

class GameWindowLinks {
public:
    virtual ~GameWindowLinks() = default;

    // The main game window frmQuorin, loaded hidden on first use.
    virtual QWidget& MainWindow() = 0;
    // The main game window when it is loaded, else nullptr.
    virtual QWidget* LoadedMainWindow() = 0;
    // Prepares the windows of play for one entry into the game (EnterWorld).
    virtual void EnterWorld() = 0;
    // The note box frminfo over `owner`, showing `text` (Windows-1252).
    virtual void ShowInfoNote(QWidget* owner, std::string_view text) = 0;
    // The other player's inventory FrmInvJoueur: shown with FrmInvJoueurLabels, then the slots of
    // player slot `slot` drawn into it.
    virtual void ShowOtherInventoryWindow() = 0;
    virtual void FillOtherInventory(int32_t slot) = 0;
};

class LoginRoadLinks {
public:
    virtual ~LoginRoadLinks() = default;

    // The loading window's bar, when the window is there (nothing otherwise).
    virtual void SetLoadingProgressTwips(double twips) = 0;
    // The loading window, when it is there, shown owned by `owner`.
    virtual void ShowLoadingWindowOwned(QWidget* owner) = 0;
    virtual void UnloadLoadingWindow() = 0;
};

class EditorLinks {
public:
    virtual ~EditorLinks() = default;

    // The map editor's tile sheet list tilescmb (the editor loaded hidden on first use).
    virtual QComboBox* MapEditorTileList() = 0;
    // The administration panel's list of the players online, when the panel is loaded.
    virtual void ShowAdminOnlineList(const std::vector<std::string>& names) = 0;
};

// The installed links; with none installed it is a programming error (std::logic_error).
GameWindowLinks& WindowLinks();
LoginRoadLinks& RoadLinks();
EditorLinks& EditorWindowLinks();
void SetWindowLinks(GameWindowLinks* game, LoginRoadLinks* road, EditorLinks* editors);

} // namespace client
