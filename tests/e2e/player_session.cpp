#include "e2e/player_session.h"

#include "client_tokens.h"
#include "core/player_table.h"
#include "app/assembly.h"
#include "core/startup.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/login_messages.h"
#include "platform/ini.h"
#include "platform/keys.h"
#include "platform/text_encoding.h"
#include "sample_animations.h"
#include "sample_folder.h"
#include "sample_world.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace client::test {
namespace {

constexpr uint16_t kLoginPort = 5236;
// The sample map is 40 by 30 cells of 34 fields; the local player starts on cell (5, 5).
constexpr size_t kMapColumns = tools::kSampleMapMaxX + 1;
constexpr size_t kCellFields = 34;
constexpr size_t kStartCell = 5 * kMapColumns + 5;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

// The sample scenario with the start cell of the sample map given `tile`'s attribute, data and text.
std::string ScenarioWith(const StartTile& tile) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::string> lines = Split(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), '\n');
    for (std::string& line : lines) {
        if (line.rfind("@define map1 => ", 0) != 0) continue;
        std::vector<std::string> messages = Split(line, '$');
        for (std::string& message : messages) {
            if (message.rfind("maptiles|", 0) != 0) continue;
            std::vector<std::string> fields = Split(message, '|');
            const size_t base = 1 + kStartCell * kCellFields;
            fields.at(base + 9) = std::to_string(tile.attribute);
            fields.at(base + 10) = std::to_string(tile.data1);
            fields.at(base + 13) = tile.string1;
            message = Join(fields, '|');
        }
        line = Join(messages, '$');
    }
    return Join(lines, '\n');
}

QWidget* GameView() {
    QWidget* main = LoadedWindow("frmQuorin");
    return main ? main->findChild<QWidget*>("picScreen") : nullptr;
}

} // namespace

QWidget* Shown(std::string_view window) {
    QWidget* w = LoadedWindow(window);
    return w && w->isVisible() ? w : nullptr;
}

std::string ItemScript(int number, std::string_view name, int picture, int type) {
    std::string out = "updateitem|" + std::to_string(number) + "|" + std::string(name) + "|" +
                      std::to_string(picture) + "|" + std::to_string(type) + "|";
    for (int field = 5; field <= 33; ++field)
        out += (field == 21 || field == 25 || field == 31) ? "|" : "0|";
    return out + "$";
}

std::string InventoryScript(int slot, int item, int amount) {
    std::string out = "playerinv|1|";
    for (int i = 1; i <= 24; ++i)
        out += i == slot ? std::to_string(item) + "|" + std::to_string(amount) + "|0|" : "0|0|0|";
    return out + "$";
}

PlayerSession::PlayerSession(std::string address, StartTile tile, const std::vector<Rule>& rules)
    : address_(std::move(address)) {
    if (!tools::WriteSampleFolder(folder.path()) || !tools::WriteSampleAnimations(folder.path()) ||
        !tools::WriteLoginSample(folder.path()))
        failure = "the sample folder could not be written";
    folder.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=" + address_ + "\r\nPORT=5236\r\n");
    ClearIniCache();
    ClearSkinCache();
    ForgetWatchedKeys();
    ReleaseAllKeys();
    for (const Rule& rule : rules)
        server.AddRule(rule.trigger, rule.script);
    std::string error;
    if (!server.LoadScenario(ScenarioWith(tile), &error)) failure = "scenario: " + error;
    if (!server.Listen(address_, kLoginPort)) failure = "the server cannot listen on " + address_;
}

PlayerSession::~PlayerSession() {
    SetPlayLoopForTests({});
    // The client's own end: sound, sheets and socket closed; the end of the process is caught.
    try {
        ShutdownClient();
    } catch (const ProcessExit&) {
    }
    UnloadLoginRoadWindows();
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.emplace_back(w);
    for (QPointer<QWidget>& w : windows)
        delete w.data();
    ClearReceptionFailure();
    Playing = false;
    AwaitingMap = false;
    LocalSlot = 0;
    ServerCapacity = PlayersConnected = 0;
    ReleaseAllKeys();
    ClearIniCache();
}

bool PlayerSession::Play(const std::function<void(PlayerSession&)>& play) {
    if (!failure.empty()) return false;
    bool inWorld = false, done = false;
    SetPlayLoopForTests([&] {
        clock_.emplace(GetTickCount());
        clock_->SetCoarse(true);
        BeginPlayLoop(run_);
        inWorld = true;
        // The map is on screen once it was asked for and its transfer ended.
        auto asked = [this] {
            for (const std::string& m : server.ReceivedMessages())
                if (m.rfind(std::string_view("needmap\0", 8), 0) == 0) return true;
            return false;
        };
        if (!PassUntil([&] { return asked() && !AwaitingMap && Shown("FrmPlayer"); }, 10000)) {
            failure = "the map was not shown";
        } else {
            Mark();
            play(*this);
        }
        done = true;
        Playing = false;
        clock_.reset();
    });

    AssembleClient();
    if (!PumpUntil([] { return ServerCapacity == 100; })) {
        failure = "the login screen got no server status";
        return false;
    }
    frmMainMenu& menu = MainMenuWindow();
    menu.txtName->clear();
    menu.txtPassword->clear();
    QTest::keyClicks(menu.txtName, "essai");
    QTest::keyClicks(menu.txtPassword, "essai");
    // The character choice is modal: the click on the first character comes from inside its wait.
    QTimer choose;
    QObject::connect(&choose, &QTimer::timeout, [&] {
        fraPers* choice = CharacterChoiceWindow();
        if (!choice || !choice->isVisible()) return;
        choose.stop();
        Click(choice->Use[0]);
    });
    choose.start(10);
    Click(menu.picConnect);
    if (!PumpUntil([&] { return done; }, 30000)) {
        if (failure.empty()) failure = inWorld ? "the game did not end" : "the game was not entered";
        return false;
    }
    return failure.empty();
}

bool PlayerSession::PassUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return done();
        RunPlayPass(run_);
    }
    return true;
}

void PlayerSession::PassFor(int ms) {
    PassUntil([] { return false; }, ms);
}

void PlayerSession::Mark() {
    mark_ = server.ReceivedBytes().size();
    soundMark_ = sound.effects.size();
}

std::vector<std::string> PlayerSession::SoundsSinceMark() const {
    const std::vector<std::string> all = sound.EffectNames();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(soundMark_, all.size())), all.end());
}

std::string PlayerSession::SentSinceMark() const {
    const std::string bytes = server.ReceivedBytes().substr(mark_);
    std::string out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\xED', start);
        if (end == std::string::npos) end = bytes.size() - 1;
        const std::string_view message(bytes.data() + start, end - start + 1);
        if (message.rfind(std::string_view("sync\0", 5), 0) != 0) out += message;
        start = end + 1;
    }
    return EncodeNotation(out);
}

void PlayerSession::ServerSends(std::string_view script) {
    server.Send(script);
    PassUntil([this] { return server.Idle(); });
    // The last message arrived with the write; a few passes handle it.
    PassFor(100);
}

void PlayerSession::Press(int qtKey, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(GameView(), static_cast<Qt::Key>(qtKey), modifiers);
}

void PlayerSession::Release(int qtKey, Qt::KeyboardModifiers modifiers) {
    QTest::keyRelease(GameView(), static_cast<Qt::Key>(qtKey), modifiers);
}

void PlayerSession::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace client::test
