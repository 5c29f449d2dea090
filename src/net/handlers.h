// Registration of the server-message handlers, one function per theme, each in its own file. The
// themes of the protocol itself live here (net/handlers_<theme>.cpp); a theme whose handlers fill
// windows lives beside its windows (panels/, editors/) and is handed to SetHandlerThemes by the
// assembly (app/). Each theme calls SetMessageHandler for the names it owns; the dispatcher runs
// the installed themes once, in their order, before the first message is handled.
#pragma once

#include <initializer_list>

namespace client {

using RegisterHandlersFunction = void (*)();

// The themes RegisterAllHandlers runs, in order (a later theme replaces an earlier one's handler
// of the same name). Installed once by the assembly, before the first message.
void SetHandlerThemes(std::initializer_list<RegisterHandlersFunction> themes);

// Runs the installed themes; with none installed it is a programming error (std::logic_error).
void RegisterAllHandlers();

void RegisterLoginHandlers();       // status answer, notices, limits, classes, characters, entering
void RegisterMapTransferHandlers(); // map check, download, map data, tiles, items, NPC slots, keys
void RegisterWorldHandlers();       // NPC and player spawns, moves, facing, attacks, hit points
void RegisterCombatHandlers();      // damage, notices, potions, transformations, projectiles, sounds

} // namespace client
