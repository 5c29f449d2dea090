// Hands a message given as its name and fields to the dispatcher, joined with the field separator
// as the connection cuts it from the stream.
#pragma once

#include "net/dispatch.h"

#include <string>
#include <vector>

namespace client::test {

using Parts = std::vector<std::string>;

inline std::string JoinParts(const Parts& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) text += '\0';
        text += parts[i];
    }
    return text;
}

inline void Dispatch(const Parts& parts) { HandleServerMessage(JoinParts(parts)); }

} // namespace client::test
