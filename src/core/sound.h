// Sound effects from SFX/ and music from Music/, subject to the sound and music options.
#pragma once

#include <string_view>

namespace client {

inline int SfxVolume = 0;   // 0..200, Config/Account.ini [CONFIG] volsound
inline int MusicVolume = 0; // 0..200, Config/Account.ini [CONFIG] volmusic

bool InitSound();
void CloseSound();
void PlaySfx(std::string_view fileName);
void StartMusicPlayback(std::string_view fileName);
void StopMusicPlayback();

} // namespace client
