#include "sample_folder.h"

#include "sample_art.h"
#include "sample_forms.h"
#include "sample_skins.h"

#include "core/scrambler.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <cmath>
#include <fstream>
#include <string>
#include <tuple>
#include <span>
#include <vector>

namespace client::tools {
namespace fs = std::filesystem;
namespace {

bool WriteFile(const fs::path& folder, const std::string& relative, const void* data, size_t size) {
    fs::path p = folder / relative;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool WriteText(const fs::path& folder, const std::string& relative, const std::string& text) {
    return WriteFile(folder, relative, text.data(), text.size());
}

// INI text with CRLF line ends, as the client writes its own.
std::string Ini(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Light compression: the flat frames still pack well, and writing a folder stays quick.
constexpr int kPngQuality = 80;

std::vector<uint8_t> EncodePng(const QImage& image) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", kPngQuality);
    return {encoded.begin(), encoded.end()};
}

// The skins of the game screen (the main window's three frames, the HUD and the quest icon): a dark
// panel of the window's size with its corners cut in the window key colour, or a
// plain bar for the training bars. The windows with controls get marked skins (sample_skins.h).
bool WriteScreenSkins(const fs::path& folder) {
    struct Skin {
        const char* path;
        int width, height; // pixels
        QRgb fill;
        bool panel;
    } skins[] = {
        {"Themes/D/12.yrk", 714, 486, qRgb(20, 28, 46), true},  // main window, first screen size
        {"Themes/D/13.yrk", 874, 550, qRgb(20, 28, 46), true},  // second
        {"Themes/D/14.yrk", 938, 677, qRgb(20, 28, 46), true},  // third
        {"Themes/D/15.yrk", 230, 120, qRgb(30, 26, 44), true},  // HUD
        {"Themes/D/36.yrk", 40, 40, qRgb(90, 70, 30), true},    // quest icon
        {"Themes/D/40.yrk", 150, 10, qRgb(220, 60, 40), false}, // strength bar
        {"Themes/D/38.yrk", 150, 10, qRgb(60, 120, 220), false},
        {"Themes/D/39.yrk", 150, 10, qRgb(230, 200, 50), false},
        {"Themes/D/42.yrk", 150, 10, qRgb(60, 200, 90), false},
    };
    bool ok = true;
    for (const Skin& skin : skins) {
        QImage image = skin.panel ? SkinImage(skin.width, skin.height, QColor(skin.fill).lighter(160))
                                  : SkinImage(skin.width, skin.height, QColor(skin.fill));
        const std::vector<uint8_t> bytes = ScrambledPng(image);
        ok &= WriteFile(folder, skin.path, bytes.data(), bytes.size());
    }
    return ok;
}

} // namespace

std::vector<SampleSheet> SampleSheets(const SampleFolderOptions& options) {
    std::vector<SampleSheet> sheets;
    // Tile sheets: 14 tiles to a row; the last one is also the interface sheet, whose icon region
    // reaches x 224 and y 96.
    const int tileSheets = std::max(1, options.tileSheets);
    for (int n = 0; n < tileSheets; ++n)
        sheets.push_back({"Game Data/M/l" + std::to_string(n) + ".yrk", 32, 32, 14, 4, true, n == tileSheets - 1});
    sheets.push_back({"Game Data/F/2.yrk", 64, 64, 8, 1, true});  // warp
    sheets.push_back({"Game Data/A/a1.yrk", 32, 32, 4, 4, true}); // projectiles
    sheets.push_back({"Game Data/A/a2.yrk", 32, 32, 6, 4, true}); // beams: 4 ends, 2 bodies
    sheets.push_back({"Game Data/H/3.yrk", 64, 96, 10, 4, true}); // big attack
    for (int n = 0; n < options.spellSheets; ++n)
        sheets.push_back({"Game Data/O/Sp" + std::to_string(n) + ".yrk", 32, 32, 11, 1, true});
    for (int n = 0; n < options.bigSpellSheets; ++n)
        sheets.push_back({"Game Data/N/bs" + std::to_string(n) + ".yrk", 96, 96, 11, 1, true});
    for (int n = 0; n < options.faces; ++n)
        sheets.push_back({"Game Data/J/" + std::to_string(n) + ".png", 96, 96, 1, 1, false});
    sheets.push_back({"Game Data/D/1.yrk", 96, 96, 19, 3, true}); // potion: HP, MP, both
    sheets.push_back({"Game Data/I/1.yrk", 32, 64, 36, kSampleSprites, true}); // paperdoll body, as players
    sheets.push_back({"Game Data/I/2.yrk", 32, 64, 16, kSampleSprites, true}); // paperdoll melee
    sheets.push_back({"Game Data/I/3.yrk", 64, 96, 10, 4, true}); // paperdoll big attack
    sheets.push_back({"Game Data/B/1.yrk", 32, 64, 1, 1, true});  // map marker
    sheets.push_back({"Game Data/G/1.yrk", 64, 64, 12, 4, true}); // big NPCs: 3 frames x 4 directions
    sheets.push_back({"Game Data/C/1.yrk", 32, 64, 9, 4, true});  // aura
    sheets.push_back({"Game Data/G/5.yrk", 32, 64, 4, 16, true}); // knocked out: class x 4 + step
    sheets.push_back({"Game Data/E/1.yrk", 96, 96, 5, 1, true});  // hit
    sheets.push_back({"Game Data/H/2.yrk", 32, 32, 6, 4, true});  // item icons, 6 to a row
    sheets.push_back({"Game Data/F/1.yrk", 32, 64, 1, 1, true});  // target marker
    sheets.push_back({"Game Data/E/2.yrk", 66, 66, 5, 1, true});  // NPC death
    sheets.push_back({"Game Data/G/3.yrk", 32, 64, 24, kSampleSprites, true}); // NPCs: 3 frames x 4 directions, then the attack
    sheets.push_back({"Game Data/I/4.yrk", 32, 32, 1, 4, true});  // guild ranks
    sheets.push_back({"Game Data/Q/1.yrk", 32, 32, 1, 4, true});  // NPC logos
    sheets.push_back({"Game Data/H/1.yrk", 32, 32, 13, 4, true}); // emoticons: 13 frames of 108 ms
    sheets.push_back({"Game Data/G/2.yrk", 32, 64, 36, kSampleSprites, true}); // players: up to column 3d + 26
    sheets.push_back({"Game Data/G/4.yrk", 32, 64, 16, kSampleSprites, true}); // melee: column 4d + f
    return sheets;
}

std::vector<uint8_t> SheetPng(const SampleSheet& sheet, int seed) {
    std::vector<uint8_t> bytes =
        EncodePng(SampleSheetImage(QString::fromStdString(sheet.path), sheet.frameWidth, sheet.frameHeight,
                                   sheet.columns, sheet.rows, seed, sheet.interfaceSheet));
    if (sheet.scrambled) ScrambleBytes(bytes, kDefaultScramblerKey);
    return bytes;
}

std::vector<uint8_t> ScrambledPng(const QImage& image) {
    std::vector<uint8_t> bytes = EncodePng(image);
    ScrambleBytes(bytes, kDefaultScramblerKey);
    return bytes;
}

std::vector<uint8_t> SoundWav(const SampleSound& sound) {
    constexpr uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * sound.seconds);
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);       // format chunk size
    PutLe(out, 1, 2);        // PCM
    PutLe(out, 1, 2);        // mono
    PutLe(out, rate, 4);     // sample rate
    PutLe(out, rate * 2, 4); // byte rate
    PutLe(out, 2, 2);        // block align
    PutLe(out, 16, 2);       // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    uint32_t noise = 12345u;
    double phase = 0;
    for (uint32_t i = 0; i < samples; ++i) {
        const double progress = static_cast<double>(i) / samples;
        const double frequency = sound.from + (sound.to - sound.from) * progress;
        phase += 2 * M_PI * frequency / rate;
        noise = noise * 1103515245u + 12345u;
        const double grain = static_cast<double>((noise >> 8) & 0xFFFF) / 32768.0 - 1.0;
        const double fade = 1.0 - progress; // no click at the end
        const double value = (1.0 - sound.noise) * std::sin(phase) + sound.noise * grain;
        PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(8000.0 * fade * value)), 2);
    }
    return out;
}

