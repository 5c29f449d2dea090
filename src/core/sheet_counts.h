// The start-up counts of the numbered sheet families. Each family is numbered from 0 without gaps;
// its count is the highest number before the first missing one. A folder is listed once and the
// numbers are read from the names (letter case ignored, no leading zeros: "l01.yrk" is not sheet 1),
// so a folder of ten thousand faces costs one directory scan, not ten thousand look-ups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace client {

// The first number n in 0..limit for which `prefix` + n + `suffix` is not among `names`;
// limit + 1 when every number is there.
int FirstMissingNumber(const std::vector<std::string>& names, std::string_view prefix,
                       std::string_view suffix, int limit);

// Highest tile sheet Game Data/M/l<n>.yrk, n searched 0..256; 0 when sheet 0 is missing.
int CountTileSheets();

// Game Data/O/Sp<n>.yrk, Game Data/N/bs<n>.yrk and Game Data/J/<n>.png, n searched 0..9999. When
// number 0 is missing the family's message is shown and the program ends at once.
int CountSpellSheets();
int CountBigSpellSheets();
int CountFacePictures();

} // namespace client
