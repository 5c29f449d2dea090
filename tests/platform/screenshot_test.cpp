#include "platform/screenshot.h"
#include "support/temp_folder.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace client {
namespace {

class Painted : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(20, 200, 40)); }
};

TEST(Screenshot, SavedUnderTheFirstFreeNumberAsABitmapOfTheWindow) {
    test::TempAppFolder folder;
    folder.Write("Screenshot0.bmp", "old");
    folder.Write("Screenshot1.bmp", "old");
    // The gap at 2 is filled before going past 3; with 0 to 3 then taken, the next name is
    // Screenshot4.bmp.
    folder.Write("Screenshot3.bmp", "old");
    Painted window;
    window.resize(40, 30);
    ASSERT_TRUE(TakeScreenshot(&window));
    QImage saved((folder.path() / "Screenshot2.bmp").string().c_str());
    ASSERT_EQ(saved.size(), QSize(40, 30));
    // The last pixel shows that the painting was captured right to the corner.
    EXPECT_EQ(saved.pixel(39, 29), qRgb(20, 200, 40));
    EXPECT_EQ(folder.Read("Screenshot3.bmp"), "old");
    EXPECT_EQ(NextScreenshotName(), "Screenshot4.bmp");
}

class Filled : public QWidget {
public:
    Filled(QColor colour, QWidget* owner = nullptr, Qt::WindowFlags flags = {}) : QWidget(owner, flags), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

// The picture is the window's area as it shows on the screen: the windows it owns lie over it, with
// their shape and opacity and a window owned by an owned window over both; a window of the program
// that it does not own, a hidden owned window and the part of an owned window beyond the area are
// left out.
TEST(Screenshot, HoldsTheOwnedWindowsOverTheWindow) {
    Filled main(QColor(0, 0, 200), nullptr, Qt::FramelessWindowHint);
    main.setGeometry(100, 100, 120, 80);
    const Qt::WindowFlags tool = Qt::Tool | Qt::FramelessWindowHint;
    Filled hud(QColor(200, 0, 0), &main, tool);
    hud.setGeometry(90, 95, 40, 30); // runs past the main window's top-left corner
    Filled shaped(QColor(0, 200, 0), &main, tool);
    shaped.setGeometry(150, 110, 20, 20);
    shaped.setMask(QRegion(0, 0, 10, 20));
    Filled faded(QColor(250, 250, 250), &main, tool);
    faded.setGeometry(180, 110, 20, 20);
    faded.setWindowOpacity(0.0);
    Filled onHud(QColor(200, 200, 0), &hud, tool);
    onHud.setGeometry(110, 110, 10, 10);
    Filled hidden(QColor(50, 50, 50), &main, tool);
    hidden.setGeometry(100, 150, 20, 20);
    Filled stranger(QColor(90, 0, 90), nullptr, Qt::FramelessWindowHint);
    stranger.setGeometry(200, 150, 20, 20);
    for (QWidget* w : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&hud), static_cast<QWidget*>(&shaped),
                       static_cast<QWidget*>(&faded), static_cast<QWidget*>(&onHud), static_cast<QWidget*>(&stranger)})
        w->show();
    const QImage picture = CaptureForm(&main);
    ASSERT_EQ(picture.size(), QSize(120, 80));
    struct Point {
        int x, y;
        QRgb colour;
    } points[] = {
        {0, 0, qRgb(200, 0, 0)},     {29, 24, qRgb(200, 0, 0)},    {30, 25, qRgb(0, 0, 200)},
        {12, 12, qRgb(200, 200, 0)}, {50, 10, qRgb(0, 200, 0)},    {59, 29, qRgb(0, 200, 0)},
        {60, 10, qRgb(0, 0, 200)},   {85, 15, qRgb(0, 0, 200)},    {5, 55, qRgb(0, 0, 200)},
        {105, 55, qRgb(0, 0, 200)},
    };
    for (const Point& p : points)
        EXPECT_EQ(picture.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(Screenshot, FailedCaptureSavesNothingAndReportsNoSuccess) {
    test::TempAppFolder folder;
    QWidget empty;
    empty.resize(0, 0);
    EXPECT_TRUE(CaptureForm(nullptr).isNull());
    EXPECT_FALSE(TakeScreenshot(nullptr));
    EXPECT_FALSE(TakeScreenshot(&empty));
    EXPECT_EQ(SaveScreenshot(QImage()), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace client
