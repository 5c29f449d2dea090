/*
 * Plays effects and looping music through SDL_mixer, handing out integer handles in place of its
 * pointers. Open must succeed before loading or playing does anything, and Close gives back all
 * that is still held. A sample released while it sounds moves from the handle map to a deferred
 * list, which later loads and plays sweep. One music is held at a time; it draws its handle from
 * the same counter as the samples.
 */
#include "platform/sound_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace client {
namespace {

// The General MIDI soundfont that MIDI music is played with, unless SDL_SOUNDFONTS names another.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kChannels = 32;

SoundDevice* g_device = nullptr;

Mix_MusicType TypeOf(MusicFormat format) {
    switch (format) {
    case MusicFormat::Midi:
        return MUS_MID;
    case MusicFormat::Module:
        return MUS_MOD;
    case MusicFormat::Wave:
        return MUS_WAV;
    case MusicFormat::Mp3:
        return MUS_MP3;
    case MusicFormat::Ogg:
        return MUS_OGG;
    case MusicFormat::Wma:
        break;
    }
    return MUS_NONE;
}

} // namespace

SoundDevice& SoundOutput() {
    static SdlSoundDevice real;
    return g_device ? *g_device : real;
}

void SetSoundDevice(SoundDevice* device) {
    g_device = device;
}

int MixerVolume(int gameVolume) {
    // Dividing by 255.0 keeps the fraction for the rounding: 200 gives 200 * 128 / 255 = 100.4, so
    // 100, and 300 is clamped to 255 and gives 128.
    return static_cast<int>(std::lround(std::clamp(gameVolume, 0, 255) * MIX_MAX_VOLUME / 255.0));
}

SdlSoundDevice::~SdlSoundDevice() {
    Close();
}

bool SdlSoundDevice::Open() {
    if (open_) return true;
    // SDL would otherwise turn SIGINT and SIGTERM into quit events nobody reads, and the client
    // could no longer be stopped by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sdlStarted_ = true;
    Mix_Init(MIX_INIT_MID | MIX_INIT_MOD | MIX_INIT_OGG | MIX_INIT_MP3);
    std::error_code ec;
    if (!std::getenv("SDL_SOUNDFONTS") && std::filesystem::exists(kSoundFont, ec))
        Mix_SetSoundFonts(kSoundFont);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undone by hand, because open_ is still false and Close would return without doing
        // anything.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlStarted_ = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void SdlSoundDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
    musicHandle_ = 0;
    for (auto& [handle, chunk] : samples_)
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    for (void* chunk : deferred_)
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    // nextHandle_ is not reset, so a handle from before Close never names a sample loaded after a
    // reopening.
    samples_.clear();
    deferred_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
    open_ = false;
}

bool SdlSoundDevice::Playing(void* chunk) const {
    // Mix_GetChunk still returns a channel's last chunk after the sound has ended, so Mix_Playing
    // has to be asked too.
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

void SdlSoundDevice::FreeFinished() {
    std::erase_if(deferred_, [this](void* chunk) {
        if (Playing(chunk)) return false;
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
        return true;
    });
}

int SdlSoundDevice::LoadSample(const std::filesystem::path& file) {
    if (!open_) return 0;
    FreeFinished();
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return 0;
    int handle = nextHandle_++;
    samples_[handle] = chunk;
    return handle;
}

void SdlSoundDevice::FreeSample(int sample) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    void* chunk = it->second;
    // The handle dies here even when the sound goes on: a later PlaySample with it returns -1.
    samples_.erase(it);
    // Mix_FreeChunk would halt the channels playing it; let them finish first.
    if (Playing(chunk))
        deferred_.push_back(chunk);
    else
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

int SdlSoundDevice::PlaySample(int sample, int volume) {
    auto it = samples_.find(sample);
    if (!open_ || it == samples_.end()) return -1;
    // The sweep frees only chunks in deferred_, so `it` and its chunk stay valid.
    FreeFinished();
    // The volume is set on the free channel before the sound starts on it.
    int channel = Mix_GroupAvailable(-1);
    // Mix_Volume takes -1 as "all channels", so going on without a free channel would change the
    // volume of every playing sound.
    if (channel < 0) return -1;
    Mix_Volume(channel, MixerVolume(volume));
    return Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(it->second), 0);
}

int SdlSoundDevice::PlayMusic(const std::filesystem::path& file, MusicFormat format, int volume) {
    if (!open_) return 0;
    Mix_MusicType type = TypeOf(format);
    if (type == MUS_NONE) return 0; // no decoder here reads it
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return 0;
    // The last argument hands rw to the mixer, which closes it even when loading fails.
    Mix_Music* music = Mix_LoadMUSType_RW(rw, type, 1);
    if (!music) return 0;
    // The old music is stopped only after the new one has loaded, so a missing or undecodable file
    // leaves it playing.
    StopMusic(musicHandle_);
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) {
        Mix_FreeMusic(music);
        return 0;
    }
    music_ = music;
    musicHandle_ = nextHandle_++;
    return musicHandle_;
}

void SdlSoundDevice::StopMusic(int music) {
    // A handle of an earlier music is ignored, so a late stop cannot cut the one that replaced it.
    if (!music_ || music != musicHandle_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
    musicHandle_ = 0;
}

} // namespace client
