#include "platform/events.h"

#include <QCoreApplication>

#include <utility>

namespace client {
namespace {
YieldHook& InstalledYieldHook() {
    static YieldHook hook;
    return hook;
}
} // namespace

void DoEvents() {
    if (const YieldHook& hook = InstalledYieldHook()) hook();
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

YieldHook SetYieldHookForTests(YieldHook hook) {
    return std::exchange(InstalledYieldHook(), std::move(hook));
}

} // namespace client
