// Registration of the server-message handlers that fill the in-game panels, one function per
// theme (panels/handlers_<theme>.cpp). The assembly hands them to SetHandlerThemes.
#pragma once

namespace client {

void RegisterPlayerHandlers();    // local player state, statistics, effects, HUD values
void RegisterChatHandlers();      // chat lines, notices, boxes, chat windows, web links, prompts
void RegisterInventoryHandlers(); // inventory, worn equipment, chest, fusion, trade, auction house
void RegisterQuestHandlers();     // quests and NPC texts
void RegisterSocialHandlers();    // duo, friends, guilds, teleports, credits, lists, tournament

} // namespace client
