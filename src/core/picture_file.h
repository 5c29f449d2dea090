// Pictures of the program folder decoded into images. Scrambled files (.yrk, any letter case) are
// unscrambled in memory; every other file is decoded as it is. No file is ever rewritten.
#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace client {

// The decoded picture of `path` (relative to the program folder); a null image when the file is
// missing or is no picture (a scrambled file shorter than the scrambler's tail included), after the
// loading-error box when `showError` is set.
QImage LoadPictureFile(std::string_view path, bool showError);

// The text of the loading-error box for `path`.
std::string PictureLoadErrorText(std::string_view path);

} // namespace client