// A window skin of that size and colour (a frame, a title band, the corners in the key colour
// RGB(255,150,150) so the layered window's shape shows), scrambled.
std::vector<uint8_t> PanelSkinPng(int width, int height, QRgb panel) {
    return ScrambledPng(SkinImage(width, height, QColor(panel)));
}

namespace {

// A plain panel skin of a window, at the window's size in pixels.
struct PanelSkin {
    const char* path;
    int width, height;
    QRgb panel;
};

bool WritePanelSkins(const fs::path& folder, std::span<const PanelSkin> skins) {
    bool ok = true;
    for (const PanelSkin& s : skins) {
        std::vector<uint8_t> bytes = PanelSkinPng(s.width, s.height, s.panel);
        ok &= WriteFile(folder, s.path, bytes.data(), bytes.size());
    }
    return ok;
}

} // namespace

// The item tooltip's skin (the item windows get marked skins, sample_skins.h).
bool WriteItemPanelSkins(const fs::path& folder) {
    const PanelSkin skins[] = {{"Themes/D/6.yrk", 240, 224, 0xFFE6DCC8}};
    return WritePanelSkins(folder, skins);
}

// The skins of the HUD's three bars, the icon bar and its toggle, at their windows' sizes in pixels.
bool WriteHudSkins(const fs::path& folder) {
    const PanelSkin skins[] = {
        {"Themes/D/7.yrk", 130, 15, 0xFFE05A50}, {"Themes/D/8.yrk", 130, 15, 0xFF5A96E6},
        {"Themes/D/9.yrk", 145, 15, 0xFFDCB41E},
    };
    const std::vector<uint8_t> iconBar = ScrambledPng(IconBarImage());
    const std::vector<uint8_t> toggle = ScrambledPng(IconBarToggleImage());
    bool ok = WritePanelSkins(folder, skins) && WriteFile(folder, "Themes/D/27.yrk", iconBar.data(), iconBar.size()) &&
              WriteFile(folder, "Themes/B/1.yrk", toggle.data(), toggle.size());
    // The HUD's face box (960 twips, 64 pixels): one face per player sprite, and the empty face the
    // HUD falls back on for a sprite without one. Plain pictures, as the HUD reads them.
    constexpr int kFacePixels = 64;
    for (int sprite = 0; sprite < kSampleSprites; ++sprite) {
        std::vector<uint8_t> face = EncodePng(HudFaceImage(sprite, kFacePixels));
        ok &= WriteFile(folder, "Game Data/K/" + std::to_string(sprite) + ".png", face.data(), face.size());
    }
    std::vector<uint8_t> nothing = EncodePng(SkinImage(kFacePixels, kFacePixels, QColor(30, 30, 44), false));
    ok &= WriteFile(folder, "Game Data/K/nothing.png", nothing.data(), nothing.size());
    return ok;
}

