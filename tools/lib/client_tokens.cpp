#include "client_tokens.h"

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
    for (size_t i = 0; i < 4; ++i) out << "Token" << i + 1 << "=" << SampleClientTokens()[i] << "\r\n";
}

} // namespace client::tools
