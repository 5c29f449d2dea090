// A kill of the client while it writes a file leaves that file as it was before the write or as
// the write made it, never cut short or half old and half new, and the next start of the client
// goes as usual (the instance lock is free, no box).
//
// For each file the client writes, a child process (a fork of this test, with the client's code
// and a sample program folder) writes it again and again through the client's own routine, each
// time with new content (generation 1, 2, ...), and reports each write done on a pipe. The test
// kills it with SIGKILL at a chosen moment of a write (as the file beside is created, written,
// closed, or as it replaces the old one, seen through inotify) or after a random time, then
// compares the file byte for byte with what the last reported write, or the one in flight,
// makes. The next child continues from the generation the file holds.
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/map_transfer.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "editors/map_editing.h"
#include "net/connection.h"
#include "panels/Spellmenu.h"
#include "platform/dialogs.h"
#include "platform/download.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/screenshot.h"
#include "platform/single_instance.h"
#include "app/assembly.h"
#include "sample_folder.h"
#include "screens/frmMainMenu.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace client {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlayer = "Yann"; // the local player, whose macro file is Config/Yann.ini

// A download that writes its body in small pieces, so that a kill often lands in the middle.
class PiecewiseDownloader final : public Downloader {
public:
    std::vector<uint8_t> body;
    DownloadResult Fetch(std::string_view, const fs::path& target, int64_t) override {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        for (size_t at = 0; at < body.size(); at += 512) {
            out.write(reinterpret_cast<const char*>(body.data() + at),
                      static_cast<std::streamsize>(std::min<size_t>(512, body.size() - at)));
            out.flush();
        }
        return {static_cast<bool>(out), 200, static_cast<int64_t>(body.size())};
    }
};

// The local player on map 1 with a map whose every cell and header say `generation`.
void SetWorld(int generation) {
    RestoreDefaultLimits();
    SizeLimitTables();
    LocalSlot = 1;
    StorePlayerName(1, kPlayer);
    StorePlayerMap(1, 1);
    WorldMap& map = WorldMaps[1];
    map.Name = "Carte " + std::to_string(generation);
    map.Revision = generation;
    for (int x = 0; x <= MaxMapX; ++x)
        for (int y = 0; y <= MaxMapY; ++y) map.Cells(x, y).Ground = generation + x + y;
}

QImage Picture(int generation) {
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(generation * 37 % 360, 200, 200));
    return picture;
}

// One file the client writes, and the client's routine that writes generation `g` of it.
struct WrittenFile {
    const char* what;
    const char* file; // relative to the program folder; for screenshots, the first one
    std::function<void(int g)> write;
};

std::vector<WrittenFile> Files() {
    return {
        {"an option of Account.ini", "Config/Account.ini",
         [](int g) { PutIniValue("CONFIG", "volsound", std::to_string(g % 201), "Config/Account.ini"); }},
        {"the account and password of Client.ini", "Config/Client.ini",
         [](int g) {
             const std::string account = "joueur" + std::to_string(g), password = "motdepasse" + std::to_string(g);
             const IniWrite writes[] = {{"INFO", "Account", account}, {"INFO", "Password", password}};
             PutIniValues(writes, "Config/Client.ini");
         }},
        {"the macro file", "Config/Yann.ini",
         [](int g) {
             SetWorld(0);
             for (int n = 1; n <= 6; ++n) MacroSpell[n] = g * 10 + n;
             Macro();
         }},
        {"the map cache from a transfer", "Maps/map1.ztc",
         [](int g) {
             SetWorld(g);
             WriteMapCache(1);
         }},
        {"the map cache from a mapdown", "Maps/map1.ztc",
         [](int g) {
             SetWorld(g);
             PiecewiseDownloader downloader;
             downloader.body = EncodeMapRecord(WorldMaps[1]);
             SetDownloader(&downloader);
             DownloadMapFile(1, "http://127.0.0.1/maps/map1.ztc");
             SetDownloader(nullptr);
         }},
        {"the map editor's backup", "Maps/map1BACKUP.ztc",
         [](int g) {
             SetWorld(g);
             WriteMapBackup();
         }},
        {"the screenshots", "Screenshot0.bmp", [](int g) { SaveScreenshot(Picture(g)); }},
    };
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool IsScreenshots(const WrittenFile& f) { return std::string_view(f.file) == "Screenshot0.bmp"; }

// What generation `g` of each file holds, written by the same routine over the sample folder's own
// file (g = 0: the sample's file, or none), in a folder of its own.
class ExpectedContents {
public:
    ExpectedContents() {
        const fs::path previous = AppFolder();
        tools::WriteSampleFolder(scratch_.path());
        fs::create_directories(scratch_.path() / "Maps");
        sample_ = scratch_.path().string() + ".sample";
        fs::copy(scratch_.path(), sample_, fs::copy_options::recursive);
        SetAppFolder(previous);
    }
    ~ExpectedContents() {
        std::error_code ec;
        fs::remove_all(sample_, ec);
    }
    // Puts the sample's own file of `f` (or none) in `folder`.
    void Reset(const WrittenFile& f, const fs::path& folder) const {
        std::error_code ec;
        fs::remove(folder / f.file, ec);
        if (fs::exists(sample_ / f.file)) fs::copy_file(sample_ / f.file, folder / f.file);
    }
    const std::optional<std::string>& Of(const WrittenFile& f, int g) {
        const auto key = std::make_pair(std::string(f.what), g);
        if (auto it = known_.find(key); it != known_.end()) return it->second;
        const fs::path previous = AppFolder();
        SetAppFolder(scratch_.path());
        const fs::path target = scratch_.path() / f.file;
        Reset(f, scratch_.path());
        ClearIniCache();
        if (g > 0) f.write(g);
        ClearIniCache();
        SetAppFolder(previous);
        return known_[key] = ReadFile(target);
    }

private:
    test::TempAppFolder scratch_;
    fs::path sample_;
    std::map<std::pair<std::string, int>, std::optional<std::string>> known_;
};

enum class Moment { Created, Written, Closed, Replaced, Random };
const char* NameOf(Moment m) {
    switch (m) {
    case Moment::Created: return "as the file beside is created";
    case Moment::Written: return "while the file beside is written";
    case Moment::Closed: return "once the file beside is closed";
    case Moment::Replaced: return "as the file replaces the old one";
    case Moment::Random: return "at a random time";
    }
    return "";
}

// Watches the program folder and Maps/ for the events of one moment.
class Watch {
public:
    explicit Watch(const fs::path& folder) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const fs::path& p : {folder, folder / "Maps", folder / "Config"})
            inotify_add_watch(fd_, p.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~Watch() { ::close(fd_); }
    // Waits (at most `ms`) until `count` events of moment `m` came; false when they did not.
    bool WaitFor(Moment m, int count, int ms) {
        const uint32_t mask = m == Moment::Created ? IN_CREATE
                              : m == Moment::Written ? IN_MODIFY
                              : m == Moment::Closed ? IN_CLOSE_WRITE
                                                    : IN_MOVED_TO;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0) continue;
            alignas(inotify_event) char buffer[8192];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                const std::string name = e->len ? e->name : "";
                if ((e->mask & mask) && name != "Client.lock" && --count <= 0) return true;
            }
        }
        return false;
    }

