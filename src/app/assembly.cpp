#include "app/assembly.h"

#include "core/client_state.h"
#include "platform/numbers.h"
#include "core/startup.h"
#include "editors/admin_handlers.h"
#include "editors/frmMapEditor.h"
#include "editors/frmadmin.h"
#include "editors/frmEditeurQuetes.h"
#include "editors/map_editing.h"
#include "core/game_handlers.h"
#include "net/dispatch.h"
#include "net/handlers.h"
#include "panels/Amy.h"
#include "panels/FrmInvJoueur.h"
#include "panels/FrmMort.h"
#include "panels/enter_world.h"
#include "panels/FrmPlayer.h"
#include "panels/frmQuorin.h"
#include "panels/frminfo.h"
#include "panels/panel_handlers.h"
#include "panels/text_windows.h"
#include "platform/client_application.h"
#include "platform/ini.h"
#include "panels/FrmOptions.h"
#include "screens/Chargement.h"
#include "screens/frmMainMenu.h"
#include "screens/login_road_windows.h"
#include "panels/sound_options.h"
#include "widgets/window_links.h"

#include <QCheckBox>
#include <QString>

#include <string>

namespace client {
namespace {

// The option boxes from an existing Account.ini. A key that is missing or holds no number takes
// its first-start default instead of stopping the start, as every later start would stop too.
void ReadOptionBox(QCheckBox* box, const char* key, bool fallback) {
    std::string text = GetIniValue("CONFIG", key, kAccountIni);
    box->setChecked(IsNumericText(text) ? Val(text) != 0 : fallback);
}

class ClientStartupWindows final : public StartupWindows {
public:
    void ReadOptionBoxes() override {
        FrmOptions& options = OptionsWindow();
        ReadOptionBox(options.chkmusic, "Music", true);
        ReadOptionBox(options.chksound, "Sound", true);
        ReadOptionBox(options.chkLowEffect, "LowEffect", false);
    }
    void LoadMainGameWindow() override { MainGameWindow(); }
    void LoadSoundOptions() override { client::LoadSoundOptions(); }
    void ShowLoginScreen() override {
        frmMainMenu& login = MainMenuWindow();
        login.Load();
        login.txtName->setFocus();
    }
    // Releasing DirectDraw first unloads the windows that show its sheets.
    void UnloadSheetWindows() override {
        UnloadFriendsWindow();
        UnloadPlayerHudWindow();
    }
    void ResetDeathWindow() override { client::ResetDeathWindow(); }
    void ClearMainWindowTitle() override {
        if (frmQuorin* window = LoadedMainGameWindow()) window->setWindowTitle(QString());
    }
};

class PanelWindowLinks final : public GameWindowLinks {
public:
    QWidget& MainWindow() override { return MainGameWindow(); }
    QWidget* LoadedMainWindow() override { return LoadedMainGameWindow(); }
    void EnterWorld() override { client::EnterWorld(); }
    void ShowInfoNote(QWidget* owner, std::string_view text) override { client::ShowInfoNote(owner, text); }
    void ShowOtherInventoryWindow() override { client::ShowOtherInventoryWindow(); }
    void FillOtherInventory(int32_t slot) override { client::FillOtherInventory(slot); }
};

class ScreenRoadLinks final : public LoginRoadLinks {
public:
    void SetLoadingProgressTwips(double twips) override {
        if (Chargement* loading = LoadingWindow()) loading->SetProgressTwips(twips);
    }
    void ShowLoadingWindowOwned(QWidget* owner) override {
        if (Chargement* loading = LoadingWindow()) loading->ShowOwned(owner);
    }
    void UnloadLoadingWindow() override { client::UnloadLoadingWindow(); }
};

class EditorWindowsLinks final : public EditorLinks {
public:
    QComboBox* MapEditorTileList() override { return MapEditorWindow().tilescmb; }
    void ShowAdminOnlineList(const std::vector<std::string>& names) override {
        if (frmadmin* admin = LoadedAdminWindow()) admin->ShowOnlineList(names);
    }
};

ClientStartupWindows g_startupWindows;
PanelWindowLinks g_gameLinks;
ScreenRoadLinks g_roadLinks;
EditorWindowsLinks g_editorLinks;
LoginRoadWindows g_loginWindows;
PanelTextWindows g_textWindows;

// The main game window is the real game panels and view windows; it is loaded hidden at start-up
// (and on first use where a test runs without the start-up).
GamePanels& RealGamePanels() { return MainGameWindow(); }
GameViewWindows& RealViewWindows() { return MainGameWindow(); }

} // namespace

void InstallClientWindows() {
    SetHandlerThemes({RegisterLoginHandlers, RegisterMapTransferHandlers, RegisterWorldHandlers, RegisterPlayerHandlers,
                      RegisterCombatHandlers, RegisterChatHandlers, RegisterInventoryHandlers, RegisterQuestHandlers,
                      RegisterSocialHandlers, RegisterAdminHandlers});
    SetTextWindows(&g_textWindows);
    SetLoginWindows(&g_loginWindows);
    SetStartupWindows(&g_startupWindows);
    SetWindowLinks(&g_gameLinks, &g_roadLinks, &g_editorLinks);
    SetRealGamePanels(RealGamePanels);
    SetRealViewWindows(RealViewWindows);
    QuestPointPick = PickQuestPoint;
    // An error that escapes into the event loop ends the client through its own shutdown.
    SetLastResortEnd(ShutdownClient);
    // A reception error ends it the same way, after its box.
    SetReceptionEnd(ShutdownClient);
}

void AssembleClient() {
    InstallClientWindows();
    Main();
}

} // namespace client
