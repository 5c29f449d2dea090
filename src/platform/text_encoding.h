// The one conversion pair between game text (Windows-1252 bytes in std::string) and Qt's QString.
// Game text becomes a QString only where it meets a widget.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace client {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same value, so the pair round-trips.
QString ToQString(std::string_view cp1252);

// Characters outside Windows-1252 become '?'.
std::string FromQString(const QString& text);

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);

} // namespace client
