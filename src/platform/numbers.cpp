/*
 * Reads numbers out of text, rounds them into fixed-width integers and writes them back as decimal
 * text. Val reads plain whole numbers in a short loop and hands anything else to ValSlow, which
 * drops the blanks and picks the radix or the decimal parser. Both parsers report how many
 * characters they consumed, and IsNumericText accepts a text only when that is its full length. No
 * state is kept between calls, but strtod and snprintf follow the C library's numeric locale,
 * which must stay "C" for the point to be understood.
 */
#include "platform/numbers.h"

#include "platform/error.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace client {
namespace {

// A carriage return is not in the set, so it ends a number instead of being skipped.
bool Skippable(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

double ValSlow(std::string_view text);

// Parses a number starting at the beginning of `text` (after the caller removed blanks when it
// wants them skipped). Returns the characters consumed in `used`.
double ParseDecimal(const std::string& s, size_t& used) {
    size_t i = 0;
    std::string digits;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) digits.push_back(s[i++]);
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        digits.push_back(s[i++]);
        any = true;
    }
    if (i < s.size() && s[i] == '.') {
        digits.push_back(s[i++]);
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            digits.push_back(s[i++]);
            any = true;
        }
    }
    // A lone sign or point is no number, but one digit on either side of the point is enough: "5."
    // and ".5" both read.
    if (!any) {
        used = 0;
        return 0.0;
    }
    // The exponent counts only when it has a digit: "12e+" reads 12 with `used` at 2. The mark is
    // rewritten as "e" because strtod does not take D for an exponent.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            exp.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits) {
            digits += exp;
            i = j;
        }
    }
    used = i;
    return std::strtod(digits.c_str(), nullptr);
}

// `start` lies past the prefix, but `used` counts from the beginning of `s`, so a caller can
// compare it with the whole length.
double ParseRadix(const std::string& s, size_t start, int radix, size_t& used) {
    unsigned long long v = 0;
    size_t i = start;
    size_t n = 0;
    while (i < s.size()) {
        char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= radix) break;
        // Accumulation stops at 2^40, so `v` cannot overflow its 64 bits however long the text is;
        // further digits are still consumed, which keeps `used` right.
        if (v < (1ULL << 40)) v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        ++i;
        ++n;
    }
    used = i;
    if (n == 0) return 0.0;
    // Short literals are 16-bit values, longer ones 32-bit, as the runtime reads them.
    bool shortLiteral = radix == 16 ? n <= 4 : v <= 0xFFFF;
    // &HFFFF has four digits and reads -1, &H0FFFF has five and reads 65535. Octal goes by value:
    // &O177777 is 65535 and reads -1, &O200000 reads 65536.
    if (shortLiteral && v <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(v));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

std::string Squeeze(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!Skippable(c)) s.push_back(c);
    return s;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double v) {
    double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    return r;
}

[[noreturn]] void Overflow(std::string_view source) {
    RaiseError(ErrOverflow, source);
}

// A plain whole number (optional sign, up to 15 digits) ended by the text's end or by a byte that
// cannot continue a number: most message fields look like this, and they need no copy.
bool CannotContinueNumber(char c) {
    // A blank counts as a continuation because the slow reader skips it: "1 2" reads 12, not 1.
    return !(c >= '0' && c <= '9') && c != '.' && c != 'e' && c != 'E' && c != 'd' && c != 'D' &&
           !Skippable(c);
}

} // namespace

double Val(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    size_t first = i;
    long long whole = 0;
    // Fifteen digits stay below 2^53, so the conversion to double is exact; a sixteenth digit
    // fails the test below and leaves the text to ValSlow.
    while (i < text.size() && i - first < 15 && text[i] >= '0' && text[i] <= '9')
        whole = whole * 10 + (text[i++] - '0');
    if (i > first && (i == text.size() || CannotContinueNumber(text[i]))) {
        double v = static_cast<double>(whole);
        return negative ? -v : v;
    }
    return ValSlow(text);
}

namespace {

double ValSlow(std::string_view text) {
    std::string s = Squeeze(text);
    size_t used = 0;
    if (s.size() >= 2 && s[0] == '&') {
        char k = s[1];
        if (k == 'h' || k == 'H') return ParseRadix(s, 2, 16, used);
        if (k == 'o' || k == 'O') return ParseRadix(s, 2, 8, used);
        return 0.0;
    }
    return ParseDecimal(s, used);
}

} // namespace

int32_t RoundToInt32(double value, std::string_view source) {
    // NaN compares false with both limits below, so it has to be caught here.
    if (!std::isfinite(value)) Overflow(source);
    double r = RoundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) Overflow(source);
    return static_cast<int32_t>(r);
}

int16_t RoundToInt16(double value, std::string_view source) {
    if (!std::isfinite(value)) Overflow(source);
    double r = RoundHalfEven(value);
    // The check follows the rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and
    // overflows.
    if (r < -32768.0 || r > 32767.0) Overflow(source);
    return static_cast<int16_t>(r);
}

uint8_t RoundToByte(double value, std::string_view source) {
    if (!std::isfinite(value)) Overflow(source);
    double r = RoundHalfEven(value);
    // -0.5 rounds to -0.0, which is not below 0.0, and gives 0.
    if (r < 0.0 || r > 255.0) Overflow(source);
    return static_cast<uint8_t>(r);
}

// Removes only the outer blanks, so "1 2" fails here although Val reads it: the parser stops with
// `used` at 1 of 3.
bool IsNumericText(std::string_view text) {
    while (!text.empty() && Skippable(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Skippable(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return false;
    std::string s(text);
    size_t used = 0;
    if (s.size() >= 2 && s[0] == '&') {
        char k = s[1];
        int radix = (k == 'h' || k == 'H') ? 16 : (k == 'o' || k == 'O') ? 8 : 0;
        if (radix == 0) return false;
        ParseRadix(s, 2, radix, used);
        // `used` starts past the two prefix characters, so "&H" alone is refused.
        return used == s.size() && used > 2;
    }
    ParseDecimal(s, used);
    return used == s.size() && used > 0;
}

int32_t StrictInt32(std::string_view text, std::string_view source) {
    // The form is tested first because Val would quietly turn a bad text into 0.
    if (!IsNumericText(text)) RaiseError(ErrTypeMismatch, source);
    return RoundToInt32(Val(text), source);
}

std::string DecimalText(double value) {
    if (!std::isfinite(value)) Overflow("client");
    // Catches -0.0 too, which would otherwise be written with a minus sign.
    if (value == 0.0) return "0";
    // Fifteen significant digits, the precision a double carries reliably: 0.1 + 0.2 reads 0.3 and
    // 123456.789 reads as written, not with the binary tail of its nearest double.
    char buf[64];
    // One digit, the point, fourteen digits and the exponent: 20.5 gives "2.05000000000000e+01",
    // hence digits "205" and exponent 1 below.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string_view e = buf;
    const bool negative = e.front() == '-';
    if (negative) e.remove_prefix(1);
    const size_t mark = e.find('e');
    std::string digits;
    for (char c : e.substr(0, mark))
        if (c != '.') digits.push_back(c);
    const int exponent = std::atoi(std::string(e.substr(mark + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        // 0.00001 has digits "1" and exponent -5: four zeros go between the point and the digit.
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // Number of digits before the point. 20.5 has 2 of its 3 there; 1e20 needs 21 and has one, so
    // 20 zeros are appended.
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole);
        out += '.';
        out += digits.substr(whole);
    }
    return out;
}

std::string NumberText(std::string_view text) {
    return DecimalText(Val(text));
}

std::string IntText(long long value) {
    return std::to_string(value);
}

} // namespace client
