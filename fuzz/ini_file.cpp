// Any bytes as an INI file of the program folder, read through the private-profile reader: every
// section and key the text seems to name is looked up, then one key is written and read back.
// Faults besides crashes: a value longer than 254 characters, a written value that does not read
// back, or a write that changes what another key reads.
#include "platform/ini.h"
#include "platform/paths.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace {

constexpr const char* kFile = "Config/Fuzz.ini";

void Check(bool ok) {
    if (!ok) std::abort();
}

// A name as the reader compares it: without surrounding blanks, ASCII letters in lower case.
std::string Normal(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.remove_suffix(1);
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "client-fuzz-ini-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Config");
    client::SetAppFolder(pattern);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace client;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(WriteAppFileAtomic(kFile, text.data(), text.size()));
    ClearIniCache();

    // The names as the text writes them: "[name]" lines and the part of a line before "=".
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    size_t start = 0;
    while (start < text.size() && names.size() < 64) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t open = line.find('['), close = line.find(']');
        if (open != std::string::npos && close != std::string::npos && open < close)
            section = line.substr(open + 1, close - open - 1);
        else if (const size_t eq = line.find('='); eq != std::string::npos)
            names.emplace_back(section, line.substr(0, eq));
    }
    names.emplace_back("CONFIG", "Screen");
    std::vector<std::string> before;
    for (const auto& [s, k] : names) {
        before.push_back(GetIniValue(s, k, kFile));
        Check(before.back().size() <= 254);
    }

    Check(PutIniValue("Fuzz", "Written", "valeur \351crite", kFile));
    Check(GetIniValue("fuzz", "WRITTEN", kFile) == "valeur \351crite");
    for (size_t i = 0; i < names.size(); ++i)
        if (Normal(names[i].first) != "fuzz" || Normal(names[i].second) != "written")
            Check(GetIniValue(names[i].first, names[i].second, kFile) == before[i]);
    return 0;
}
