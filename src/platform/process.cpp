#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace client {
namespace {
TestExitGuard* g_guard = nullptr;
}

TestExitGuard::TestExitGuard() { g_guard = this; }
TestExitGuard::~TestExitGuard() {
    if (g_guard == this) g_guard = nullptr;
}

void ExitProcess(int code) {
    if (g_guard) {
        ++g_guard->exits_;
        g_guard->lastCode_ = code;
        throw ProcessExit{code};
    }
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace client
