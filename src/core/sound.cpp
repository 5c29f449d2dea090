#include "core/sound.h"

// Silent until the mixer is wired in.
namespace client {

bool InitSound() { return false; }
void CloseSound() {}
void PlaySfx(std::string_view) {}
void StartMusicPlayback(std::string_view) {}
void StopMusicPlayback() {}

} // namespace client
