#include "core/sound.h"

#include "platform/numbers.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/sound_device.h"

#include <optional>
#include <sys/stat.h>

namespace client {
namespace {

constexpr std::string_view kAccountIni = "Config/Account.ini";

// [CONFIG] Sound and Music, read again only when the file's size, time or inode changes.
struct SoundOptions {
    bool sound = false;
    bool music = false;
};

struct OptionCache {
    std::filesystem::path folder;
    std::filesystem::path file; // resolved Account.ini, empty until found
    bool known = false;
    struct stat seen {};
    SoundOptions options;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_ino == b.st_ino && a.st_dev == b.st_dev &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

const SoundOptions& Options() {
    static OptionCache cache;
    if (cache.folder != AppFolder()) {
        cache = OptionCache{};
        cache.folder = AppFolder();
    }
    struct stat now {};
    bool exists = !cache.file.empty() && ::stat(cache.file.c_str(), &now) == 0;
    if (!exists) {
        // First use, or the file is not (or no longer) where it was found: resolve it again.
        cache.file = AppPath(kAccountIni);
        exists = !cache.file.empty() && ::stat(cache.file.c_str(), &now) == 0;
        if (!exists) {
            cache.known = false;
            cache.options = {};
            return cache.options;
        }
    }
    if (!cache.known || !SameFile(now, cache.seen)) {
        cache.options.sound = Val(GetIniValue("CONFIG", "Sound", kAccountIni)) != 0;
        cache.options.music = Val(GetIniValue("CONFIG", "Music", kAccountIni)) != 0;
        cache.seen = now;
        cache.known = true;
    }
    return cache.options;
}

// The decoder of a music file by the last four characters of its name.
std::optional<MusicFormat> MusicFormatOf(std::string_view name) {
    if (name.size() < 4) return std::nullopt;
    std::string_view ending = name.substr(name.size() - 4);
    if (ending == ".mid") return MusicFormat::Midi;
    if (ending == ".s3m" || ending == ".mod") return MusicFormat::Module;
    if (ending == ".wav") return MusicFormat::Wave;
    if (ending == ".mp3") return MusicFormat::Mp3;
    if (ending == ".ogg") return MusicFormat::Ogg;
    if (ending == ".wma") return MusicFormat::Wma;
    return std::nullopt;
}

bool IsSong(MusicFormat format) {
    return format == MusicFormat::Midi || format == MusicFormat::Module;
}

// Frees every sample of the ring except `keep` (a sample shared by several slots is freed once).
void EmptyRing(int32_t keep) {
    SoundDevice& device = SoundOutput();
    for (long i = 1; i <= kSoundSlotCount; ++i) {
        int32_t sample = SoundSlots[i].Sample;
        if (sample != 0 && sample != keep) {
            device.FreeSample(sample);
            for (long j = i; j <= kSoundSlotCount; ++j)
                if (SoundSlots[j].Sample == sample) SoundSlots[j].Sample = 0;
        }
        SoundSlots[i] = SoundSlot{};
    }
}

} // namespace

bool InitSound() {
    SoundReady = SoundOutput().Open();
    MusicReady = SoundReady;
    return SoundReady;
}

void CloseSound() {
    if (!SoundReady && !MusicReady) return;
    StopMusicPlayback();
    // The device is gone: the ring's samples go with it and no effect may play until a new start.
    EmptyRing(0);
    SoundSlotIndex = 0;
    SoundOutput().Close();
    SoundReady = false;
    MusicReady = false;
    CurrentMusic.clear();
}

void PlaySfx(std::string_view fileName) {
    if (!SoundReady || !Options().sound || !IsBareFileName(fileName)) return;
    int32_t loaded = 0;
    for (long i = 1; i <= kSoundSlotCount && !loaded; ++i)
        if (SoundSlots[i].Sample != 0 && SoundSlots[i].FileName == fileName) loaded = SoundSlots[i].Sample;
    // An effect still in the ring plays from memory without asking the disk whether its file is
    // there: effects come many times a second in a fight, and the test would be a file-system
    // look-up each time. A file removed while the game runs plays on until its sample leaves the ring.
    std::string relative = "SFX/" + std::string(fileName);
    if (!loaded && !FileExistsInAppFolder(relative)) {
        NoteMissingAppFile(relative);
        return;
    }

    ++SoundSlotIndex;
    if (SoundSlotIndex > kSoundSlotCount) {
        EmptyRing(loaded);
        SoundSlotIndex = 1;
    }
    SoundDevice& device = SoundOutput();
    int32_t sample = loaded ? loaded : device.LoadSample(AppPath(relative));
    if (sample == 0) return;
    SoundSlot& slot = SoundSlots[SoundSlotIndex];
    slot.Sample = sample;
    slot.FileName = std::string(fileName);
    slot.Channel = device.PlaySample(sample, SfxVolume);
}

void StartMusicPlayback(std::string_view fileName) {
    if (!MusicReady || !Options().music || MusicVolume <= 0) return;
    if (fileName == CurrentMusic || !IsBareFileName(fileName)) return;
    std::string relative = "Music/" + std::string(fileName);
    if (!FileExistsInAppFolder(relative)) {
        NoteMissingAppFile(relative);
        return;
    }
    StopMusicPlayback();
    std::optional<MusicFormat> format = MusicFormatOf(fileName);
    if (!format) return;
    // A file no decoder reads (WMA) plays nothing and is still the current music, so it is not
    // tried again until the music changes.
    int32_t music = SoundOutput().PlayMusic(AppPath(relative), *format, MusicVolume);
    (IsSong(*format) ? MusicSong : MusicStream) = music;
    CurrentMusic = std::string(fileName);
}

void StopMusicPlayback() {
    SoundDevice& device = SoundOutput();
    if (MusicStream != 0) device.StopMusic(MusicStream);
    if (MusicSong != 0) device.StopMusic(MusicSong);
    MusicStream = 0;
    MusicSong = 0;
    CurrentMusic.clear();
}

} // namespace client
