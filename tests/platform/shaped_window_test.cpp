// The colour key really shapes a window on an X server: a private Xvfb is started on a free display
// and a child run of this program shows a shaped window over another one and reads the screen.
#include "widgets/player_window.h"

#include "core/scrambler.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace client {
namespace {

// Marks the child run. Of the two tests below one works only with it and the other only without
// it, so the child cannot start a server and a further child of its own.
constexpr const char* kProbeVariable = "CLIENT_SHAPE_PROBE";

// Runs inside the child only (on the xcb platform of the private server).
TEST(XvfbChild, KeyPixelsShowTheWindowBelow) {
    if (!std::getenv(kProbeVariable)) GTEST_SKIP() << "runs as the child of ShapedWindow.OnARealXServer";
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    test::TempAppFolder dir;
    QImage skin(100, 60, QImage::Format_RGB32);
    skin.fill(qRgb(0, 0, 255));
    // Columns 0 to 49 get the colour key and 50 to 99 stay blue, which puts the edge of the shape
    // between x = 49 and x = 50.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 50; ++x)
            skin.setPixel(x, y, kColourKey);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(skin.save(&buffer, "PNG"));
    std::vector<uint8_t> bytes(png.begin(), png.end());
    // The skin is read from a scrambled file, so the PNG bytes are scrambled with the default key
    // before they are written.
    ScrambleBytes(bytes, kDefaultScramblerKey);
    dir.Write("Themes/D/1.yrk", std::vector<unsigned char>(bytes.begin(), bytes.end()));

    QWidget below(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // Covers the whole area of the shaped window at 40,40, so a pixel let through must show this
    // green.
    below.setGeometry(0, 0, 200, 200);
    below.setStyleSheet("background: rgb(0, 255, 0)");
    below.setAutoFillBackground(true);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));

    PlayerWindow window("FrmShaped", &below);
    window.setGeometry(40, 40, 100, 60);
    window.SetSkin("Themes/D/1.yrk");
    window.ShowOwned(&below);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImage screen;
    // Being exposed does not yet mean being drawn, so the screen is read up to 50 times with 20 ms
    // between; after that the last picture is judged as it is.
    for (int i = 0; i < 50; ++i) { // until the server has drawn both windows
        QTest::qWait(20);
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (screen.pixel(40 + 75, 40 + 30) == qRgb(0, 0, 255)) break;
    }
    EXPECT_EQ(screen.pixel(40 + 75, 40 + 30), qRgb(0, 0, 255)); // the skin
    EXPECT_EQ(screen.pixel(40 + 10, 40 + 30), qRgb(0, 255, 0)); // the key lets the window below through
    // Points are the window's origin plus a place inside it. These two lie side by side on the
    // last row, one in the last key column and one in the first blue one, so a shape off by one
    // pixel fails.
    EXPECT_EQ(screen.pixel(40 + 49, 40 + 59), qRgb(0, 255, 0));
    EXPECT_EQ(screen.pixel(40 + 50, 40 + 59), qRgb(0, 0, 255));
}

TEST(ShapedWindow, OnARealXServer) {
    if (std::getenv(kProbeVariable)) GTEST_SKIP();
    QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";

    // Xvfb picks a free display itself and writes its number to the descriptor it is given.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string program = xvfb.toStdString();
    // The "3" is the descriptor number that the forked process sets up with dup2 before it turns
    // into the server; the two must agree.
    const char* argv[] = {program.c_str(), "-displayfd", "3",   "-screen",  "0",
                          "320x240x24",    "-nolisten",  "tcp", "-noreset", nullptr};
    pid_t server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        dup2(fds[1], 3);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        execv(argv[0], const_cast<char* const*>(argv));
        // Reached only if execv failed. _exit leaves at once, without running the exit handlers or
        // flushing the buffers copied from the test program.
        _exit(127);
    }
    // The parent must give up its own writing end; otherwise a server that dies early would never
    // show as end of file, and the loop would wait for its full timeout.
    close(fds[1]);
    std::string display;
    pollfd p{fds[0], POLLIN, 0};
    // The number may arrive in pieces, so reading goes on until the newline that ends it. Each
    // wait is limited to 15 seconds, and end of file or an error also stops the loop.
    while (display.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
        char buf[16];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        display.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    // Waiting after the signal collects the ended process, so no zombie stays behind while the
    // other tests run.
    auto stopServer = [&] {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    };
    if (display.find('\n') == std::string::npos) {
        stopServer();
        GTEST_SKIP() << "Xvfb did not start";
    }
    // Turns the server's line into a display name: "7\n" becomes ":7".
    display = ":" + display.substr(0, display.find('\n'));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The changes go into a copy of the environment, so this process keeps its own display and
    // platform.
    env.insert("DISPLAY", QString::fromStdString(display));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert(kProbeVariable, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=XvfbChild.*"});
    bool finished = child.waitForFinished(120000);
    QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished) child.kill();
    // The server is stopped before the first assertion, because a failing ASSERT leaves the
    // function at once and would leave the server running.
    stopServer();
    ASSERT_TRUE(finished);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 is not enough: a run that skipped its test or matched none also ends with 0. The
    // output must therefore report one passed test and no skipped one.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}

} // namespace
} // namespace client
