// The login screen's four animated buttons for a sample program folder: small generated GIFs,
// each kept in the saved properties of its control (Forms/frmMainMenu/ucAniGIF1..4.anigif).
#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace client::tools {

// A generated animation of `frames` opaque frames covering width x height, 10 ms each, looping
// forever; `hue` (0..5) picks its colour, `glyph` (0..3) the mark drawn on it and `caption` the
// word written beside the mark (none when empty).
std::vector<uint8_t> MakeButtonAnimation(int width, int height, int frames, int hue, int glyph,
                                         const QString& caption = {});

// Writes the four controls' property files below `programFolder`. False on a write failure.
bool WriteSampleAnimations(const std::filesystem::path& programFolder);

} // namespace client::tools
