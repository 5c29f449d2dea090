/*
 * Raises the client's error type and turns other exceptions into it. RaiseError without a
 * description looks up the fixed one and then throws. CurrentErrorOf gives a handler one type to
 * display, whatever was caught.
 */
#include "platform/error.h"

#include <new>

namespace client {

// The base is initialised first, so it copies the text before the member moves it away.
ClientError::ClientError(int number_, std::string description_, std::string source_)
    : std::runtime_error(description_), number(number_), description(std::move(description_)),
      source(std::move(source_)) {}

std::string_view DescriptionOf(int number) {
    // Windows-1252 bytes: the French runtime's own wording.
    switch (number) {
    // The literal is split because the d after \xE9 would be read as another hex digit.
    case ErrInvalidCall: return "Argument ou appel de proc\xE9"
                                "dure incorrect";
    case ErrOverflow: return "D\xE9passement de capacit\xE9";
    case ErrOutOfMemory: return "M\xE9moire insuffisante";
    case ErrIndexOutOfRange: return "L'indice n'appartient pas \xE0 la s\xE9lection";
    case ErrDivisionByZero: return "Division par z\xE9ro";
    case ErrTypeMismatch: return "Type incompatible";
    case ErrFileNotFound: return "Fichier introuvable";
    case ErrInputPastEnd: return "Tentative de lecture apr\xE8s la fin du fichier";
    default: return "";
    }
}

void RaiseError(int number, std::string_view source) { RaiseError(number, source, DescriptionOf(number)); }

void RaiseError(int number, std::string_view source, std::string_view description) {
    throw ClientError(number, std::string(description), std::string(source));
}

ClientError CurrentErrorOf(std::string_view source) {
    try {
        // Rethrows to sort by type; with no exception being handled this would call
        // std::terminate.
        throw;
    } catch (const ClientError& e) {
        // Keeps the error's own source and ignores the argument.
        return e;
    } catch (const std::bad_alloc&) {
        return ClientError(ErrOutOfMemory, std::string(DescriptionOf(ErrOutOfMemory)), std::string(source));
    } catch (...) {
        return ClientError(ErrInvalidCall, std::string(DescriptionOf(ErrInvalidCall)), std::string(source));
    }
}

} // namespace client
