// The highest file numbers of the numbered sheet families, counted once at start-up and read by
// the sheet loading when the game is entered. Written only by the start-up counts.
#pragma once

namespace client {

inline int LastTileSheet = 0;     // Game Data/M/l<n>.yrk, 0..256
inline int LastSpellSheet = 0;    // Game Data/O/Sp<n>.yrk, 0..9999
inline int LastBigSpellSheet = 0; // Game Data/N/bs<n>.yrk, 0..9999
inline int LastFacePicture = 0;   // Game Data/J/<n>.png, 0..9999

} // namespace client
