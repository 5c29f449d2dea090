// What this computer tells the server about itself at login: its name and the hardware address of
// its network adapter. Tests fix both values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client {

// The host name ("" when none), standing for the computer name.
std::string ComputerName();

// The six bytes of the first running interface that is not a loopback and has a hardware address;
// nullopt when there is none.
std::optional<std::vector<uint8_t>> AdapterHardwareAddress();

// While one lives, ComputerName and AdapterHardwareAddress answer its values.
class FixedHostInfo {
public:
    FixedHostInfo(std::string computerName, std::optional<std::vector<uint8_t>> adapter);
    ~FixedHostInfo();
    FixedHostInfo(const FixedHostInfo&) = delete;
    FixedHostInfo& operator=(const FixedHostInfo&) = delete;
    std::string computerName;
    std::optional<std::vector<uint8_t>> adapter;
};

} // namespace client
