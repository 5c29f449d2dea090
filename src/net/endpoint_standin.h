// Stand-in for pointing the connection at a host and port until the connection lands.
#pragma once

#include <string>

namespace client {

inline std::string StandinRemoteHost;
inline int StandinRemotePort = 0;
inline void SetRemoteEndpoint(const std::string& host, int port) {
    StandinRemoteHost = host;
    StandinRemotePort = port;
}

} // namespace client
