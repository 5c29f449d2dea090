// The saved properties of one animated-picture control and the data file that keeps them beside
// its form. The file is "Forms/<form>/<control>.anigif" in the program folder: an 8-byte mark
// "ANIGIF1\n", then one record per property in the order below, "<Name>=<byte count>:<bytes>\n",
// numbers as decimal text. A property equal to its default is not written; a property the file does
// not hold, or holds in a form that does not read, takes its default.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// A colour value naming a system colour: the high bit set and the colour number in the low byte.
// 15 is the face colour of buttons.
inline constexpr int32_t kSystemColorButtonFace = static_cast<int32_t>(0x8000000Fu);

struct AniGifProperties {
    std::vector<uint8_t> GIF;       // the GIF file bytes (design mode only: run mode drops them)
    int32_t Delay = 50;             // MinFrameDelay
    int32_t Stretch = 1;            // the stretch mode, plus 8 when AutoSize is on
    int32_t Loops = 0;
    int32_t DelayLoad = 1;          // DelayAnimation (a saved -1 reads as 1)
    int32_t Mirror = 0;
    std::vector<uint8_t> MouseIcon; // a picture file's bytes, empty for none
    int32_t MousePointer = 0;
    bool Enabled = true;
    int32_t OffsetX = 0, OffsetY = 0;
    int32_t BkgFill = kSystemColorButtonFace; // BackColor
    int32_t BkgUsed = 0;                      // BackStyle
    int32_t StepDelay = 0;                    // SteppedDelay

    bool operator==(const AniGifProperties&) const = default;
};

std::vector<uint8_t> EncodeAniGifProperties(const AniGifProperties& p);
// Nullopt when the bytes do not start with the mark or a record is cut short.
std::optional<AniGifProperties> DecodeAniGifProperties(std::span<const uint8_t> bytes);

// "Forms/<form>/<control>.anigif"; both names must be bare file names (else empty).
std::string AniGifPropertiesPath(std::string_view form, std::string_view control);
bool WriteAniGifPropertiesFile(std::string_view relative, const AniGifProperties& p);
std::optional<AniGifProperties> ReadAniGifPropertiesFile(std::string_view relative);

} // namespace client
