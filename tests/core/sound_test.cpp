/*
 * Drives the game's sound functions against a fake device that records loads, frees, plays and
 * stops, then tries the SDL2_mixer device itself. The fixture writes an Account.ini with both
 * options on, sets the volumes and opens the sound, so a test has only to put files into SFX or
 * Music and ask for them by name. The tests read the outcome both from the fake's records and from
 * the shared globals: the effect ring with its index, the current music name and the two music
 * handles. The last part builds small wave and MIDI files in memory, because a real decoder has to
 * accept them.
 */
#include "core/sound.h"

#include "platform/ini.h"
#include "platform/sound_device.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

namespace client {
namespace {

using test::FakeSoundDevice;
using test::TempAppFolder;

class SoundTest : public ::testing::Test {
protected:
    // The ini cache is emptied before the first write, so that a value remembered from an earlier
    // test's folder cannot be read here. InitSound comes last, once the options and volumes are in
    // place.
    void SetUp() override {
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        ASSERT_TRUE(PutIniValue("CONFIG", "Music", "1", "Config/Account.ini"));
        SfxVolume = 160;
        MusicVolume = 120;
        ASSERT_TRUE(InitSound());
    }
    void TearDown() override { CloseSound(); }
    // Four bytes are enough, since the fake device decodes nothing: the file has only to exist
    // under SFX.
    std::string Effect(int n) {
        std::string name = "fx" + std::to_string(n) + ".wav";
        dir.Write("SFX/" + name, "RIFF");
        return name;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // device and outlasts it.
    TempAppFolder dir;
    FakeSoundDevice device;
};

// Slots 1 to 30 fill one by one with nothing freed. The 31st effect finds the ring full, so the 30
// samples are released and it takes slot 1, leaving slots 2 to 30 at 0.
TEST_F(SoundTest, ThirtyFirstEffectWrapsTheRing) {
    for (int i = 1; i <= 30; ++i)
        PlaySfx(Effect(i));
    EXPECT_EQ(device.loads.size(), 30u);
    EXPECT_TRUE(device.frees.empty());
    EXPECT_EQ(SoundSlotIndex, 30);
    std::set<int> first30;
    for (long i = 1; i <= 30; ++i)
        first30.insert(SoundSlots[i].Sample);
    EXPECT_EQ(first30.size(), 30u);

    PlaySfx(Effect(31));
    // The order of the frees does not matter, hence the sets. Together with the count of 30 on the
    // next line this shows that each sample was freed exactly once.
    EXPECT_EQ(std::set<int>(device.frees.begin(), device.frees.end()), first30);
    EXPECT_EQ(device.frees.size(), 30u);
    EXPECT_EQ(SoundSlotIndex, 1);
    EXPECT_EQ(SoundSlots[1].FileName, "fx31.wav");
    for (long i = 2; i <= 30; ++i)
        EXPECT_EQ(SoundSlots[i].Sample, 0) << i;
    EXPECT_EQ(device.effects.back().file, "fx31.wav");
    EXPECT_EQ(device.effects.back().volume, 160);
}

// The effect a takes slot 1, b slot 2, and 28 more plays of a fill slots 3 to 30 with the same
// sample. Play 31 wraps the ring while a is wanted again, so only b's sample may be freed, and a
// moves on into slot 1 without a second load.
TEST_F(SoundTest, EffectInTheRingPlaysWithoutTouchingTheDisk) {
    std::string a = Effect(1), b = Effect(2);
    PlaySfx(a);
    PlaySfx(b);
    std::filesystem::remove(dir.path() / "SFX" / a); // only the loaded sample can play it now
    for (int i = 0; i < 28; ++i)
        PlaySfx(a);
    EXPECT_EQ(SoundSlotIndex, 30);
    int sampleA = SoundSlots[1].Sample, sampleB = SoundSlots[2].Sample;
    // The wrap frees what the ring holds but the sample being played again.
    PlaySfx(a);
    EXPECT_EQ(device.frees, std::vector<int>{sampleB});
    EXPECT_EQ(device.loads, (std::vector<std::string>{a, b}));
    EXPECT_EQ(SoundSlotIndex, 1);
    EXPECT_EQ(SoundSlots[1].Sample, sampleA);
    EXPECT_EQ(device.effects.size(), 31u);
}

TEST_F(SoundTest, SoundOptionFollowsTheFile) {
    std::string fx = Effect(1);
    struct Case {
        const char* value;
        bool plays;
    } cases[] = {{"0", false}, {"1", true}, {"", false}, {"2", true}, {"oui", false}, {"1abc", true}};
    for (const Case& c : cases) {
        // The value changes between two plays without a new InitSound, so PlaySfx has to look the
        // option up for each call. A leading number counts, as "1abc" plays, and text without one
        // means off.
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", c.value, "Config/Account.ini"));
        size_t before = device.effects.size();
        PlaySfx(fx);
        EXPECT_EQ(device.effects.size() - before, c.plays ? 1u : 0u) << '"' << c.value << '"';
    }
    // With the file gone the option reads as off, even though the last value put there allowed
    // sound. The total stays at 3 plays: those of "1", "2" and "1abc".
    std::filesystem::remove(dir.path() / "Config/Account.ini");
    PlaySfx(fx);
    EXPECT_EQ(device.effects.size(), 3u);
    EXPECT_EQ(device.loads.size(), 1u); // an option off loads nothing either
    PlaySfx("missing.wav");
    EXPECT_EQ(device.loads.size(), 1u);
}

TEST(SoundVolume, GameVolumeOnTheMixerScale) {
    struct Case {
        int game, mixer;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 1}, {100, 50}, {200, 100}, {254, 127}, {255, 128}, {400, 128}};
    for (const Case& c : cases)
        EXPECT_EQ(MixerVolume(c.game), c.mixer) << c.game;
}

TEST_F(SoundTest, MusicIsChosenByItsEnding) {
    struct Case {
        const char* name;
        std::optional<MusicFormat> format;
    } cases[] = {
        {"theme.mid", MusicFormat::Midi},
        {"theme.s3m", MusicFormat::Module},
        {"theme.mod", MusicFormat::Module},
        {"theme.wav", MusicFormat::Wave},
        {"theme.mp3", MusicFormat::Mp3},
        {"theme.ogg", MusicFormat::Ogg},
        {"theme.wma", MusicFormat::Wma},
        {"theme.xm", std::nullopt},
        {"theme.flac", std::nullopt},
        {"theme.MID", std::nullopt},
        {"mid", std::nullopt},
    };
    dir.Write("Music/base.ogg", "OggS");
    for (const Case& c : cases) {
        dir.Write(std::string("Music/") + c.name, "data");
        // Each case starts from a playing stream, so there is something to stop whatever the
        // case's own name leads to.
        StartMusicPlayback("base.ogg");
        ASSERT_EQ(CurrentMusic, "base.ogg");
        int base = MusicStream;
        size_t before = device.musics.size();
        StartMusicPlayback(c.name);
        EXPECT_EQ(device.musicStops.back(), base) << c.name; // the earlier music stops in every case
        // An ending that is not recognised still stops the earlier music and clears CurrentMusic.
        // The match is case-sensitive, as theme.MID shows, and needs the dot, as "mid" shows.
        if (!c.format) {
            EXPECT_EQ(device.musics.size(), before) << c.name;
            EXPECT_EQ(CurrentMusic, "") << c.name;
            continue;
        }
        ASSERT_EQ(device.musics.size(), before + 1) << c.name;
        EXPECT_EQ(device.musics.back().format, *c.format) << c.name;
        EXPECT_EQ(device.musics.back().volume, 120);
        EXPECT_EQ(CurrentMusic, c.name);
        bool song = *c.format == MusicFormat::Midi || *c.format == MusicFormat::Module;
        // MIDI and module files put their handle in MusicSong, the other formats in MusicStream,
        // and the variable not in use must be 0.
        EXPECT_EQ(song ? MusicSong : MusicStream, device.musics.back().handle) << c.name;
        EXPECT_EQ(song ? MusicStream : MusicSong, 0) << c.name;
    }
}

TEST_F(SoundTest, MusicKeepsPlayingAndObeysItsOptions) {
    dir.Write("Music/a.ogg", "OggS");
    dir.Write("Music/b.mid", "MThd");
    dir.Write("Music/c.wma", "wma");
    StartMusicPlayback("a.ogg");
    StartMusicPlayback("a.ogg");
    StartMusicPlayback("Aucune"); // no such file: nothing changes
    EXPECT_EQ(device.musics.size(), 1u);
    EXPECT_TRUE(device.musicStops.empty());
    EXPECT_EQ(CurrentMusic, "a.ogg");

    // No decoder reads WMA: nothing plays, without an error, and it is not tried again.
    StartMusicPlayback("c.wma");
    StartMusicPlayback("c.wma");
    EXPECT_EQ(device.musics.size(), 2u);
    EXPECT_EQ(CurrentMusic, "c.wma");
    EXPECT_EQ(MusicStream, 0);

    StopMusicPlayback();
    EXPECT_EQ(CurrentMusic, "");
    MusicVolume = 0;
    // Volume 0 prevents the start, and so does the option set to 0 below. Neither attempt may
    // record b.mid as current, or the last call would take it for music already playing and start
    // nothing.
    StartMusicPlayback("b.mid");
    MusicVolume = 120;
    ASSERT_TRUE(PutIniValue("CONFIG", "Music", "0", "Config/Account.ini"));
    StartMusicPlayback("b.mid");
    EXPECT_EQ(device.musics.size(), 2u);
    EXPECT_EQ(CurrentMusic, "");
    ASSERT_TRUE(PutIniValue("CONFIG", "Music", "1", "Config/Account.ini"));
    StartMusicPlayback("b.mid");
    EXPECT_EQ(device.musics.size(), 3u);
}

TEST_F(SoundTest, OnlyBareNamesChooseAFile) {
    // Every name below would reach an existing file if it were taken as a path.
    dir.Write("x.wav", "RIFF");
    dir.Write("SFX/sub/x.wav", "RIFF");
    dir.Write("Music/sub/x.wav", "RIFF");
    dir.Write("SFX/x.wav", "RIFF");
    dir.Write("Music/x.wav", "RIFF");
    const char* names[] = {"../x.wav", "..\\x.wav", "sub/x.wav", "sub\\x.wav", "/x.wav", "C:x.wav",
                           "x.wav\n",  "\x01x.wav", "..",        "",           "./x.wav"};
    for (const char* name : names) {
        PlaySfx(name);
        StartMusicPlayback(name);
    }
    EXPECT_TRUE(device.loads.empty());
    EXPECT_TRUE(device.musics.empty());
    // The bare name works in both folders, so the refusals above come from the names and not from
    // absent files or a closed device.
    PlaySfx("x.wav");
    StartMusicPlayback("x.wav");
    EXPECT_EQ(device.loads.size(), 1u);
    EXPECT_EQ(device.musics.size(), 1u);
}

TEST_F(SoundTest, NothingPlaysWithoutADeviceOrAfterClosing) {
    std::string fx = Effect(1);
    dir.Write("Music/a.ogg", "OggS");
    // TearDown closes once more after this test, so CloseSound has to accept a device that is not
    // open.
    CloseSound();
    EXPECT_FALSE(device.open);
    PlaySfx(fx);
    StartMusicPlayback("a.ogg");
    device.openSucceeds = false;
    EXPECT_FALSE(InitSound());
    PlaySfx(fx);
    StartMusicPlayback("a.ogg");
    EXPECT_TRUE(device.loads.empty());
    EXPECT_TRUE(device.musics.empty());
}

// --- the SDL2_mixer device itself, on whatever audio driver the run has (dummy in tests) ---

std::string Wave(int milliseconds) {
    // 16-bit mono takes two bytes a sample: 3000 ms at 22050 Hz give 66150 samples and 132300
    // bytes.
    const uint32_t rate = 22050, samples = rate * milliseconds / 1000, bytes = samples * 2;
    std::string out = "RIFF";
    // The numbers are copied in the byte order of the host, which must be little-endian to match
    // the RIFF format.
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i % 50) * 300));
    return out;
}

