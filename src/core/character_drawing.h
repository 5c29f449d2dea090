// Drawing of players and of the map's NPCs into the back buffer: bodies with their frames and
// paperdoll layers, melee, transformation and knock-out animations, aura, emoticon, overhead icon,
// names, guild names, health bars and markers. Each procedure advances its own animation clock,
// so it runs once per composed frame. Offsets below are from the character's origin: its tile
// times 32 plus its pixel offset, less the camera (the local player's origin is LocalViewX/Y).
#pragma once

#include "platform/surface.h"

#include <string_view>

namespace client {

void DrawPlayerBody(int slot);
void DrawPlayerMelee(int slot);
void DrawPlayerBigAttack(int slot);
void DrawPlayerKnockout(int slot);
void DrawPlayerAura(int slot);
void DrawPlayerIcon(int slot);
void DrawPlayerEmoticon(int slot);
void DrawPlayerLabel(SurfaceDC& dc, int slot);
// The guild name over a player, and the icon of its rank 37 pixels left of it. The icon is a blit,
// which a surface refuses while its device context is held: it is drawn before the context for the
// texts is taken.
void DrawRankIcon(int slot);
void DrawGuildName(SurfaceDC& dc, int slot);
void DrawPlayerTargetMarker(int slot);
void DrawPlayerMapMarker(int slot);

void DrawNpcBody(int npc);
void DrawBigNpcTop(int npc);
void DrawNpcLabel(SurfaceDC& dc, int npc);
void DrawNpcHealthBar(int npc);
void DrawNpcTargetMarker(int npc);
void DrawNpcLogo(int npc);

// The text without its surrounding blanks (names are kept space-padded).
std::string_view TrimmedText(std::string_view text);

// The frame column of a player's body on the player sheet for this pass (also ends an attack
// whose 1100 ms have passed).
int PlayerBodyFrame(int slot);

} // namespace client
