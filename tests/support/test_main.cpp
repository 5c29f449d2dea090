// Entry of every test program: the client's application object (with its last-resort trap) on the
// offscreen platform, the real windows installed as the program installs them (tests put fakes in
// their place where they need one), then GoogleTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/assembly.h"
#include "platform/client_application.h"
#include "platform/process.h"

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    client::ClientApplication app(argc, argv);
    client::FailUnexpectedExits();
    client::InstallClientWindows();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