// The skins of the quest counter and the NPC text window, at their windows' sizes in pixels.
bool WriteQuestSkins(const fs::path& folder) {
    const PanelSkin skins[] = {
        {"Themes/D/36.yrk", 18, 18, 0xFF5A4632},
    };
    // The NPC text window shows its skin in a picture of its own, which no key colour cuts.
    const std::vector<uint8_t> text = ScrambledPng(SkinImage(520, 120, QColor(0xFF3C3228), false));
    return WritePanelSkins(folder, skins) && WriteFile(folder, "Themes/D/43.yrk", text.data(), text.size());
}

// The VIP shop's settings (its web host and the names
// of its sixteen bonuses) and one picture item (its frame and its picture, plain PNG files).
bool WriteDialogSkins(const fs::path& folder) {
    bool ok = true;
    const char* names[16] = {"Force C\xE9leste", "D\xE9""fense C\xE9leste", "Vitesse C\xE9leste", "\xC9nergie C\xE9leste",
                             "Cristal RS",       "Pack du guerrier",        "Pack du gardien",     "Pack du lutteur",
                             "Pack du sage",     "plume",                   "Jeton de classe",     "Pack des h\xE9ros",
                             "Force Divine",     "D\xE9""fense Divine",    "\xC9nergie Divine",  "Vitesse Divine"};
    std::vector<std::string> vip = {"[VIP]", "host=https://shop.example.org"};
    for (int n = 1; n <= 16; ++n) {
        vip.push_back("[" + std::to_string(n) + "]");
        vip.push_back(std::string("nom=") + names[n - 1]);
    }
    std::string text;
    for (const std::string& line : vip) text += line + "\r\n";
    ok &= WriteText(folder, "Config/VIP.ini", text);
    // The picture item's frame and picture fill the picture window's two boxes (288 x 312 and
    // 240 x 264): a carved wooden frame, and a view of the village.
    {
        QImage frame = SkinImage(288, 312, QColor(120, 84, 50), false);
        std::vector<uint8_t> bytes = EncodePng(frame);
        ok &= WriteFile(folder, "Themes/Pic/1.png", bytes.data(), bytes.size());
        bytes = EncodePng(LoginSceneFrame(240, 264, 2));
        ok &= WriteFile(folder, "Game Data/L/1.png", bytes.data(), bytes.size());
    }
    return ok;
}