private:
    int fd_ = -1;
};

// A child that writes `f` from generation `first` on, reporting each write done on the pipe;
// killed at moment `m`. Returns the last generation it reported (first - 1 when none).
int WriteUntilKilled(const WrittenFile& f, int first, Moment m, std::mt19937& random, const fs::path& folder) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return first - 1;
    Watch watch(folder);
    ReleaseInstanceLock();
    const pid_t child = fork();
    if (child == 0) {
        ::close(fds[0]);
        if (IsPreviousInstance()) _exit(3); // the lock must be free for the client to start
        for (int g = first;; ++g) {
            f.write(g);
            if (write(fds[1], &g, sizeof g) != sizeof g) _exit(4);
        }
    }
    ::close(fds[1]);
    if (m == Moment::Random)
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    else
        watch.WaitFor(m, 1 + static_cast<int>(random() % 4), 2000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int last = first - 1, g = 0;
    while (read(fds[0], &g, sizeof g) == sizeof g) last = g;
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    return last;
}

// The generation the file holds when it is that of `done` (the last write reported) or `done + 1`
// (the write in flight), else nullopt.
std::optional<int> HeldGeneration(ExpectedContents& expected, const WrittenFile& f, const fs::path& path,
                                  int done) {
    const std::optional<std::string> now = ReadFile(path);
    for (int g : {done, done + 1})
        if (g >= 0 && expected.Of(f, g) == now) return g;
    return std::nullopt;
}

TEST(FilesSurviveKill, EveryFileIsItsOldOrItsNewContentAndTheNextStartGoesAsUsual) {
    ExpectedContents expected;
    test::TempAppFolder folder;
    ASSERT_TRUE(tools::WriteSampleFolder(folder.path()));
    fs::create_directories(folder.path() / "Maps");
    std::mt19937 random(22);
    const Moment moments[] = {Moment::Created, Moment::Written, Moment::Closed, Moment::Replaced};
    int kills = 0;

    for (const WrittenFile& f : Files()) {
        expected.Reset(f, folder.path()); // two of them write the same file
        int held = 0; // the generation the file holds (screenshots: how many there are)
        for (int round = 0; round < 32; ++round) {
            const Moment m = round < 16 ? moments[round % 4] : Moment::Random;
            SCOPED_TRACE(std::string(f.what) + ", killed " + NameOf(m) + ", round " + std::to_string(round));
            const int done = WriteUntilKilled(f, held + 1, m, random, folder.path());
            ++kills;
            ClearIniCache();
            EXPECT_FALSE(IsPreviousInstance()) << "the killed client's instance lock is still held";
            ReleaseInstanceLock();
            if (IsScreenshots(f)) {
                // Each write adds the next screenshot: all of them whole, none missing before the last.
                auto name = [&](int i) { return folder.path() / ("Screenshot" + std::to_string(i) + ".bmp"); };
                int count = 0;
                while (fs::exists(name(count))) ++count;
                ASSERT_GE(count, done) << "a reported screenshot is missing";
                ASSERT_LE(count, done + 1);
                for (int i = held; i < count; ++i)
                    ASSERT_EQ(ReadFile(name(i)), expected.Of(f, i + 1)) << name(i) << " is not whole";
                held = count;
            } else {
                const std::optional<int> g = HeldGeneration(expected, f, folder.path() / f.file, done);
                ASSERT_TRUE(g.has_value()) << f.file << " is neither generation " << done << " nor " << done + 1;
                held = *g;
            }
        }
        EXPECT_GT(held, 0) << "no write of " << f.what << " ever went through";
    }
    EXPECT_GE(kills, 200);

    // The next start: the login screen, no box.
    test::ScriptedDialogs dialogs;
    SetSendHook([](std::string_view) {});
    AssembleClient();
    EXPECT_TRUE(MainMenuWindow().isVisible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
    SetSendHook({});
}

} // namespace
} // namespace client