std::string Midi() {
    // The explicit lengths keep the zero bytes, at which a string built from a plain literal would
    // end. The track's own length is written as three zero bytes and one byte of size, so the
    // track must stay under 256 bytes; it has 12.
    std::string track = std::string("\x00\x90\x3C\x40\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12);
    std::string out = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14) + "MTrk";
    out += std::string("\x00\x00\x00", 3) + static_cast<char>(track.size()) + track;
    return out;
}

TEST(SdlSoundDevice, KeepsASampleUntilItsChannelIsDoneAndPlaysMusic) {
    TempAppFolder dir;
    // Three seconds of sound keep the channel busy while the sample is freed below, which is what
    // makes the free a deferred one.
    dir.Write("long.wav", Wave(3000));
    dir.Write("song.mid", Midi());
    dir.Write("song.wma", "0&\xB2u");
    dir.Write("broken.ogg", "not ogg");
    SdlSoundDevice device;
    if (!device.Open()) GTEST_SKIP() << "no audio driver at all";
    int sample = device.LoadSample(dir.path() / "long.wav");
    ASSERT_NE(sample, 0);
    EXPECT_EQ(device.LoadSample(dir.path() / "none.wav"), 0);
    ASSERT_GE(device.PlaySample(sample, 200), 0);
    device.FreeSample(sample);
    EXPECT_EQ(device.DeferredFrees(), 1u);
    EXPECT_LT(device.PlaySample(sample, 200), 0); // freed for the game, still heard

    EXPECT_NE(device.PlayMusic(dir.path() / "song.mid", MusicFormat::Midi, 100), 0);
    EXPECT_EQ(device.PlayMusic(dir.path() / "song.wma", MusicFormat::Wma, 100), 0);
    EXPECT_EQ(device.PlayMusic(dir.path() / "broken.ogg", MusicFormat::Ogg, 100), 0);
    // Closing must also release the sample whose channel was still playing, so the deferred count
    // returns to 0.
    device.Close();
    EXPECT_EQ(device.DeferredFrees(), 0u);
}

} // namespace
} // namespace client
