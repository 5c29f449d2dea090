// Stand-in for the connection's message builder until it lands: name, then each field after the
// separator (fields cleared of the two framing bytes), the trailing separator unless asked
// otherwise, and the end mark.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace client {

inline std::string BuildMessage(std::string_view name, std::initializer_list<std::string> fields,
                                bool trailingSeparator = true) {
    std::string out(name);
    for (const std::string& field : fields) {
        out += '\0';
        for (char c : field)
            if (c != '\0' && c != '\xED') out += c;
    }
    if (trailingSeparator) out += '\0';
    out += '\xED';
    return out;
}

} // namespace client
