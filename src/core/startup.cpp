#include "core/startup.h"

#include "platform/process.h"

namespace client {

void Main() {}

void ShutdownClient() { ExitProcess(0); }

} // namespace client
