// Fixed-length texts of the records (names of 20 characters, map names of 40, ...). A record keeps
// them as std::string; whoever writes one fits it to its width, so a stored fixed text always has
// exactly that many bytes (Windows-1252, one byte per character). Readers trim the padding.
#pragma once

#include <string>
#include <string_view>

namespace client {

// `text` cut to `width` bytes or padded with spaces up to it.
inline std::string FitText(std::string_view text, size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// `text` without its leading and trailing spaces (only spaces: tabs and other bytes stay).
inline std::string TrimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace client
