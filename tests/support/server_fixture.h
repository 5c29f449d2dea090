// Test side of the scripted server: waiting helpers that run the event loop, and a fixture that
// starts a server on a test's own loopback address and connects the client's socket to it.
#pragma once

#include "scripted_server.h"

#include "net/dispatch.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace client::test {

using tools::DecodeNotation;
using tools::EncodeNotation;
using tools::ScriptedServer;

// Runs events until `done` holds or `timeoutMs` passed; the result of `done`. The limit is only
// there to end a test that hangs: a loaded machine may need seconds.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000);
// Runs events for `ms` milliseconds.
void PumpFor(int ms);

// Loopback addresses belong to the whole machine, and the same test may run at the same moment in
// another test program or another build. A test server listens on `preferred`:`port` or, when that
// address is taken, on the first free one of 127.1.y.z, 127.2.y.z, ... (y.z those of `preferred`).
// The address listened on, or "" when none was free; a test writes it where the client reads it.
std::string ListenOnFreeAddress(const std::function<bool(const std::string& address)>& listen,
                                std::string_view preferred);
template <class Server> std::string ListenOnFreeAddress(Server& server, std::string_view preferred, uint16_t port) {
    return ListenOnFreeAddress([&](const std::string& address) { return server.Listen(address, port); }, preferred);
}

// A scripted server listening on `address`:`port` (or the free address ListenOnFreeAddress finds),
// and the client's socket connected to it. Give each test its own address and a port below 32768,
// outside the range the system hands out to outgoing connections, so tests running side by side
// never collide.
class ConnectedServer {
public:
    ConnectedServer(std::string_view address, uint16_t port);
    ~ConnectedServer();
    // True when the server listens and the client's connection was accepted.
    bool ok() const { return ok_; }
    // The address the server listens on.
    const std::string& address() const { return address_; }
    ScriptedServer server;

    // Sends a script and runs events until it has been written out.
    void SendAndWait(std::string_view script, int timeoutMs = 10000);

private:
    bool ok_ = false;
    std::string address_;
};

// Installs a handler on each of `names` that records the message in notation (fields joined by
// "|"); the previous handlers come back when it ends. `also` runs after recording, when set.
class MessageRecorder {
public:
    MessageRecorder(std::initializer_list<std::string_view> names, MessageHandler also = {});
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    std::vector<std::string> seen;

private:
    std::vector<std::pair<std::string, MessageHandler>> previous_;
};

} // namespace client::test
