// The dispatch of server messages. A message text (the bytes between two end marks) is split at
// NetDelimiter; part 0 is the name, parts 1, 2, ... the fields F1, F2, .... The lower-cased name is
// looked up among the known names, world stage first (the frequent world messages), then the main
// stage, and the handler of the first equal name runs; unknown names are ignored.
//
// Handlers are registered by theme (core/handlers_*.cpp, panels/handlers_*.cpp,
// editors/handlers_admin.cpp) into a slot per name; a name without a handler is accepted and does
// nothing. Any error raised while a message is handled shows the reception error box and shuts the
// client down; from the moment the box shows, nothing more is dispatched and nothing is sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace client {

// A message being handled. The parts are views into the message text and live as long as the
// handler runs. Reading a part beyond the last raises error 9.
class Message {
public:
    Message(const std::string_view* parts, size_t count) : parts_(parts), count_(count) {}

    std::string_view Name() const { return parts_[0]; }
    // Parts including the name; a trailing separator counts as an empty last part.
    size_t PartCount() const { return count_; }

    // F`field` as it stands, blanks included (0 is the name).
    std::string_view Text(size_t field) const;
    // Without leading and trailing blanks.
    std::string_view Trimmed(size_t field) const;
    // The leading number of the text (0 when none); beyond the double range, error 6 (overflow).
    double Number(size_t field) const;
    // The number rounded half to even and range-checked (error 6 when out of range).
    int32_t Int32(size_t field) const;
    int16_t Int16(size_t field) const;
    uint8_t Byte(size_t field) const;
    // The whole text must be a number (error 13 otherwise), then as Int32.
    int32_t StrictInt32(size_t field) const;
    // The number written back as decimal text ("12abc" gives "12").
    std::string NumberText(size_t field) const;

private:
    const std::string_view* parts_;
    size_t count_;
};

using MessageHandler = std::function<void(const Message&)>;

enum class DispatchStage { World, Main };

// Every handler of `name` (spelled exactly as in the name list) is replaced; returns the previous
// one. A name outside the list is a programming error (std::logic_error).
MessageHandler SetMessageHandler(std::string_view name, MessageHandler handler);

// Dispatches one message text through both stages.
void HandleServerMessage(std::string_view text);
// The world stage alone.
void HandleWorldMessage(std::string_view text);

// The names in comparison order, with their stage (names listed twice are reached only once).
struct MessageName {
    std::string_view name;
    DispatchStage stage;
};
const MessageName* MessageNames(size_t& count);

// How the client ends after the reception error box: the game's own shutdown, installed by the
// assembly. Without one installed, reaching it is a programming error (std::logic_error).
using ReceptionEnd = void (*)();
void SetReceptionEnd(ReceptionEnd end);

// Shows the reception error box for the error and shuts the client down. Marks the reception
// failed first, so nested arrivals are neither dispatched nor answered while the box shows.
[[noreturn]] void ShowReceptionError(int number, std::string_view description, std::string_view source);
// The text of that box.
std::string ReceptionErrorText(int number, std::string_view description, std::string_view source);
bool ReceptionFailed();
// Tests that provoke the box in a process that goes on.
void ClearReceptionFailure();

} // namespace client
