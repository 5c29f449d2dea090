// The one error type of the client. Checked table access, numeric conversions and file reads raise it;
// only the three traps (start-up, play loop, dispatchers) catch it, and their boxes show its number,
// description and source. Numbers are those of the runtime errors the boxes were written for.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace client {

enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrIndexOutOfRange = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrInputPastEnd = 62,
};

class ClientError : public std::runtime_error {
public:
    ClientError(int number, std::string description, std::string source);
    int number;
    std::string description; // Windows-1252, as the boxes show it
    std::string source;
};

// The standard description of a runtime error number ("" for numbers without one).
std::string_view DescriptionOf(int number);

// Raises a ClientError with the standard description of `number`.
[[noreturn]] void RaiseError(int number, std::string_view source);
[[noreturn]] void RaiseError(int number, std::string_view source, std::string_view description);

} // namespace client
