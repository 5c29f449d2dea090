// A sound device for tests: installed for its lifetime, it plays nothing and records what it was
// asked to load, play, free and stop. Files are recorded by their file name (the last component).
#pragma once

#include "platform/sound_device.h"

#include <map>
#include <string>
#include <vector>

namespace client::test {

class FakeSoundDevice final : public SoundDevice {
public:
    FakeSoundDevice() { SetSoundDevice(this); }
    ~FakeSoundDevice() override { SetSoundDevice(nullptr); }
    FakeSoundDevice(const FakeSoundDevice&) = delete;
    FakeSoundDevice& operator=(const FakeSoundDevice&) = delete;

    struct Effect {
        std::string file;
        int sample;
        int volume;
    };
    struct Music {
        std::string file;
        MusicFormat format;
        int volume;
        int handle;
    };

    bool openSucceeds = true;
    bool open = false;
    std::vector<std::string> loads;
    std::vector<int> frees;
    std::vector<Effect> effects;
    std::vector<Music> musics;
    std::vector<int> musicStops;
    std::map<int, std::string> liveSamples;

    // Names of the effects played, in order.
    std::vector<std::string> EffectNames() const {
        std::vector<std::string> out;
        for (const Effect& e : effects)
            out.push_back(e.file);
        return out;
    }

    bool Open() override { return open = openSucceeds; }
    void Close() override { open = false; }
    int LoadSample(const std::filesystem::path& file) override {
        loads.push_back(file.filename().string());
        liveSamples[next_] = file.filename().string();
        return next_++;
    }
    void FreeSample(int sample) override {
        frees.push_back(sample);
        liveSamples.erase(sample);
    }
    int PlaySample(int sample, int volume) override {
        effects.push_back({liveSamples.count(sample) ? liveSamples[sample] : "?", sample, volume});
        return static_cast<int>(effects.size()) % 32;
    }
    int PlayMusic(const std::filesystem::path& file, MusicFormat format, int volume) override {
        int handle = format == MusicFormat::Wma ? 0 : next_++;
        musics.push_back({file.filename().string(), format, volume, handle});
        return handle;
    }
    void StopMusic(int music) override { musicStops.push_back(music); }

private:
    int next_ = 100;
};

} // namespace client::test
