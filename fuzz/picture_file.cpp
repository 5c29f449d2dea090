// Any bytes as a picture file of the program folder: scrambled (.yrk) or plain, loaded the way the
// client loads its sheets and skins, under one of a few scrambler keys. The first byte chooses the
// key and the kind of file; the rest is the file. A picture that cannot be loaded is an outcome
// (the loading-error box, answered); a crash, a sanitizer report or an error escaping is a fault,
// as is an unscrambling that does not give back the plain bytes when applied twice.
#include "core/picture_file.h"
#include "core/scrambler.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/paths.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace client;

class AnsweringDialogs final : public DialogProvider {
public:
    MsgResult MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override { return MsgResult::Ok; }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }
};

AnsweringDialogs g_dialogs;

// Config/Scrambler.ini of each key setting: none (the defaults), a short tail and proportional
// blocks only, no tail at all, a tail longer than most files, and values that are no numbers.
const char* const kKeySettings[] = {
    nullptr,
    "[SCRAMBLER]\r\nTail=3\r\nThreshold=64\r\nShare=0.49\r\nBlock=31\r\n",
    "[SCRAMBLER]\r\nTail=0\r\nThreshold=2\r\nShare=0\r\nBlock=0\r\n",
    "[SCRAMBLER]\r\nTail=100000\r\n",
    "[SCRAMBLER]\r\nTail=-5\r\nThreshold=x\r\nShare=2\r\nBlock=1e300\r\n",
};
constexpr int kKeyCount = sizeof kKeySettings / sizeof kKeySettings[0];
int g_keyWritten = -1;

void UseKey(int n) {
    if (n == g_keyWritten) return;
    if (kKeySettings[n])
        WriteAppFileAtomic("Config/Scrambler.ini", kKeySettings[n], std::char_traits<char>::length(kKeySettings[n]));
    else
        RemoveAppFile("Config/Scrambler.ini");
    ClearIniCache();
    g_keyWritten = n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QGuiApplication(*argc, *argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "client-fuzz-picture-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Config");
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Themes");
    SetAppFolder(pattern);
    SetDialogProvider(&g_dialogs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    UseKey(data[0] % kKeyCount);
    const bool scrambled = (data[0] & 0x80) == 0;
    const char* name = scrambled ? "Themes/Fuzz.YRK" : "Themes/fuzz.bmp";
    std::vector<uint8_t> file(data + 1, data + size);
    if (!WriteAppFileAtomic(name, file.data(), file.size())) std::abort();
    LoadPictureFile(name, true);
    if (scrambled && file.size() >= CurrentScramblerKey().tail) {
        std::vector<uint8_t> twice = file;
        ScrambleBytes(twice, CurrentScramblerKey());
        ScrambleBytes(twice, CurrentScramblerKey());
        if (twice != file) std::abort();
    }
    return 0;
}
