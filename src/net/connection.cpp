#include "net/connection.h"

namespace client {

void InitTcpSettings() {}
bool SocketConnected() { return false; }
bool ConnectSocket() { return false; }
void CloseSocket() {}
void SendToServer(std::string_view) {}

} // namespace client
