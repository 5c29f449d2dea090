#include "core/startup.h"

#include "core/client_state.h"
#include "core/graphics_counts.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sheet_counts.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "net/connection.h"
#include "core/login_messages.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/single_instance.h"

#include <algorithm>
#include <stdexcept>

namespace client {
namespace {

constexpr const char* kErrorSource = "Client";
StartupWindows* g_startupWindows = nullptr;

// A volume of [CONFIG]: its decimal reading, rounded, kept within what the options window writes,
// so a hand-edited value can neither overflow nor stop the start.
int ReadVolume(const char* key) {
    double value = Val(GetIniValue("CONFIG", key, kAccountIni));
    return RoundToInt32(std::clamp(value, 0.0, 200.0), kErrorSource);
}

// Each folder is created unless it exists in some letter case.
void CreateMissingFolder(const char* name) {
    if (!CreateAppFolder(name)) RaiseError(75, kErrorSource, "Erreur d'acc\xE8s au chemin/fichier");
}

void FirstStartDefaults() {
    const IniWrite client[] = {{"INFO", "Account", ""}, {"INFO", "Password", ""}};
    PutIniValues(client, "Config/Client.ini");
    const IniWrite account[] = {{"CONFIG", "Music", "1"}, {"CONFIG", "Sound", "1"}, {"CONFIG", "LowEffect", "0"}};
    PutIniValues(account, kAccountIni);
}

void StartClient() {
    // Hiding from the task list has no counterpart on X11: nothing to do.
    if (IsPreviousInstance()) {
        MsgBox("Une autre instance du Client est d\xE9j\xE0 en cours d'ex\xE9"
               "cution. Le jeu n'autorise qu'un "
               "seul Client par PC. (Il se peut aussi que le processus Client.exe ne se soit pas correcement "
               "ferm\xE9.",
               MsgButtons::Ok, MsgIcon::Critical, "Erreur");
        ShutdownClient();
    }
    SfxVolume = ReadVolume("volsound");
    MusicVolume = ReadVolume("volmusic");
    InitSound();

    LastSpellSheet = CountSpellSheets();
    LastBigSpellSheet = CountBigSpellSheets();
    LastFacePicture = CountFacePictures();

    HideMapObjects = false;
    DragActive = false;
    DoEvents();

    // The sheet tables are sized from these counts when the sheets are loaded.
    LastTileSheet = CountTileSheets();

    CreateMissingFolder("Maps");
    CreateMissingFolder("Music");
    CreateMissingFolder("SFX");

    StartupWindows& windows = StartWindows();
    if (FileExistsInAppFolder(kAccountIni))
        windows.ReadOptionBoxes();
    else
        FirstStartDefaults();

    windows.LoadMainGameWindow();
    windows.LoadSoundOptions();
    InitTcpSettings();

    windows.ShowLoginScreen();

    AwaitingServerStatus = true;
    InputLocked = false;
    InputLocked2 = false;
}

} // namespace

StartupWindows& StartWindows() {
    if (!g_startupWindows) throw std::logic_error("no start-up windows installed");
    return *g_startupWindows;
}

void SetStartupWindows(StartupWindows* windows) { g_startupWindows = windows; }

std::string StartupErrorText(const ClientError& error) {
    return "Erreur de chargement du jeu.(Num\xE9ros de l'erreur : " + std::to_string(error.number) +
           " Description : " + error.description + " Source : " + error.source + ").";
}

void Main() {
    // Releasing DirectDraw first unloads the windows that show its sheets.
    OnDirectDrawDestroy = [] { StartWindows().UnloadSheetWindows(); };
    // Getting up again closes the death window.
    OnLocalPlayerGetsUp = [] { StartWindows().ResetDeathWindow(); };
    try {
        StartClient();
    } catch (const ProcessExit&) {
        throw; // the end of the program is no error
    } catch (...) {
        MsgBox(StartupErrorText(CurrentErrorOf(kErrorSource)), MsgButtons::Ok, MsgIcon::Critical, "Erreur");
        ShutdownClient();
    }
}

void ShutdownClient() {
    StartWindows().ClearMainWindowTitle();
    CloseSound();
    DestroyDirectDraw();
    CloseSocket();
    ExitProcess(0);
}

} // namespace client
