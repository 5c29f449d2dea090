// Files of the program folder. Every path the client uses is relative to the program folder (the
// executable's folder unless a test sets another), written with '/' ('\' is accepted and means the
// same), in Windows-1252, and resolved without regard to letter case, as on the file systems the
// game data comes from. Existence tests take names literally: no wildcard has a meaning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

void SetAppFolder(const std::filesystem::path& folder);
const std::filesystem::path& AppFolder();

// The file system path of `relative`: each existing component is matched without regard to case
// (an exact match first); components that do not exist keep the spelling given, so the path can be
// created. A path that would leave the program folder ("..", an absolute path) resolves to an
// empty path.
std::filesystem::path AppPath(std::string_view relative);

// True when an entry (file or folder) of that exact name exists; any problem gives false.
bool FileExistsInAppFolder(std::string_view relative);

// The names (Windows-1252) of the entries of one folder of the program folder; empty when missing.
std::vector<std::string> ListAppFolder(std::string_view relativeFolder);

// Creates the folder (and its parents) when no entry of that name exists in any letter case.
bool CreateAppFolder(std::string_view relativeFolder);

// A bare file name: not empty, no path separator, no drive, no "." or "..", no control character.
// Names that come from the server or a data file must pass this before they choose a file.
bool IsBareFileName(std::string_view name);

// The files of the program folder that were read for and not found, each once, in the order first
// asked for: what a program folder lacks for the windows opened so far. Kept for the checks of a
// program folder's completeness; a lookup that only asks whether a file is there is not counted.
void NoteMissingAppFile(std::string_view relative);
std::vector<std::string> MissingAppFiles();
void ForgetMissingAppFiles();

// Whole-file read; nullopt when the file is missing or unreadable (a missing one is noted).
std::optional<std::vector<uint8_t>> ReadAppFile(std::string_view relative);

// Writes to a temporary file beside the target and renames it over the target, so a reader never
// sees a half-written file. False on any failure (the old file is then untouched).
bool WriteAppFileAtomic(std::string_view relative, const void* data, size_t size);

// Removes a file of the program folder; false when it was not there or could not be removed.
bool RemoveAppFile(std::string_view relative);

// Windows-1252 to UTF-8 and back, for file names.
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text);

} // namespace client
