/*
 * Checks that a window is captured and saved as a numbered bitmap in the application folder, and
 * that an absent or empty window or a null image leaves the folder empty.
 */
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
