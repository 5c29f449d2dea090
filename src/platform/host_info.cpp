/*
 * Answers the host name and adapter address, from Qt's network classes or, while a FixedHostInfo
 * lives, from the values that object holds. Its constructor and destructor set and clear one
 * shared pointer, which both functions test first.
 */
#include "platform/host_info.h"

#include "platform/text_encoding.h"

#include <QHostInfo>
#include <QNetworkInterface>

namespace client {
namespace {
FixedHostInfo* g_fixed = nullptr;
}

FixedHostInfo::FixedHostInfo(std::string name, std::optional<std::vector<uint8_t>> address)
    : computerName(std::move(name)), adapter(std::move(address)) {
    g_fixed = this;
}
FixedHostInfo::~FixedHostInfo() {
    g_fixed = nullptr;
}

std::string ComputerName() {
    if (g_fixed) return g_fixed->computerName;
    return FromQString(QHostInfo::localHostName());
}

std::optional<std::vector<uint8_t>> AdapterHardwareAddress() {
    if (g_fixed) return g_fixed->adapter;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        auto flags = nic.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp))
            continue;
        // "AA:BB:CC:DD:EE:FF" for Ethernet-like interfaces; anything else has no usable address.
        QStringList parts = nic.hardwareAddress().split(':');
        if (parts.size() != 6) continue;
        std::vector<uint8_t> bytes;
        bool nonZero = false;
        for (const QString& part : parts) {
            bool ok = false;
            unsigned value = part.toUInt(&ok, 16);
            // A part that is no hex number or is above 255 ends the loop early, so the count of
            // six below rejects the interface.
            if (!ok || value > 255) break;
            bytes.push_back(static_cast<uint8_t>(value));
            nonZero = nonZero || value != 0;
        }
        // 00:00:00:00:00:00 yields six bytes but leaves nonZero false, so the search moves on to
        // the next interface.
        if (bytes.size() == 6 && nonZero) return bytes;
    }
    return std::nullopt;
}

} // namespace client
