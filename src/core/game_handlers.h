// Registration of the server-message handlers that read or write the game's state, one function
// per theme (core/handlers_<theme>.cpp). The assembly hands them to SetHandlerThemes.
#pragma once

namespace client {

void RegisterLoginHandlers();       // status answer, notices, limits, classes, characters, entering
void RegisterMapTransferHandlers(); // map check, download, map data, tiles, items, NPC slots, keys
void RegisterWorldHandlers();       // NPC and player spawns, moves, facing, attacks, hit points
void RegisterCombatHandlers();      // damage, notices, potions, transformations, projectiles, sounds

} // namespace client
