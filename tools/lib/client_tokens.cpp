#include "client_tokens.h"

#include "core/scrambler.h"
#include "sample_folder.h"

#include <fstream>

namespace client::tools {
namespace {

// A recognisable, deterministic text of `length` characters.
std::string Token(char tag, size_t length) {
    static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string out = std::string("CID") + tag + "-";
    unsigned state = static_cast<unsigned>(tag) * 2654435761u;
    while (out.size() < length) {
        state = state * 1103515245u + 12345u;
        out += kAlphabet[(state >> 16) % (sizeof kAlphabet - 1)];
    }
    return out;
}

} // namespace

const std::array<std::string, 4>& SampleClientTokens() {
    static const std::array<std::string, 4> tokens = {Token('1', 87), Token('2', 93), Token('3', 91),
                                                      Token('4', 93)};
    return tokens;
}

void WriteClientTokens(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Config");
    std::ofstream out(folder / "Config" / "ClientId.ini", std::ios::binary | std::ios::trunc);
    out << "[CLIENT]\r\n";
    for (size_t i = 0; i < 4; ++i)
        out << "Token" << i + 1 << "=" << SampleClientTokens()[i] << "\r\n";
}

bool WriteLoginSample(const std::filesystem::path& folder) {
    WriteClientTokens(folder);
    // Skin number and size in pixels (twips / 15).
    struct Skin {
        int number, width, height;
        const char* letter = "L";
    } skins[] = {{1, 812, 443}, {2, 405, 414}, {3, 405, 414}, {4, 405, 414}, {5, 405, 414},
                 {6, 405, 414}, {7, 812, 443}, {8, 309, 57},  {9, 309, 57},  {10, 309, 57},
                 // account creation, password change; character creation, its intro and name panel
                 {11, 812, 443}, {12, 812, 443}, {13, 813, 443}, {14, 519, 172}, {15, 388, 55},
                 // the character creation's 22 big character pictures
                 {0, 519, 171, "N"},  {1, 519, 171, "N"},  {2, 519, 171, "N"},  {3, 519, 171, "N"},
                 {4, 519, 171, "N"},  {5, 519, 171, "N"},  {6, 519, 171, "N"},  {7, 519, 171, "N"},
                 {8, 519, 171, "N"},  {9, 519, 171, "N"},  {10, 519, 171, "N"}, {11, 519, 171, "N"},
                 {12, 519, 171, "N"}, {13, 519, 171, "N"}, {14, 519, 171, "N"}, {15, 519, 171, "N"},
                 {16, 519, 171, "N"}, {17, 519, 171, "N"}, {18, 519, 171, "N"}, {19, 519, 171, "N"},
                 {20, 519, 171, "N"}, {21, 519, 171, "N"}};
    bool ok = true;
    int seed = 40;
    for (const Skin& skin : skins) {
        std::string relative = std::string("Themes/") + skin.letter + "/" + std::to_string(skin.number) + ".yrk";
        std::vector<uint8_t> bytes = SheetPng({relative, skin.width, skin.height, 1, 1, true}, seed++);
        std::filesystem::create_directories(folder / "Themes" / skin.letter);
        std::ofstream out(folder / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ok &= static_cast<bool>(out);
    }
    return ok && std::filesystem::exists(folder / "Config" / "ClientId.ini");
}

} // namespace client::tools
