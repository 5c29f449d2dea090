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
        if (std::chrono::steady_clock::now() > until) return done();
        DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

ConnectedServer::ConnectedServer(std::string_view address, uint16_t port) {
    if (!server.Listen(address, port)) return;
    Socket().RemoteHost = std::string(address);
    Socket().RemotePort = port;
    if (!ConnectSocket()) return;
    ok_ = PumpUntil([this] { return server.HasClient(); });
}

ConnectedServer::~ConnectedServer() {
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
        previous_.emplace_back(std::string(name), SetMessageHandler(name, std::move(record)));
    }
}

MessageRecorder::~MessageRecorder() {
    for (auto& [name, handler] : previous_)
        SetMessageHandler(name, std::move(handler));
}

} // namespace client::test
