// Registration of the server-message handlers, one function per theme, each in its own file
// (net/handlers_<theme>.cpp). Each calls SetMessageHandler for the names it owns; the dispatcher
// runs them all once, before the first message is handled.
#pragma once

#include <functional>

namespace client {

void RegisterAllHandlers();

void RegisterLoginHandlers();       // status answer, notices, limits, classes, characters, entering
void RegisterMapTransferHandlers(); // map check, download, map data, tiles, items, NPC slots, keys
void RegisterWorldHandlers();       // NPC and player spawns, moves, facing, attacks, hit points
void RegisterPlayerHandlers();      // local player state, statistics, effects, HUD values
void RegisterCombatHandlers();      // damage, notices, potions, transformations, projectiles, sounds
void RegisterChatHandlers();        // chat lines, notices, boxes, chat windows, web links, prompts
void RegisterInventoryHandlers();   // inventory, worn equipment, chest, fusion, trade, auction house
void RegisterQuestHandlers();       // quests and NPC texts
void RegisterSocialHandlers();      // duo, friends, guilds, teleports, credits, lists, tournament
void RegisterAdminHandlers();       // administration panel and the record editors

} // namespace client
