// Captures what the client sends, without a socket: every message handed to SendToServer while a
// SentMessages lives is kept, byte for byte, and the previous send hook comes back when it ends.
#pragma once

#include "net/connection.h"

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

private:
    SendHook previous_;
};

} // namespace client::test
