// Registration of the server-message handlers, one function per theme, each in its own file. The
// wire knows none of them: the themes that read or write the game's state live in core/
// (core/handlers_<theme>.cpp), a theme whose handlers fill windows lives beside its windows
// (panels/, editors/), and the assembly (app/) hands them to SetHandlerThemes. Each theme calls
// SetMessageHandler for the names it owns; the dispatcher runs the installed themes once, in their
// order, before the first message is handled.
#pragma once

#include <initializer_list>

namespace client {

using RegisterHandlersFunction = void (*)();

// The themes RegisterAllHandlers runs, in order (a later theme replaces an earlier one's handler
// of the same name). Installed once by the assembly, before the first message.
void SetHandlerThemes(std::initializer_list<RegisterHandlersFunction> themes);

// Runs the installed themes; with none installed it is a programming error (std::logic_error).
void RegisterAllHandlers();

} // namespace client
