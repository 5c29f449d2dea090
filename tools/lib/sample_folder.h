// A complete program folder a player can start the client from: the configuration files, every
// sheet the game view loads and the windows' skins and pictures (generated, see sample_art.h: the
// key colour at pixel (0, 0), scrambled as the client expects; the skins of windows with controls
// mark them, see sample_skins.h), a few sound effects and the empty Maps, Music and SFX folders.
// Tests build their fixtures with the same code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QImage;

namespace client::tools {

// The key colour of every generated sheet (pixel (0, 0) and the border of every frame).
inline constexpr uint32_t kSampleKeyColour = 0xFF000000; // black

// The rows (sprites) of the player, NPC and melee sheets.
inline constexpr int kSampleSprites = 32;

// One sheet file: its path below the program folder and its frame grid.
struct SampleSheet {
    std::string path;
    int frameWidth;
    int frameHeight;
    int columns;
    int rows;
    bool scrambled;              // .yrk files are scrambled, the .png faces are plain
    bool interfaceSheet = false; // the last tile sheet
};

struct SampleFolderOptions {
    int tileSheets = 3;     // Game Data/M/l0.yrk .. l<n-1>.yrk (at least 1)
    int spellSheets = 3;    // Game Data/O/Sp<n>.yrk
    int bigSpellSheets = 2; // Game Data/N/bs<n>.yrk
    int faces = 4;          // Game Data/J/<n>.png
};

// Every sheet file the options give, in the order the game view loads them.
std::vector<SampleSheet> SampleSheets(const SampleFolderOptions& options = {});

// The picture of one sheet, drawn for its path (tiles, characters, icons; a glow of its own colour
// in every frame of the effect sheets). `seed` varies the colours between sheets.
std::vector<uint8_t> SheetPng(const SampleSheet& sheet, int seed);

// A picture as the client reads a skin: PNG, scrambled.
std::vector<uint8_t> ScrambledPng(const QImage& image);

// A short sound effect: a tone sliding from one frequency to another, mixed with noise (0 none, 1
// noise only) from a fixed seed, fading out.
struct SampleSound {
    double from, to; // Hz
    double seconds;
    double noise;
};
// As a mono 16-bit PCM WAV file.
std::vector<uint8_t> SoundWav(const SampleSound& sound);

// The skins of the HUD's bars (Themes/D/7..9), the icon bar (Themes/D/27) and its toggle
// (Themes/B/1). False when one could not be written.
bool WriteHudSkins(const std::filesystem::path& folder);

// Writes the whole folder (created when missing; files already there are replaced). False when a
// file could not be written.
bool WriteSampleFolder(const std::filesystem::path& folder, const SampleFolderOptions& options = {});

} // namespace client::tools
