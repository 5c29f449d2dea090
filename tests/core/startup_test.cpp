/*
 * Runs the client's whole start against a generated sample folder and checks what it leaves
 * behind: files, global settings, loaded windows and message boxes. RunMain turns an exit into a
 * return value, so a test can tell a start that ended the client from one that came through.
 * Windows, volumes and the instance lock live outside the fixture and survive a call to Main.
 * Tests that start the client repeatedly therefore release the lock in between, and the fixture's
 * destructor unloads the windows.
 */
#include "core/client_state.h"
#include "panels/frmQuorin.h"
#include "core/graphics_counts.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/startup.h"
#include "core/login_messages.h"
#include "panels/FrmPlayer.h"
#include "panels/listjoueur.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "sample_folder.h"
#include "panels/FraInfo.h"
#include "panels/FrmOptions.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace client {
namespace {
namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempAppFolder;

// The helper objects are declared last but are built before the constructor body, which already
// writes into the folder. They are destroyed after the destructor body, so the windows are
// unloaded while folder, clock and dialogs still exist.
class Startup : public ::testing::Test {
protected:
    Startup() {
        EXPECT_TRUE(tools::WriteSampleFolder(dir.path()));
        // The login screen tries its server once: an address of this test's own where nothing
        // listens, and a clock that lets the connection wait pass at once.
        dir.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=127.0.12.1\r\nPORT=9\r\n");
        // -1 marks a volume that was never read: even a negative or unreadable setting comes out
        // as 0 or more, as the volume test shows.
        SfxVolume = MusicVolume = -1;
        AwaitingServerStatus = false;
        AwaitingMap = false;
    }
    // Runs after failed tests too, so a window or lock left by one test cannot change the next.
    // Some tests load only part of these windows, or none.
    ~Startup() override {
        UnloadMainGameWindow();
        UnloadOptionsWindow();
        UnloadPlayerHudWindow();
        UnloadCharacterSheetWindow();
        UnloadPlayerListWindow();
        ReleaseInstanceLock();
    }

    // Works for a file as well as a folder with its contents, and a path that does not exist is no
    // error.
    void Remove(const char* relative) { fs::remove_all(dir.path() / relative); }

    // Runs Main; the exit code when it ended the client, -1 when it returned.
    int RunMain() {
        // Only ProcessExit is caught; any other exception leaves this function and fails the test.
        try {
            Main();
        } catch (const ProcessExit& exit) {
            return exit.code;
        }
        return -1;
    }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename());
        // Directory iteration has no defined order. The sort compares bytes, so capitals come
        // before small letters: "Themes" stands ahead of "maps".
        std::sort(names.begin(), names.end());
        return names;
    }

    TempAppFolder dir;
    FakeClock clock;
    ScriptedDialogs dialogs;
    TestExitGuard exitGuard;
};

