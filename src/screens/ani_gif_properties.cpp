// Data file of an animated-picture control's saved properties (see ani_gif_properties.h).
#include "screens/ani_gif_properties.h"

#include "platform/paths.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace client {
namespace {

// The decoder requires all eight bytes, the newline included, and the first record starts right
// after them.
constexpr std::string_view kMark = "ANIGIF1\n";

// Writes one record, for example "Delay=3:100\n". The byte count goes before the value, so raw GIF
// bytes may contain '=', ':' or a newline without any escaping.
void PutRecord(std::vector<uint8_t>& out, std::string_view name, std::span<const uint8_t> value) {
    const std::string head = std::string(name) + "=" + std::to_string(value.size()) + ":";
    out.insert(out.end(), head.begin(), head.end());
    out.insert(out.end(), value.begin(), value.end());
    out.push_back('\n');
}

void PutNumber(std::vector<uint8_t>& out, std::string_view name, int32_t value, int32_t def) {
    // A missing record means the default to the decoder, so Delay 50 writes nothing and Delay 100
    // writes a record.
    if (value == def) return;
    const std::string text = std::to_string(value);
    PutRecord(out, name, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Changes the field only if the whole value is a decimal number that fits 32 bits. Empty text,
// "12x" or an overflowing number leaves the field as it was, and the rest of the file is still
// read.
void ReadNumber(std::span<const uint8_t> value, int32_t& field) {
    const char* first = reinterpret_cast<const char*>(value.data());
    int32_t v = 0;
    auto [end, ec] = std::from_chars(first, first + value.size(), v);
    if (ec == std::errc{} && end == first + value.size()) field = v;
}

} // namespace

std::vector<uint8_t> EncodeAniGifProperties(const AniGifProperties& p) {
    // The struct's own defaults decide what is left out. Changing one of them also changes what
    // existing files mean, since a property omitted earlier then reads as the new default.
    const AniGifProperties d;
    std::vector<uint8_t> out(kMark.begin(), kMark.end());
    if (!p.GIF.empty()) PutRecord(out, "GIF", p.GIF);
    PutNumber(out, "Delay", p.Delay, d.Delay);
    PutNumber(out, "Stretch", p.Stretch, d.Stretch);
    PutNumber(out, "Loops", p.Loops, d.Loops);
    PutNumber(out, "DelayLoad", p.DelayLoad, d.DelayLoad);
    PutNumber(out, "Mirror", p.Mirror, d.Mirror);
    if (!p.MouseIcon.empty()) PutRecord(out, "MouseIcon", p.MouseIcon);
    PutNumber(out, "MousePointer", p.MousePointer, d.MousePointer);
    // The default is the literal 1 here, not taken from d, so it has to be kept in step with the
    // struct's Enabled.
    PutNumber(out, "Enabled", p.Enabled ? 1 : 0, 1);
    PutNumber(out, "OffsetX", p.OffsetX, d.OffsetX);
    PutNumber(out, "OffsetY", p.OffsetY, d.OffsetY);
    PutNumber(out, "BkgFill", p.BkgFill, d.BkgFill);
    PutNumber(out, "BkgUsed", p.BkgUsed, d.BkgUsed);
    PutNumber(out, "StepDelay", p.StepDelay, d.StepDelay);
    return out;
}

std::optional<AniGifProperties> DecodeAniGifProperties(std::span<const uint8_t> bytes) {
    // The size test must come first, because std::equal reads as many bytes as the mark has.
    if (bytes.size() < kMark.size() || !std::equal(kMark.begin(), kMark.end(), bytes.begin())) return std::nullopt;
    AniGifProperties p;
    size_t pos = kMark.size();
    while (pos < bytes.size()) {
        // If '=' is missing, this scan stops at the end and the colon scan starts there too, so
        // the one test after them catches either separator missing.
        size_t eq = pos;
        while (eq < bytes.size() && bytes[eq] != '=') ++eq;
        size_t colon = eq;
        while (colon < bytes.size() && bytes[colon] != ':') ++colon;
        if (colon >= bytes.size()) return std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(bytes.data() + pos), eq - pos);
        size_t length = 0;
        const char* lf = reinterpret_cast<const char*>(bytes.data() + eq + 1);
        auto [end, ec] = std::from_chars(lf, reinterpret_cast<const char*>(bytes.data() + colon), length);
        // The count must be digits right up to the colon. An empty count, a sign or a stray
        // character rejects the whole file, because without a length the next record cannot be
        // found.
        if (ec != std::errc{} || end != reinterpret_cast<const char*>(bytes.data() + colon)) return std::nullopt;
        const size_t start = colon + 1;
        // The colon lies inside the data, so start is at most the size and the subtraction cannot
        // wrap. The extra byte is the closing newline: a length of 3 needs at least 4 bytes from
        // start.
        if (bytes.size() - start < length + 1 || bytes[start + length] != '\n') return std::nullopt;
        const std::span<const uint8_t> value = bytes.subspan(start, length);
        // Moves on by length before the name is examined, so a record with an unknown name is
        // skipped. When a name occurs twice, the later readable value wins.
        pos = start + length + 1;

        if (name == "GIF") p.GIF.assign(value.begin(), value.end());
        else if (name == "MouseIcon") p.MouseIcon.assign(value.begin(), value.end());
        else if (name == "Delay") ReadNumber(value, p.Delay);
        else if (name == "Stretch") ReadNumber(value, p.Stretch);
        else if (name == "Loops") ReadNumber(value, p.Loops);
        else if (name == "DelayLoad") ReadNumber(value, p.DelayLoad);
        else if (name == "Mirror") ReadNumber(value, p.Mirror);
        else if (name == "MousePointer") ReadNumber(value, p.MousePointer);
        else if (name == "OffsetX") ReadNumber(value, p.OffsetX);
        else if (name == "OffsetY") ReadNumber(value, p.OffsetY);
        else if (name == "BkgFill") ReadNumber(value, p.BkgFill);
        else if (name == "BkgUsed") ReadNumber(value, p.BkgUsed);
        else if (name == "StepDelay") ReadNumber(value, p.StepDelay);
        else if (name == "Enabled") {
            // Starts at 1 so that an unreadable value leaves the control enabled; a readable
            // number other than 0 also enables it.
            int32_t e = 1;
            ReadNumber(value, e);
            p.Enabled = e != 0;
        }
    }
    if (p.DelayLoad == -1) p.DelayLoad = 1;
    return p;
}

std::string AniGifPropertiesPath(std::string_view form, std::string_view control) {
    if (!IsBareFileName(form) || !IsBareFileName(control)) return {};
    return "Forms/" + std::string(form) + "/" + std::string(control) + ".anigif";
}

bool WriteAniGifPropertiesFile(std::string_view relative, const AniGifProperties& p) {
    const std::string path(relative);
    const size_t slash = path.find_last_of('/');
    // The folder has to exist before the file is written: "Forms/a/b.anigif" first creates
    // "Forms/a". A path without a slash needs no folder.
    if (slash != std::string::npos && !CreateAppFolder(path.substr(0, slash))) return false;
    const std::vector<uint8_t> bytes = EncodeAniGifProperties(p);
    return WriteAppFileAtomic(relative, bytes.data(), bytes.size());
}

// An unreadable file and malformed contents both give nullopt, so callers cannot tell them apart.
std::optional<AniGifProperties> ReadAniGifPropertiesFile(std::string_view relative) {
    const auto bytes = ReadAppFile(relative);
    if (!bytes) return std::nullopt;
    return DecodeAniGifProperties(*bytes);
}

} // namespace client
