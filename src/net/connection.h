// The one connection to the game server and the framing of its messages.
#pragma once

#include <string>
#include <string_view>

namespace client {

void InitTcpSettings();
bool SocketConnected();
bool ConnectSocket();
void CloseSocket();
void SendToServer(std::string_view message);

} // namespace client
