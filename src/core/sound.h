// Sound effects from SFX/ and music from Music/, subject to the sound and music options of
// Config/Account.ini [CONFIG] (`Sound`, `Music`: a value reading as the number 0, or none, is off).
//
// Effects are samples in a ring of 30 slots: each effect takes the next slot, and the 31st frees
// the samples of all 30 and starts again at slot 1. An effect that is already in the ring plays
// its loaded sample again (no disk access). One music plays at a time; starting the file that
// already plays changes nothing. Names of effects and music are bare file names (they come from
// the server, maps and records): any other name plays nothing. Nothing here is ever reported to
// the player: a missing file, an option off, a zero volume or a device failure plays nothing.
//
// The options are held in memory and read again only when Account.ini changes on disk.
#pragma once

#include "core/table.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

inline int SfxVolume = 0;   // 0..200, Config/Account.ini [CONFIG] volsound
inline int MusicVolume = 0; // 0..200, Config/Account.ini [CONFIG] volmusic

struct SoundSlot {
    int32_t Sample = 0;   // device sample, 0 none
    int32_t Channel = -1; // channel that played it
    std::string FileName; // the effect it holds
};

inline constexpr int kSoundSlotCount = 30;

inline bool SoundReady = false; // effects may play
inline bool MusicReady = false; // music may play
inline Table<SoundSlot> SoundSlots(1, kSoundSlotCount);
inline int SoundSlotIndex = 0;   // slot used last, 0 before the first effect
inline std::string CurrentMusic; // file name of the music that plays, empty when none
inline int32_t MusicSong = 0;    // device music of a MIDI or tracker song, 0 none
inline int32_t MusicStream = 0;  // device music of a looping stream, 0 none

bool InitSound();
void CloseSound();
void PlaySfx(std::string_view fileName);
void StartMusicPlayback(std::string_view fileName);
void StopMusicPlayback();

} // namespace client
