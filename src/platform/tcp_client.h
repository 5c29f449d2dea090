// The client's TCP socket, shaped like the socket control the connection code was written against:
// a remote host and port set as properties, Connect and Close, a State number (7 = connected) and a
// data-arrival callback that receives the bytes.
//
// Delivery is queued: the socket's own read slot only takes the bytes off the socket and posts one
// call that hands them on. The game runs inside message handlers and modal boxes run nested loops;
// a socket does not signal new data again while its read slot is still running, so dispatching from
// inside that slot would starve every handler that yields. With queued delivery a handler that
// yields keeps receiving.
//
// Bytes that arrived before the peer closed are delivered after the close; State stays 7 until they
// have been handed on, so no caller sees the connection lost with data still unread. Close (ours)
// drops undelivered bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace client {

class TcpClient {
public:
    // Values of State, as the socket control numbers them.
    enum : int {
        StateClosed = 0,
        StateResolvingHost = 4,
        StateConnecting = 6,
        StateConnected = 7,
        StateClosing = 8,
        StateError = 9,
    };

    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    std::string RemoteHost;
    int RemotePort = 0;

    // Starts an asynchronous connection to RemoteHost:RemotePort; State shows the progress.
    void Connect();
    void Close();
    int State() const;
    // Queues the bytes for sending and pushes as much as the socket takes at once.
    void SendData(std::string_view bytes);

    // Called from the event loop with each batch of received bytes (never with the socket's read slot
    // on the stack). An empty batch is delivered after RequestArrival.
    std::function<void(std::string_view bytes)> DataArrival;
    // Posts one data-arrival call (with no new bytes when none are waiting), so that work left in
    // the receiver's own buffer runs from the next yield. At most one call is outstanding.
    void RequestArrival();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace client
