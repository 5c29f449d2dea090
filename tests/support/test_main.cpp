// Entry of every test program: the client's application object (with its last-resort trap) on the
// offscreen platform, the real windows installed as the program installs them (tests put fakes in
// their place where they need one), then GoogleTest. Before each test the client is put back in
// that starting state (support/client_reset.h), so every test passes alone and in any order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/assembly.h"
#include "support/client_reset.h"
#include "platform/client_application.h"
#include "platform/process.h"

#include <cstdlib>

namespace {

class ResetBeforeEachTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { client::test::ResetClientState(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    client::ClientApplication app(argc, argv);
    client::FailUnexpectedExits();
    client::InstallClientWindows();
    ::testing::InitGoogleMock(&argc, argv);
    client::test::RememberStartingState();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
