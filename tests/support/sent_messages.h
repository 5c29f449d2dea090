// Captures what the client sends, without a socket: every message handed to SendToServer while a
// SentMessages lives is kept, byte for byte, and the previous send hook comes back when it ends.
#pragma once

#include "net/connection.h"
#include "scripted_server.h"

#include <string>
#include <vector>

namespace client::test {

class SentMessages {
public:
    SentMessages() : previous_(SetSendHook([this](std::string_view m) { messages.emplace_back(m); })) {}
    ~SentMessages() { SetSendHook(std::move(previous_)); }
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;

    std::vector<std::string> messages;

    // The one message sent so far ("" when none or more than one were sent).
    std::string Only() const { return messages.size() == 1 ? messages.front() : std::string(); }
    // The messages so far in the scripted server's notation ("|" separator, "$" end mark), which
    // are then forgotten.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (const std::string& m : messages) out.push_back(tools::EncodeNotation(m));
        messages.clear();
        return out;
    }

private:
    SendHook previous_;
};

} // namespace client::test