TEST_F(Startup, SecondInstanceIsRefusedBeforeAnyFileIsRead) {
    // The start creates a missing Maps folder, so its absence at the end shows that the refusal
    // came before that step.
    Remove("Maps");
    // Another process's lock: an open file description of its own, as a second process has.
    int other = ::open((dir.path() / "Client.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    // LOCK_NB makes a lock that is already held an immediate failure instead of a wait that would
    // hang the test.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    // The refusal ends the client with code 0, like an ordinary exit; only the message box tells
    // them apart.
    EXPECT_EQ(RunMain(), 0);
    ::close(other);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The accented letters are single bytes, not UTF-8. The literal is split after \xE9 because
    // the "c" that follows is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(
        dialogs.shown[0].text,
        "Une autre instance du Client est d\xE9j\xE0 en cours d'ex\xE9"
        "cution. Le jeu n'autorise qu'un seul "
        "Client par PC. (Il se peut aussi que le processus Client.exe ne se soit pas correcement ferm\xE9.");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_EQ(SfxVolume, -1); // Account.ini was never read
    EXPECT_FALSE(fs::exists(dir.path() / "Maps"));
    EXPECT_EQ(LoadedMainGameWindow(), nullptr);
}

TEST_F(Startup, LockOfACrashedInstanceDoesNotRefuseTheNextStart) {
    int crashed = ::open((dir.path() / "Client.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(crashed, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(IsPreviousInstance());
    ::close(crashed); // the kernel drops the lock of a process that dies
    // The check also takes the lock when it is free. The next call must still answer false, so a
    // lock held by this process does not count as another instance.
    EXPECT_FALSE(IsPreviousInstance());
    EXPECT_FALSE(IsPreviousInstance()); // this process now holds it
}

TEST_F(Startup, FirstStartWritesExactlyTheDefaultsAndShowsTheLoginScreen) {
    Remove("Config/Account.ini");
    Remove("Config/Client.ini");

    EXPECT_EQ(RunMain(), -1);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(dir.Read("Config/Client.ini"), "[INFO]\r\nAccount=\r\nPassword=\r\n");
    // The defaults come first and alone in [CONFIG]; the login screen adds its own [INFO] key later.
    std::string account = dir.Read("Config/Account.ini");
    // If there is no [INFO] section, find returns npos and substr takes the whole text, so the
    // comparison holds either way.
    EXPECT_EQ(account.substr(0, account.find("[INFO]")), "[CONFIG]\r\nMusic=1\r\nSound=1\r\nLowEffect=0\r\n");
    // The defaults contain no volume keys; 0 is what a missing volume reads as, and it also shows
    // that the -1 from the constructor was replaced.
    EXPECT_EQ(SfxVolume, 0);
    EXPECT_EQ(MusicVolume, 0);
    FrmOptions& options = OptionsWindow();
    EXPECT_TRUE(options.chkmusic->isChecked());
    EXPECT_TRUE(options.chksound->isChecked());
    EXPECT_FALSE(options.chkLowEffect->isChecked());

    // Default options, matching the sample folder the fixture wrote. The files are numbered from
    // 0, so the last number is one less than the count.
    tools::SampleFolderOptions sample;
    EXPECT_EQ(LastTileSheet, sample.tileSheets - 1);
    EXPECT_EQ(LastSpellSheet, sample.spellSheets - 1);
    EXPECT_EQ(LastBigSpellSheet, sample.bigSpellSheets - 1);
    EXPECT_EQ(LastFacePicture, sample.faces - 1);
    // The constructor cleared this flag, so it was set during the start.
    EXPECT_TRUE(AwaitingServerStatus);

    // The main game window is loaded hidden, and its load made the HUD bars red and loaded the
    // sheet and the player list hidden.
    frmQuorin* main = LoadedMainGameWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_GT(main->TwipsPerPixelX, 0);
    EXPECT_EQ(FrmPlayer::BarColour(PlayerHudWindow().svie), QColor(208, 11, 0));
    EXPECT_EQ(FrmPlayer::BarColour(PlayerHudWindow().smana), QColor(208, 11, 0));
    // Both pointers are dereferenced just below, so a missing window has to stop the test here.
    ASSERT_NE(LoadedCharacterSheetWindow(), nullptr);
    ASSERT_NE(LoadedPlayerListWindow(), nullptr);
    EXPECT_FALSE(LoadedCharacterSheetWindow()->isVisible());
    EXPECT_FALSE(LoadedPlayerListWindow()->isVisible());
}

// The text is read as far as it forms a number ("12abc" gives 12, "abc" gives 0), then rounded
// (99.5 gives 100) and held between 0 and 200: "-5" ends at 0 and "1e30" at 200. 150 passes
// unchanged, so 100 is not the upper limit.
TEST_F(Startup, VolumesAreReadLeniently) {
    struct Case {
        const char* text;
        int want;
    } cases[] = {{"150", 150}, {"", 0}, {"abc", 0}, {"12abc", 12}, {"99.5", 100}, {"-5", 0}, {"1e30", 200}};
    for (const Case& c : cases) {
        std::string ini = std::string("[CONFIG]\r\nMusic=1\r\nSound=1\r\nLowEffect=0\r\nvolsound=") + c.text +
                          "\r\nvolmusic=" + c.text + "\r\n";
        dir.Write("Config/Account.ini", ini);
        // Main runs several times in one process here, so the lock is given back to let each run
        // begin as a new start would.
        ReleaseInstanceLock();
        EXPECT_EQ(RunMain(), -1) << c.text;
        EXPECT_EQ(SfxVolume, c.want) << c.text;
        EXPECT_EQ(MusicVolume, c.want) << c.text;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// A number other than 0 ticks its box, so 2 and 7 count as on. Each key falls back by itself: in
// the last case Music=0 is respected, while the missing Sound becomes on and "yes" for LowEffect
// becomes off.
TEST_F(Startup, OptionBoxesOfAnExistingAccountFileNeverStopTheStart) {
    struct Case {
        const char* lines;
        bool music, sound, lowEffect;
    } cases[] = {
        {"Music=0\r\nSound=0\r\nLowEffect=1\r\n", false, false, true},
        {"Music=2\r\nSound=7\r\nLowEffect=0\r\n", true, true, false},
        // Missing and non-numeric values take the first-start defaults.
        {"volsound=10\r\n", true, true, false},
        {"Music=oui\r\nSound=\r\nLowEffect=x\r\n", true, true, false},
        {"Music=0\r\nLowEffect=yes\r\n", false, true, false},
    };
    for (const Case& c : cases) {
        dir.Write("Config/Account.ini", std::string("[CONFIG]\r\n") + c.lines);
        ReleaseInstanceLock();
        EXPECT_EQ(RunMain(), -1) << c.lines;
        FrmOptions& options = OptionsWindow();
        EXPECT_EQ(options.chkmusic->isChecked(), c.music) << c.lines;
        EXPECT_EQ(options.chksound->isChecked(), c.sound) << c.lines;
        EXPECT_EQ(options.chkLowEffect->isChecked(), c.lowEffect) << c.lines;
        // The window would otherwise stay loaded with this case's boxes; the next start has to
        // build it again from the new file.
        UnloadOptionsWindow();
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Startup, MissingFirstFileOfAFamilyEndsTheClientWithItsMessage) {
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"Game Data/O/Sp0.yrk", "Erreur : Spells introuvable !"},
        {"Game Data/N/bs0.yrk", "Erreur : BigSpells introuvable !"},
        {"Game Data/J/0.png", "Erreur : Faces introuvable !"},
    };
    for (const Case& c : cases) {
        // A complete folder for each case, so that exactly one file is missing and the message can
        // only come from that family.
        TempAppFolder folder;
        ASSERT_TRUE(tools::WriteSampleFolder(folder.path()));
        fs::remove(folder.path() / c.file);
        // The dialogs belong to the fixture and collect across cases; without this the second case
        // would find two messages.
        dialogs.shown.clear();
        ReleaseInstanceLock();

        // Any exit passes: the test requires that the client ended, not a particular code.
        EXPECT_NE(RunMain(), -1) << c.file;
        ASSERT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message});
        // Neither window may be loaded, so the picture files have to be checked before the windows
        // are built.
        EXPECT_EQ(LoadedMainGameWindow(), nullptr);
        EXPECT_EQ(LoadedOptionsWindow(), nullptr);
    }
}

TEST_F(Startup, FoldersInAnotherLetterCaseAreNotCreatedAgain) {
    fs::rename(dir.path() / "Maps", dir.path() / "maps");
    fs::rename(dir.path() / "Music", dir.path() / "MUSIC");
    fs::remove_all(dir.path() / "SFX");
    fs::create_directory(dir.path() / "sfx");
    EXPECT_EQ(RunMain(), -1);
    // On a file system that tells letter case apart, a second "Maps" beside "maps" would appear in
    // this list. Client.lock is there because the start took the lock.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Client.lock", "Config", "Forms", "Game Data", "MUSIC",
                                                       "Themes", "maps", "sfx"}));

    // With no spelling of the folder left, the start creates it again, this time under its own
    // spelling.
    Remove("maps");
    ReleaseInstanceLock();
    EXPECT_EQ(RunMain(), -1);
    EXPECT_TRUE(fs::is_directory(dir.path() / "Maps"));
}

