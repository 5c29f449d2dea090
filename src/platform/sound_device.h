// The audio device behind sound effects and music. The program uses the SDL2_mixer device
// (audio only, no SDL video); tests install a device that records what it is asked to do.
//
// Volumes are game volumes on a 0..255 scale (the options write 0..200); the device maps them onto
// its own scale. Handles are positive; 0 means none. Freeing a sample that a channel still plays
// never cuts that sound: the sample is freed once its channels are done with it. Without an audio
// device (no sound card, SDL_AUDIODRIVER=dummy) the device opens and everything runs silently, or
// it fails to open and nothing is asked of it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <vector>

namespace client {

// How a music file is decoded, from its ending.
enum class MusicFormat { Midi, Module, Wave, Mp3, Ogg, Wma };

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Starts the device: 44100 Hz, 32 effect channels, MIDI through a General MIDI soundfont.
    virtual bool Open() = 0;
    // Stops every sound, frees every sample and music, closes the device.
    virtual void Close() = 0;
    // 0 when the file cannot be read as a sample.
    virtual int LoadSample(const std::filesystem::path& file) = 0;
    virtual void FreeSample(int sample) = 0;
    // Plays once on a free channel; the channel, or -1 when none is free.
    virtual int PlaySample(int sample, int volume) = 0;
    // Plays looping; the music's handle, or 0 when nothing plays.
    virtual int PlayMusic(const std::filesystem::path& file, MusicFormat format, int volume) = 0;
    virtual void StopMusic(int music) = 0;
};

// The device in force: the SDL2_mixer device unless a test installed another.
SoundDevice& SoundOutput();
// Installs `device` (not owned) or, with nullptr, the SDL2_mixer device again.
void SetSoundDevice(SoundDevice* device);

// A game volume (0..255, clamped) on the mixer's 0..128 scale, to the nearest step.
int MixerVolume(int gameVolume);

// The SDL2_mixer device.
class SdlSoundDevice final : public SoundDevice {
public:
    ~SdlSoundDevice() override;
    bool Open() override;
    void Close() override;
    int LoadSample(const std::filesystem::path& file) override;
    void FreeSample(int sample) override;
    int PlaySample(int sample, int volume) override;
    int PlayMusic(const std::filesystem::path& file, MusicFormat format, int volume) override;
    void StopMusic(int music) override;

    // Samples freed by the game but kept for a channel that still plays them.
    size_t DeferredFrees() const { return deferred_.size(); }

private:
    void FreeFinished();
    bool Playing(void* chunk) const;

    bool open_ = false;
    bool sdlStarted_ = false;
    int nextHandle_ = 1;
    std::map<int, void*> samples_;
    std::vector<void*> deferred_;
    void* music_ = nullptr;
    int musicHandle_ = 0;
};

} // namespace client
