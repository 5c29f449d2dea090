#include "client_tokens.h"

#include "sample_creation.h"
#include "sample_folder.h"
#include "sample_skins.h"

#include "screens/FraNewPers.h"

#include <QImage>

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
    bool ok = true;
    auto write = [&](const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream out(folder / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ok &= static_cast<bool>(out);
    };
    // The login screen, its background animation, the character choice, the wait and loading
    // boxes, account creation and password change.
    ok &= WriteLoginSkins(folder);
    // The character creation: its background with the portraits, the intro, the name panel and
    // the big picture of each portrait's character.
    write("Themes/L/13.yrk", ScrambledPng(CreationBackground()));
    write("Themes/L/14.yrk", ScrambledPng(CreationIntro()));
    write("Themes/L/15.yrk", ScrambledPng(CreationNamePanel()));
    for (int i = 0; i < kPortraitCount; ++i)
        write("Themes/N/" + std::to_string(i) + ".yrk", ScrambledPng(CreationCharacter(i)));
    return ok && std::filesystem::exists(folder / "Config" / "ClientId.ini");
}

} // namespace client::tools