bool WriteSampleFolder(const fs::path& folder, const SampleFolderOptions& options) {
    bool ok = true;
    ok &= WriteText(folder, "Config/Account.ini",
                    Ini({"[INFO]", "Account=", "Password=", "back=0", "[CONFIG]", "Music=1", "Sound=1",
                         "LowEffect=0", "volsound=100", "volmusic=100", "Screen=1"}));
    ok &= WriteText(folder, "Config/Client.ini", Ini({"[INFO]", "Account=", "Password="}));
    ok &= WriteText(folder, "Config/IpConfig.ini", Ini({"[IPCONFIG]", "IP=127.0.0.1", "PORT=5236"}));
    ok &= WriteText(folder, "Config/Serveur.ini", Ini({"[SERVER0]", "Name=Sample", "facebook=", "forum="}));
    // The default keys: I, S, O, Ctrl, Shift, T, W, H, G, Q, A, Z.
    ok &= WriteText(
        folder, "Config/Touches.ini",
        Ini({"[TOUCHES]", "item=8", "stat=18", "option=14", "attaque=36", "courir=38", "CastSpeel=19",
             "pomru=22", "fintransfo=7", "guilde=6", "joueur=16", "potionvie=0", "potionmana=25"}));
    int seed = 0;
    for (const SampleSheet& sheet : SampleSheets(options)) {
        std::vector<uint8_t> bytes = SheetPng(sheet, seed++);
        ok &= WriteFile(folder, sheet.path, bytes.data(), bytes.size());
    }
    ok &= WriteScreenSkins(folder);
    // The effects the game plays, each a short tone, sweep or burst of its own.
    const struct {
        const char* name;
        SampleSound sound;
    } effects[] = {
        {"MENU_Valider.wav", {880, 880, 0.08, 0}},   {"MENU_Fermer.wav", {440, 440, 0.08, 0}},
        {"MENU_Ouverture.wav", {440, 880, 0.2, 0}},  {"MENU_Erreur.wav", {220, 180, 0.25, 0.1}},
        {"MENU_Points.wav", {660, 990, 0.12, 0}},    {"msg.wav", {1320, 1320, 0.1, 0}},
        {"key.wav", {1600, 1200, 0.06, 0.2}},        {"pop2.wav", {300, 900, 0.07, 0}},
        {"warp.wav", {200, 1400, 0.5, 0.05}},        {"fin.wav", {660, 330, 0.4, 0}},
        {"sword.wav", {2400, 600, 0.12, 0.6}},       {"miss.wav", {900, 500, 0.1, 0.3}},
        {"critical.wav", {1800, 300, 0.2, 0.5}},     {"pain.wav", {350, 200, 0.18, 0.2}},
        {"kill.wav", {500, 80, 0.45, 0.3}},          {"explosion.wav", {120, 40, 0.6, 0.9}},
    };
    for (const auto& effect : effects) {
        const std::vector<uint8_t> wav = SoundWav(effect.sound);
        ok &= WriteFile(folder, std::string("SFX/") + effect.name, wav.data(), wav.size());
    }
    ok &= WriteItemPanelSkins(folder);
    ok &= WriteHudSkins(folder);
    ok &= WriteQuestSkins(folder);
    ok &= WriteDialogSkins(folder);
    ok &= WriteSampleFormPictures(folder);
    ok &= WriteGameSkins(folder);
    std::error_code ec;
    for (const char* name : {"Maps", "Music", "SFX"}) {
        fs::create_directories(folder / name, ec);
        ok &= fs::is_directory(folder / name, ec);
    }
    return ok;
}

} // namespace client::tools
