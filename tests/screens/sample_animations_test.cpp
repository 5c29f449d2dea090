/*
 * Generates the sample animations into a temporary folder and loads each one back through the
 * control, checking that it fills its button exactly and plays without end.
 */
#include "sample_animations.h"
#include "screens/ucAniGIF.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(SampleAnimations, FourButtonsOfOpaqueCoveringTenMillisecondFramesLoopingForever) {
    test::TempAppFolder folder;
    ASSERT_TRUE(tools::WriteSampleAnimations(folder.path()));
    const QSize sizes[4] = {{295, 40}, {277, 31}, {248, 29}, {225, 27}};
    for (int i = 0; i < 4; ++i) {
        ucAniGIF control;
        control.resize(sizes[i]);
        // The control names count from 1, so size 0 belongs to ucAniGIF1.
        ASSERT_TRUE(control.ReadPropertiesFile(AniGifPropertiesPath("frmMainMenu", "ucAniGIF" + std::to_string(i + 1))));
        EXPECT_GE(control.FrameCount(), 5);
        EXPECT_LE(control.FrameCount(), 7);
        EXPECT_EQ(QSize(control.ActualWidth(), control.ActualHeight()), sizes[i]);
        EXPECT_EQ(control.size(), sizes[i]);
        // A loop count of 0 means endless.
        EXPECT_EQ(control.Loops(), 0);
        EXPECT_FALSE(control.Animation().HasMask());
        // Frames are numbered from 1.
        for (int n = 1; n <= control.FrameCount(); ++n) {
            const GifFrameInfo& f = control.Animation().Frame(n);
            EXPECT_EQ(f.DelayMs, 10);
            EXPECT_EQ(QSize(f.Width, f.Height), sizes[i]);
            // No frame has transparent pixels, and each one covers the whole button, so nothing
            // behind it shows through.
            EXPECT_EQ(f.Transparent, 0);
        }
    }
}

} // namespace
} // namespace client
