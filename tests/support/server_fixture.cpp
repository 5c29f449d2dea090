/*
 * Lets a test wait for network traffic by running the event loop; the waits here all go through
 * PumpUntil. A ConnectedServer first finds an address to listen on, then points the client's
 * socket at it, connects, and waits until the server has the client. A MessageRecorder swaps
 * message handlers and puts the old ones back.
 */
#include "support/server_fixture.h"

#include "net/connection.h"
#include "platform/events.h"
#include "platform/tcp_client.h"

#include <chrono>
#include <thread>

namespace client::test {

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        // The condition is asked once more after the deadline, as it may have come true since the
        // last check.
        if (std::chrono::steady_clock::now() > until) return done();
        DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

std::string ListenOnFreeAddress(const std::function<bool(const std::string& address)>& listen,
                                std::string_view preferred) {
    if (listen(std::string(preferred))) return std::string(preferred);
    // "127.a.y.z": the same y.z under another second number.
    const size_t first = preferred.find('.'), second = preferred.find('.', first + 1);
    if (preferred.substr(0, first) != "127" || second == std::string_view::npos) return {};
    const std::string rest(preferred.substr(second));
    for (int a = 1; a < 256; ++a) {
        const std::string address = "127." + std::to_string(a) + rest;
        if (address != preferred && listen(address)) return address;
    }
    return {};
}

// The member server is declared before address_, so it is already built when this initialiser
// makes it listen.
ConnectedServer::ConnectedServer(std::string_view address, uint16_t port)
    : address_(ListenOnFreeAddress(server, address, port)) {
    if (address_.empty()) return;
    Socket().RemoteHost = address_;
    Socket().RemotePort = port;
    if (!ConnectSocket()) return;
    ok_ = PumpUntil([this] { return server.HasClient(); });
}

ConnectedServer::~ConnectedServer() {
    // Runs before the members are destroyed, so the client's socket is closed while server still
    // exists.
    CloseSocket();
}

void ConnectedServer::SendAndWait(std::string_view script, int timeoutMs) {
    server.Send(script);
    PumpUntil([this] { return server.Idle(); }, timeoutMs);
}

MessageRecorder::MessageRecorder(std::initializer_list<std::string_view> names, MessageHandler also) {
    for (std::string_view name : names) {
        MessageHandler record = [this, also](const Message& m) {
            std::string text;
            for (size_t i = 0; i < m.PartCount(); ++i) {
                if (i) text += '|';
                text += EncodeNotation(m.Text(i));
            }
            seen.push_back(text);
            if (also) also(m);
        };
        // SetMessageHandler hands back the handler it replaces. List each name once: a second
        // entry would save this recorder's own handler, and the destructor restores in list order.
        previous_.emplace_back(std::string(name), SetMessageHandler(name, std::move(record)));
    }
}

MessageRecorder::~MessageRecorder() {
    for (auto& [name, handler] : previous_)
        SetMessageHandler(name, std::move(handler));
}

} // namespace client::test
