// The one error type of the client. Checked table access, numeric conversions and file reads raise it;
// only the three traps (start-up, play loop, dispatchers) catch it, and their boxes show its number,
// description and source. Numbers are those of the runtime errors the boxes were written for.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace client {

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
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

// The exception being handled (call inside a catch block) as the error a trap shows: a ClientError
// as it is, a failed allocation as error 7, any other exception as error 5, with `source`.
ClientError CurrentErrorOf(std::string_view source);

} // namespace client
