/*
 * Runs one pass over Qt's pending events, and does nothing before an application object exists.
 */
#include "platform/events.h"

#include <QCoreApplication>

namespace client {

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace client
