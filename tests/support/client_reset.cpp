/*
 * Copies the client's globals and its two folders once, then writes them back each time a reset is
 * asked for. RememberStartingState fills one shared StartingState with the folders and a list of
 * closures, one for each kept global. ResetClientState closes the connection, destroys the
 * windows, runs the closures, replaces installed services and hooks, and ends with folders, caches
 * and keys. RememberStartingState has to run first: before it, the list is empty and both folders
 * are empty paths.
 */
#include "support/client_reset.h"

#include "app/assembly.h"
#include "core/camera.h"
#include "core/client_state.h"
#include "core/definitions.h"
#include "core/frame_composition.h"
#include "core/game_panels.h"
#include "core/game_text.h"
#include "core/game_view_mouse.h"
#include "core/game_view_windows.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/map_drawing.h"
#include "core/play_loop.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "editors/FrmAttributs.h"
#include "editors/editing_exchange.h"
#include "editors/frmItemEditor.h"
#include "editors/frmMapReport.h"
#include "editors/map_editing.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/handlers.h"
#include "core/login_messages.h"
#include "core/map_transfer.h"
#include "core/map_upload.h"
#include "core/record_upload.h"
#include "panels/FrmInv.h"
#include "panels/FrmInvJoueur.h"
#include "core/admin_online_list.h"
#include "panels/auction_rules.h"
#include "panels/enter_world.h"
#include "panels/frmQuorin.h"
#include "panels/frmTrade.h"
#include "panels/frminfo.h"
#include "widgets/player_window.h"
#include "platform/dialogs.h"
#include "platform/download.h"
#include "platform/ini.h"
#include "platform/keys.h"
#include "platform/launch.h"
#include "platform/paths.h"
#include "platform/secret_store.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "platform/web_links.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

