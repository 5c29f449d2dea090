/*
 * Checks two helpers of the login screen without a server: the text form of an adapter address,
 * which is empty unless there are exactly six bytes, and the background animation, stepped by
 * hand.
 */
#include "screens/background_animation.h"
#include "core/login_windows.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace client {
namespace {

TEST(AdapterAddress, SixBytesBecomeUpperCasePairs) {
    EXPECT_EQ(MakeMacAddress({0x00, 0x1a, 0x2B, 0x0c, 0xff, 0x09}, "-"), "00-1A-2B-0C-FF-09");
    EXPECT_EQ(MakeMacAddress({1, 2, 3, 4, 5, 6}, ""), "010203040506");
    EXPECT_EQ(MakeMacAddress({1, 2, 3, 4, 5}, "-"), "");
    EXPECT_EQ(MakeMacAddress({}, "-"), "");
}

TEST(BackgroundAnimation, CyclesThroughFourPicturesOneTimerAtATime) {
    QWidget window;
    // Five names go in, but the index wraps from 3 to 0, and the fifth timer stays idle.
    BackgroundAnimation animation(&window, {"a", "b", "c", "d", "e"});
    animation.Start();
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        animation.Step();
        shown.push_back(animation.ShownPicture());
        int running = 0;
        for (QTimer* t : animation.Timerannime)
            running += t->isActive();
        EXPECT_EQ(running, 1);
        EXPECT_FALSE(animation.Timerannime[4]->isActive());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

} // namespace
} // namespace client
