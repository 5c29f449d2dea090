// Messages that arrive while a call runs events. A send lets messages in, and so does a box: a
// NestedMessages delivers scripted server bytes from inside the first send of a given message name
// (and records every send, as SentMessages does), and WhileOpen runs the same delivery from inside
// a scripted box. The bytes go through ReceiveData and the real dispatchers, exactly as bytes
// arriving on the socket during that call would.
#pragma once

#include "net/connection.h"
#include "scripted_server.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace client::test {

// A "maxinfo" in the scripted server's notation that rebuilds every table with `players` player
// slots and otherwise small limits (one map of 20 x 15 tiles).
inline std::string TableResizingMaxInfo(int players) {
    return "maxinfo|Monde|" + std::to_string(players) + "|10|10|5|5|1|20|19|14|5|99|5|$";
}

// Hands `notation` to the client as arrived bytes, dispatching it from inside the caller.
inline void DeliverNow(std::string_view notation) { ReceiveData(tools::DecodeNotation(notation)); }

class NestedMessages {
public:
    // While it lives, the first send whose name is `trigger` delivers `notation` from inside it; an
    // empty trigger delivers nothing and only records.
    NestedMessages(std::string trigger, std::string notation)
        : trigger_(std::move(trigger)), notation_(std::move(notation)),
          previous_(SetSendHook([this](std::string_view m) { OnSend(m); })) {}
    ~NestedMessages() { SetSendHook(std::move(previous_)); }
    NestedMessages(const NestedMessages&) = delete;
    NestedMessages& operator=(const NestedMessages&) = delete;

    std::vector<std::string> messages; // every send, in the scripted server's notation
    bool delivered = false;

private:
    void OnSend(std::string_view m) {
        messages.push_back(tools::EncodeNotation(m));
        const std::string& sent = messages.back();
        if (delivered || trigger_.empty() || sent.compare(0, trigger_.size() + 1, trigger_ + "|") != 0) return;
        delivered = true;
        DeliverNow(notation_);
    }

    std::string trigger_, notation_;
    SendHook previous_;
};

} // namespace client::test
