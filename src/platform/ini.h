// INI files of the program folder, with the private-profile semantics the client was written
// against: sections and keys match without regard to case and the first match wins; values come
// back trimmed of blanks (and of one pair of surrounding quotes) and cut at 254 characters; a
// missing file, section or key reads as empty text. A write creates the file and the section when
// missing and rewrites the key's line in place, keeping every other line as it was (CRLF line
// ends, Windows-1252 bytes untouched). A section, key or value holding CR, LF or NUL is refused:
// it would inject lines of its own.
//
// Parsed files are cached and re-read only when the file changes on disk (size, modification time
// or inode), so a lookup from an unchanged file costs one stat and no read.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace client {

// `file` is relative to the program folder, e.g. "Config/Account.ini".
std::string GetIniValue(std::string_view section, std::string_view key, std::string_view file);

// False when the write was refused or failed.
bool PutIniValue(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file);

// Several keys of one file written in one rewrite of it: a reader, or a process killed in the
// middle, finds either all of them or none. Refused whole (nothing written) when any one is.
struct IniWrite {
    std::string_view section, key, value;
};
bool PutIniValues(std::span<const IniWrite> writes, std::string_view file);

// Forgets every cached file (tests that swap the program folder call it).
void ClearIniCache();

} // namespace client
