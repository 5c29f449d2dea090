/*
 * Converts text one unit at a time, so both directions keep the length in bytes and UTF-16 units
 * equal. Bytes 0x80 to 0x9F go through a table that is indexed one way and searched the other; the
 * rest keep their value.
 */
#include "platform/text_encoding.h"

#include <array>

namespace client {
namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

QString ToQString(std::string_view cp1252) {
    QString out;
    out.resize(static_cast<qsizetype>(cp1252.size()));
    QChar* dst = out.data();
    // Reading as unsigned char keeps bytes above 0x7F from turning negative.
    for (unsigned char c : cp1252) *dst++ = QChar(static_cast<char16_t>(Cp1252ToUnicode(c)));
    return out;
}

std::string FromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        // U+0080 to U+009F are left to the search, since only five of them stand in the table.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        // A character outside the 16-bit range is a surrogate pair and gives two '?'.
        char mapped = '?';
        for (size_t i = 0; i < kHigh.size(); ++i) {
            if (kHigh[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(mapped);
    }
    return out;
}

} // namespace client
