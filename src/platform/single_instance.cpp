#include "platform/single_instance.h"

#include "platform/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace client {
namespace {

int g_lockFd = -1;
std::string g_lockedPath;

} // namespace

bool IsPreviousInstance() {
    const std::string path = AppPath("Client.lock").string();
    if (path.empty()) return false;
    if (g_lockFd >= 0) {
        if (path == g_lockedPath) return false; // this process holds it
        ReleaseInstanceLock();                  // the program folder changed
    }
    // Close-on-exec: a program the client starts (the updater) must not inherit the lock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    g_lockFd = fd;
    g_lockedPath = path;
    return false;
}

void ReleaseInstanceLock() {
    if (g_lockFd >= 0) ::close(g_lockFd);
    g_lockFd = -1;
    g_lockedPath.clear();
}

} // namespace client
