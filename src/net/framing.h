// The framing of client messages. A message is its name, then each field after the separator
// NetDelimiter (byte 0), then NetDelimiter once more and the end mark NetEndChar (byte 237). A few
// messages leave out that trailing separator (MessageKeepsTrailer lists them). Integers travel as
// decimal text; every text field is cleared of bytes 0 and 237, so no text can end a message early
// or add fields of its own. Every sender of the client builds its message here.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace client {

inline constexpr char NetDelimiter = '\0';
inline constexpr char NetEndChar = '\xED';

// One field of a message: a text or a whole number. Built implicitly, so senders write
// SendMessage("playermove", {dir, kind}) or SendMessage("saymsg", {text, colour}). A text field is
// a view of the caller's text: build fields in the call that sends them.
class MessageField {
public:
    MessageField(std::string_view text) : text_(text), isText_(true) {}
    MessageField(const std::string& text) : text_(text), isText_(true) {}
    MessageField(const char* text) : text_(text), isText_(true) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) MessageField(T value)
        : number_(static_cast<long long>(value)), isText_(false) {}
    // A truth value or a lone character has no single obvious form on the wire: the sender says it.
    MessageField(bool) = delete;
    MessageField(char) = delete;

    bool IsText() const { return isText_; }
    std::string_view Text() const { return text_; }
    long long Number() const { return number_; }

private:
    std::string_view text_;
    long long number_ = 0;
    bool isText_;
};

// How the message ends: ByName follows the name's usual form (the separator before the end mark
// except for the few names that never carry it); Separator and Bare force one form, for the one
// name ("demandedeconnexion") whose form depends on who sends it.
enum class Trailer { ByName, Separator, Bare };

// True when `name` is sent with the separator before its end mark.
bool MessageKeepsTrailer(std::string_view name);

// Appends `text` without bytes 0 and 237.
void AppendCleanText(std::string& out, std::string_view text);
std::string CleanFieldText(std::string_view text);

// Builds a message field by field, for messages whose fields come from a loop (whole records, the
// map). The text fields are copied (cleaned) as they are added, so the values may change afterwards.
class MessageWriter {
public:
    explicit MessageWriter(std::string_view name, size_t expectedSize = 0);

    MessageWriter& Add(const MessageField& field);
    MessageWriter& Add(std::initializer_list<MessageField> fields);

    // The finished message, end mark included. The writer is empty afterwards.
    std::string Finish(Trailer trailer = Trailer::ByName);

private:
    std::string out_;
    size_t nameSize_;
};

// The finished message, end mark included.
std::string BuildMessage(std::string_view name, std::initializer_list<MessageField> fields = {},
                         Trailer trailer = Trailer::ByName);

// BuildMessage, handed to SendToServer.
void SendMessage(std::string_view name, std::initializer_list<MessageField> fields = {},
                 Trailer trailer = Trailer::ByName);

} // namespace client
