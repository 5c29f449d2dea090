// Numbers read from text (INI values, message fields) and their conversion to record widths.
// Readings are lenient where the client always was (the leading number of a text, 0 when none) and
// every narrowing is range-checked: a value that does not fit raises error 6, never wraps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// The longest leading decimal number of `text`: optional sign, digits, optional point and fraction,
// optional exponent (E or D); blanks, tabs and line feeds anywhere in it are skipped. A leading "&H"
// or "&O" reads a hexadecimal or octal number (up to 4 digits as a 16-bit value, up to 8 as 32-bit).
// Empty or non-numeric text reads 0; a number beyond the double range reads as an infinity.
double Val(std::string_view text);

// Round half to even, then range-check; error 6 (overflow) names `source`.
int32_t RoundToInt32(double value, std::string_view source = "client");
int16_t RoundToInt16(double value, std::string_view source = "client");
uint8_t RoundToByte(double value, std::string_view source = "client");

// Val followed by the rounding of the target width.
inline int32_t ValInt32(std::string_view text, std::string_view source = "client") {
    return RoundToInt32(Val(text), source);
}
inline int16_t ValInt16(std::string_view text, std::string_view source = "client") {
    return RoundToInt16(Val(text), source);
}
inline uint8_t ValByte(std::string_view text, std::string_view source = "client") {
    return RoundToByte(Val(text), source);
}

// The whole text must be a number (blanks around it allowed); anything else raises error 13
// (type mismatch). Then rounded and checked as RoundToInt32.
int32_t StrictInt32(std::string_view text, std::string_view source = "client");
// True when StrictInt32 would accept the text's form (the value may still overflow).
bool IsNumericText(std::string_view text);

// A number as decimal text: at most 15 significant digits, no exponent, no trailing zeros
// (20.5, 0.3, 100000000000000000000, 0.00001). A value too large for a double (infinite) is
// error 6, as the reading that produced it overflowed.
std::string DecimalText(double value);
// Val written back as DecimalText ("12abc" gives "12").
std::string NumberText(std::string_view text);

// A whole number as decimal text, as every message field and INI value carries it.
std::string IntText(long long value);

} // namespace client
