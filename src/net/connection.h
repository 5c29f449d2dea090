// The one connection to the game server: the socket, the connect-and-wait rule, the send routine
// and the cutting of the received stream into messages for the dispatcher.
//
// ReceiveBuffer holds bytes not yet cut. Cutting is re-entrant: a handler may yield, and a data
// arrival inside it cuts from the same buffer, so every position lives in the buffer's state, never
// in a local of an outer call. Messages already buffered behind a handler that does not return are
// cut from the next yield, without waiting for new bytes. The buffer is bounded (ReceiveBufferLimit);
// more than that unended is a reception error.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace client {

class TcpClient;

// The socket (created on first use). Its RemoteHost and RemotePort choose the server.
TcpClient& Socket();

// Empties ReceiveBuffer and points the socket at IP and PORT of Config/IpConfig.ini [IPCONFIG].
void InitTcpSettings();
// True while the socket is connected, and afterwards while received messages are still waiting to
// be dispatched: a peer's last words are all handled before the connection counts as lost.
bool SocketConnected();
// Connects (unless already connected) and waits up to 3000 ms, yielding; true when connected.
bool ConnectSocket();
void CloseSocket();
// Sends a finished message when connected, then yields once; otherwise drops it silently.
void SendToServer(std::string_view message);

// While a hook is set, SendToServer hands each message to it in place of the socket, connected or
// not (tests capture the bytes of a sender this way). Returns the previous hook.
using SendHook = std::function<void(std::string_view message)>;
SendHook SetSendHook(SendHook hook);

// Appends arrived bytes and dispatches every complete message (HandleServerMessage).
void ReceiveData(std::string_view bytes);

// While one of these lives, arriving bytes are kept but no message is dispatched. A handler that has
// to yield before its own work is done (the map download) takes one, so the messages behind it run
// after it, in order, as they would behind any other handler. When the last hold ends, messages
// already complete are cut from the next yield, or at once by the dispatch loop the handler
// returns to.
class ReceivedMessagesHold {
public:
    ReceivedMessagesHold();
    ~ReceivedMessagesHold();
    ReceivedMessagesHold(const ReceivedMessagesHold&) = delete;
    ReceivedMessagesHold& operator=(const ReceivedMessagesHold&) = delete;
};

inline constexpr size_t ReceiveBufferLimit = size_t{64} << 20;

// Bytes received and not yet cut into messages (for tests).
std::string_view PendingReceivedBytes();

} // namespace client
