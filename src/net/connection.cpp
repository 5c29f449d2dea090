#include "net/connection.h"

#include "platform/numbers.h"
#include "net/dispatch.h"
#include "net/framing.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/ini.h"
#include "platform/tcp_client.h"

#include <cstring>
#include <deque>
#include <utility>

namespace client {
namespace {

constexpr size_t npos = std::string::npos;
// Consumed bytes at the front are dropped once they are this many and at least half the buffer,
// so cutting stays linear however the bytes arrive.
constexpr size_t kCompactFrom = size_t{1} << 16;

struct ReceiveState {
    std::string buffer; // ReceiveBuffer; bytes before `head` are already cut
    size_t head = 0;
    size_t scan = 0;                // head..scan-1 hold no end mark
    size_t nextEnd = npos;          // a found end mark at or after head, npos when not searched yet
    int depth = 0;                  // nesting of handlers run from CutMessages
    int holds = 0;                  // live ReceivedMessagesHold objects: nothing is cut meanwhile
    std::deque<std::string> pieces; // one copy of the message per nesting depth, reused

    void Clear() {
        buffer.clear();
        head = scan = 0;
        nextEnd = npos;
    }

    size_t FindEnd() {
        if (nextEnd != npos) return nextEnd;
        if (scan < buffer.size()) {
            const void* p = std::memchr(buffer.data() + scan, static_cast<unsigned char>(NetEndChar),
                                        buffer.size() - scan);
            if (p) {
                nextEnd = static_cast<size_t>(static_cast<const char*>(p) - buffer.data());
                scan = nextEnd;
                return nextEnd;
            }
        }
        scan = buffer.size();
        return npos;
    }

    void Compact() {
        if (head == buffer.size()) {
            Clear();
        } else if (head >= kCompactFrom && head * 2 >= buffer.size()) {
            buffer.erase(0, head);
            scan -= head;
            if (nextEnd != npos) nextEnd -= head;
            head = 0;
        }
    }

    // Keeps the complete messages, drops an unended tail.
    void DropUnended() {
        size_t last = buffer.rfind(NetEndChar);
        size_t keep = (last == npos || last < head) ? head : last + 1;
        buffer.resize(keep);
        if (scan > keep) scan = keep;
        Compact();
    }
};

SendHook& InstalledSendHook() {
    static SendHook hook;
    return hook;
}

ReceiveState& Receive() {
    static ReceiveState state;
    return state;
}

void CutMessages() {
    ReceiveState& r = Receive();
    while (!ReceptionFailed() && r.holds == 0) {
        size_t end = r.FindEnd();
        if (end == npos) break;
        size_t start = r.head;
        r.head = end + 1;
        r.scan = r.head;
        r.nextEnd = npos;
        if (end == start) { // two end marks in a row, or one at the start
            r.Compact();
            continue;
        }
        while (r.pieces.size() <= static_cast<size_t>(r.depth))
            r.pieces.emplace_back();
        std::string& piece = r.pieces[static_cast<size_t>(r.depth)];
        piece.assign(r.buffer, start, end - start);
        r.Compact();
        // More complete messages behind this one: if the handler does not return (the play loop, a
        // modal box), the next yield cuts them.
        if (r.FindEnd() != npos) Socket().RequestArrival();
        struct Depth {
            int& d;
            explicit Depth(int& x) : d(x) { ++d; }
            ~Depth() { --d; }
        } depth(r.depth);
        HandleServerMessage(piece);
    }
}

} // namespace

TcpClient& Socket() {
    // Never destroyed: the process ends without unloading.
    static TcpClient* socket = [] {
        auto* s = new TcpClient();
        s->DataArrival = [](std::string_view bytes) { ReceiveData(bytes); };
        return s;
    }();
    return *socket;
}

void InitTcpSettings() {
    Receive().Clear();
    TcpClient& s = Socket();
    s.RemoteHost = GetIniValue("IPCONFIG", "IP", "Config/IpConfig.ini");
    s.RemotePort = ValInt32(GetIniValue("IPCONFIG", "PORT", "Config/IpConfig.ini"));
}

bool SocketConnected() {
    if (Socket().State() == TcpClient::StateConnected) return true;
    return !ReceptionFailed() && Receive().FindEnd() != npos;
}

bool ConnectSocket() {
    TcpClient& s = Socket();
    if (s.State() == TcpClient::StateConnected) return true;
    uint32_t t0 = GetTickCount();
    s.Close();
    // Whatever a previous connection left unended would be glued to the first message of this one.
    Receive().DropUnended();
    s.Connect();
    for (;;) {
        bool connected = s.State() == TcpClient::StateConnected;
        uint32_t now = GetTickCount();
        if (connected || static_cast<int32_t>(now - t0) > 3000) break;
        DoEvents();
        Sleep(1);
    }
    return s.State() == TcpClient::StateConnected;
}

void CloseSocket() {
    Socket().Close();
}

void SendToServer(std::string_view message) {
    if (ReceptionFailed()) return;
    if (SendHook& hook = InstalledSendHook()) {
        hook(message);
    } else {
        if (!SocketConnected()) return;
        Socket().SendData(message);
    }
    DoEvents();
}

SendHook SetSendHook(SendHook hook) {
    return std::exchange(InstalledSendHook(), std::move(hook));
}

void ReceiveData(std::string_view bytes) {
    if (ReceptionFailed()) return;
    ReceiveState& r = Receive();
    if (!bytes.empty()) {
        if (r.buffer.size() - r.head + bytes.size() > ReceiveBufferLimit) {
            r.Clear();
            ShowReceptionError(7, "M\xE9moire insuffisante", "client");
        }
        r.buffer.append(bytes);
    }
    CutMessages();
}

ReceivedMessagesHold::ReceivedMessagesHold() {
    ++Receive().holds;
}

ReceivedMessagesHold::~ReceivedMessagesHold() {
    ReceiveState& r = Receive();
    if (--r.holds == 0 && r.FindEnd() != npos) Socket().RequestArrival();
}

std::string_view PendingReceivedBytes() {
    const ReceiveState& r = Receive();
    return std::string_view(r.buffer).substr(r.head);
}

} // namespace client