namespace client::test {
namespace {
namespace fs = std::filesystem;

struct StartingState {
    fs::path appFolder;
    fs::path currentFolder;
    // Each puts one global of the game back to the value it had when the program started.
    std::vector<std::function<void()>> restores;
};

// The state is a function-local static, built on the first call, so the closures added by Keep and
// the loop in ResetClientState work on the same object.
StartingState& Starting() {
    static StartingState state;
    return state;
}

// The closure holds a reference to the global itself and its own copy of the value at this moment.
// It assigns from that copy without using it up, so it can run before every test. The argument
// must therefore be copyable and live as long as the program; a local variable passed here would
// leave a dangling reference.
template <class T> void Keep(T& global) {
    Starting().restores.push_back([&global, initial = global] { global = initial; });
}
// Built-in arrays can't be assigned, so this overload, which the compiler prefers for them, keeps
// the elements in a vector and copies them back one by one. An array holding 3, 5, 7 that a test
// turned into 3, 0, 9 gets all three elements rewritten.
template <class T, size_t N> void Keep(T (&global)[N]) {
    std::vector<T> initial(std::begin(global), std::end(global));
    Starting().restores.push_back([&global, initial] { std::copy(initial.begin(), initial.end(), global); });
}
// The fold over the comma runs left to right, so globals are recorded, and later restored, in the
// order they are listed.
template <class... T> void KeepAll(T&... globals) {
    (Keep(globals), ...);
}

// The globals that the game's headers define, with the values the program starts with.
void KeepGameGlobals() {
    // Limits and the tables they size.
    KeepAll(MaxPlayers, MaxItems, MaxNpcs, MaxShops, MaxSpells, MaxMaps, MaxMapItems, MaxMapX, MaxMapY,
            MaxEmoticons, MaxLevel, MaxQuests, SpellAnimationCapacity, FloatingTextCount, MaxClassIndex);
    // Limits and the tables they size are put back separately, each by plain assignment. A new
    // limit listed without its table, or the reverse, could leave the two out of step after a test
    // that resizes them.
    KeepAll(Characters, SpeechBalloons, FloatingTextsA, FloatingTextsB, WorldMaps, MapNpcSlots, IncomingMapNpcSlots,
            NpcWalkFrames, GroundItems, IncomingGroundItems, DoorOpen);
    KeepAll(ItemTemplates, NpcTemplates, SpellTemplates, ShopTemplates, QuestTemplates, ClassTemplates, ArrowTemplates,
            Emoticons, KeyBindings);
    // The player and the play loop.
    KeepAll(LocalSlot, Playing, AwaitingMap, InputLocked, InputLocked2, QuestPending, SelectedInvSlot,
            OnLocalPlayerGetsUp);
    KeepAll(DirUp, DirDown, DirLeft, DirRight, RunHeld, AttackHeld, KiHeld, PlayLoopFrameCosts);
    KeepAll(HideMapObjects, MapEditing, ShowAttributeLetters, client::PreviousMap, HoverTileX, HoverTileY, MouseViewX,
            MouseViewY, PicValueMode, PlayerNameLift, NpcNameLift, ChatText, MacroSpell, PaletteSheet, PaletteCol,
            PaletteRow, PaletteSelectionWidth, PaletteSelectionHeight);
    KeepAll(DragActive, AuctionPaging, CombatNotices, MapAnimPhase, MapAnimTick);
    KeepAll(CameraTileX, CameraTileY, CameraFineX, CameraFineY, CameraX, CameraY, LocalViewX, LocalViewY, ViewMarginX,
            ViewMarginY, ViewTiles, VisibleTiles);
    KeepAll(QuestPickMode, PathPickMode, PathPointIndex, PathNpcSlot, EditingQuests);
    // Sound.
    KeepAll(SfxVolume, MusicVolume, SoundReady, MusicReady, SoundSlots, SoundSlotIndex, CurrentMusic, MusicSong,
            MusicStream);
    // Pictures: the font, the sheet counts and every sheet.
    KeepAll(GameFont, LastTileSheet, LastSpellSheet, LastBigSpellSheet, LastFacePicture);
    KeepAll(BackBuffer, TileSheets, TileSheetLoaded, SpellSheets, BigSpellSheets, FaceSurfaces, WarpSheet,
            ProjectileSheet, BeamSheet, BigAttackSheet, PotionSheet, PaperdollBodySheet, PaperdollMeleeSheet,
            PaperdollBigAttackSheet, MapMarkerSheet, BigNpcSheet, AuraSheet, KnockoutSheet, HitSheet, ItemIconSurface,
            TargetMarkerSheet, NpcDeathSheet, NpcSheet, RankIconSheet, NpcLogoSheet, EmoticonSheet, PlayerSheet,
            MeleeSheet, PaletteSurface, OnLoadingStep, OnDirectDrawReady, OnDirectDrawDestroy);
    // The protocol's own state.
    KeepAll(AwaitingServerStatus, ServerCapacity, PlayersConnected, GameTitle, ApplicationTitle, ReceivingMap,
            EditorCopySource, UnloadMapEditorWindows, UnloadMapReport);
    // What the windows share.
    KeepAll(ShopOffers, OpenShop, OpenShopNum, InfoNoteText, QuestClockMinutes, QuestClockSeconds, FrmInvJoueurLabels,
            AuctionListing, AuctionSales, ChatLeftOffset, ChatBottomOffset, AdminOnlineList, ShowWornPicture,
            ChosenSlot);
    KeepAll(MapReportLines, CopiedMap, EditingItems, EditingNpcs, EditingShops, EditingSpells, EditingEmoticons,
            EditingArrows, EditIndex, LastEditedIndex, EditorIconCol, EditorIconRow, LayerMode, SelectedLayer,
            SelectedAttribute, PendingAttribute, PaletteFrameLeft, PaletteFrameTop, PaletteFrameVisible, ShiftHeld,
            OpenAttributeDialog, OpenAttributeDialogFromCell, PathPointPick, QuestPointPick);
}

} // namespace

void UnloadEveryWindow() {
    UnloadLoginRoadWindows();
    // Deleting one window can destroy another in this list, such as a dialog whose parent is an
    // earlier entry. QPointer turns null when its widget dies, so the loop then deletes a null
    // pointer, which does nothing; raw pointers would be deleted twice.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.emplace_back(w);
    for (QPointer<QWidget>& w : windows)
        delete w.data();
    // Objects released with deleteLater, perhaps by the destructors just run, normally wait for
    // the event loop. This destroys them now, so that none is left to die in the middle of the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whatever the globals hold at this call becomes the starting value. A second call would append a
// second set of closures, and these would win because they run last.
void RememberStartingState() {
    StartingState& s = Starting();
    s.appFolder = AppFolder();
    s.currentFolder = fs::current_path();
    KeepGameGlobals();
}

void ResetClientState() {
    StartingState& s = Starting();
    // The connection first, so that no message arrives into what is being reset.
    CloseSocket();
    // Windows go before the globals are restored, so anything their destruction writes into a kept
    // global is overwritten by the loop below.
    UnloadEveryWindow();
    for (const std::function<void()>& restore : s.restores)
        restore();

    // The real implementations, and no test's fake, hook or probe.
    InstallClientWindows();
    SetGamePanels(nullptr);
    SetViewWindows(nullptr);
    // The test fakes for dialogs, sound, secrets, web links and programs pass the same null when
    // they are destroyed. Repeating it here covers one that is still installed.
    SetDialogProvider(nullptr);
    SetSoundDevice(nullptr);
    SetSecretStore(nullptr);
    SetDownloader(nullptr);
    SetWebOpener(nullptr);
    SetProgramLauncher(nullptr);
    // A SentMessages or NestedMessages created before this point stops recording here, and its
    // destructor would still put back the hook it had replaced. Create such recorders after the
    // reset.
    SetSendHook({});
    SetPlayLoopForTests({});
    SetEnterWorldForTests({});
    SetSurfaceLossProbe({});
    RegisterAllHandlers();
    ClearReceptionFailure();

    // Files: the folders the program started in, and nothing read from another folder.
    std::error_code ec;
    // The error_code overload reports a failure without throwing, so if the folder is gone the
    // reset carries on from the current one.
    fs::current_path(s.currentFolder, ec);
    SetAppFolder(s.appFolder);
    InitTcpSettings();
    // The caches are emptied after the program folder is back and InitTcpSettings has run, so
    // nothing cached up to then reaches the test.
    ClearIniCache();
    ClearSkinCache();
    ForgetWatchedKeys();
    ReleaseAllKeys();
}

} // namespace client::test
