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

// A scripted server listening on `address`:`port`, and the client's socket connected to it. Give
// each test its own address and a port below 32768, outside the range the system hands out to
// outgoing connections, so tests running side by side never collide.
class ConnectedServer {
public:
    ConnectedServer(std::string_view address, uint16_t port);
    ~ConnectedServer();
    // True when the server listens and the client's connection was accepted.
    bool ok() const { return ok_; }
    ScriptedServer server;

    // Sends a script and runs events until it has been written out.
    void SendAndWait(std::string_view script, int timeoutMs = 10000);

private:
    bool ok_ = false;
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