TEST_F(Startup, AnErrorShowsTheLoadingErrorBoxAndEndsTheClient) {
    Remove("Maps");
    // A plain file holds the name, so the folder can be neither found nor created, which raises
    // error 75.
    dir.Write("Maps", "a file where the folder should be");
    EXPECT_EQ(RunMain(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Erreur de chargement du jeu.(Num\xE9ros de l'erreur : 75 Description : "
                                     "Erreur d'acc\xE8s au chemin/fichier Source : Client).");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");

    // Built directly from an error with another source, to show that number, description and
    // source are all taken from the error: "zprotec" appears where the box above had "Client".
    EXPECT_EQ(
        StartupErrorText(ClientError(9, "L'indice", "zprotec")),
        "Erreur de chargement du jeu.(Num\xE9ros de l'erreur : 9 Description : L'indice Source : zprotec).");
}

TEST_F(Startup, ClosingTheMainWindowEndsTheClientUnlessAMapIsAwaited) {
    frmQuorin& main = MainGameWindow();
    main.setWindowTitle("Jeu");

    AwaitingMap = true;
    // True means the closing is refused: nothing exits and the title stays as it was.
    EXPECT_TRUE(main.Form_Unload());
    EXPECT_EQ(exitGuard.exits(), 0);
    EXPECT_EQ(main.windowTitle(), "Jeu");

    AwaitingMap = false;
    // The exit arrives as an exception, so the test goes on and can see that the title was cleared
    // before the client ended.
    EXPECT_THROW(main.Form_Unload(), ProcessExit);
    EXPECT_EQ(exitGuard.lastCode(), 0);
    EXPECT_EQ(main.windowTitle(), "");

    EXPECT_THROW(main.menu_quit_Click(), ProcessExit);
    // One exit from the window and one from the menu; the refused closing added none.
    EXPECT_EQ(exitGuard.exits(), 2);
}

} // namespace
} // namespace client
