/*
 * Maps names relative to the program folder onto real paths and does the file work on them. Names
 * arrive as Windows-1252 with either slash; AppPath turns them into UTF-8 paths, matching existing
 * entries without regard to ASCII case. The other file functions resolve through it and treat its
 * empty path as a refusal. Two function-local statics are shared by all calls: the chosen folder
 * and the list of files found missing. File system failures are mostly reported through the return
 * value, by way of error_code.
 */
#include "platform/paths.h"

#include "platform/text_encoding.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace client {
namespace fs = std::filesystem;
namespace {

// Empty means not chosen yet; AppFolder then fills it in.
fs::path& Folder() {
    static fs::path folder;
    return folder;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A to Z are folded, so accented letters must match byte for byte.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Splits at '/' and '\', dropping empty components and ".".
std::vector<std::string_view> Components(std::string_view relative) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // Runs one step past the end so that the last component is stored too. No component can hold a
    // slash, so appending one never replaces the path built so far.
    for (size_t i = 0; i <= relative.size(); ++i) {
        if (i == relative.size() || relative[i] == '/' || relative[i] == '\\') {
            std::string_view part = relative.substr(start, i - start);
            if (!part.empty() && part != ".") out.push_back(part);
            start = i + 1;
        }
    }
    return out;
}

std::vector<std::string>& Missing() {
    static std::vector<std::string> missing;
    return missing;
}

} // namespace

void NoteMissingAppFile(std::string_view relative) {
    std::vector<std::string>& missing = Missing();
    // Names are compared as spelled by the caller: the same file asked for with another case or
    // slash is a second entry.
    if (std::find(missing.begin(), missing.end(), relative) == missing.end()) missing.emplace_back(relative);
}

std::vector<std::string> MissingAppFiles() { return Missing(); }

void ForgetMissingAppFiles() { Missing().clear(); }

std::string Cp1252ToUtf8(std::string_view text) {
    // ASCII bytes are the same in both encodings, so such text skips the conversion.
    bool ascii = true;
    for (unsigned char c : text) ascii = ascii && c < 0x80;
    if (ascii) return std::string(text);
    return ToQString(text).toUtf8().toStdString();
}

std::string Utf8ToCp1252(std::string_view text) {
    bool ascii = true;
    for (unsigned char c : text) ascii = ascii && c < 0x80;
    if (ascii) return std::string(text);
    return FromQString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void SetAppFolder(const fs::path& folder) { Folder() = folder; }

// The first call without a set folder fixes the choice for later ones. Call it after the
// application object exists, or SetAppFolder first; otherwise the current folder is kept.
const fs::path& AppFolder() {
    fs::path& folder = Folder();
    if (folder.empty()) {
        if (QCoreApplication::instance())
            folder = fs::path(QCoreApplication::applicationDirPath().toStdString());
        else
            folder = fs::current_path();
    }
    return folder;
}

// Resolves one component at a time: the exact spelling, then a scan of the folder for one
// differing in case. With "config/Account.ini" on disk, "Config\account.ini" finds it. The path
// need not exist, so that callers can create it.
fs::path AppPath(std::string_view relative) {
    if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\')) relative.remove_prefix(1);
    fs::path current = AppFolder();
    bool exists = true;
    for (std::string_view part : Components(relative)) {
        // Refused anywhere in the name, even in "a/../b", which would stay inside the folder.
        if (part == ".." || part.find(':') != std::string_view::npos) return {};
        std::string name = Cp1252ToUtf8(part);
        if (exists) {
            std::error_code ec;
            fs::path exact = current / name;
            // symlink_status does not follow links, so a link whose target is gone still counts as
            // an entry.
            if (fs::exists(fs::symlink_status(exact, ec))) {
                current = exact;
                continue;
            }
            bool found = false;
            // If `current` cannot be listed, `ec` is set, the loop does not run and the component
            // counts as absent.
            for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
                std::string entry = it->path().filename().string();
                if (SameIgnoringCase(entry, name)) {
                    current = it->path();
                    found = true;
                    break;
                }
            }
            if (found) continue;
            // Nothing can exist below an absent component, so the rest is appended as written,
            // without further lookups.
            exists = false;
        }
        current /= name;
    }
    return current;
}

bool FileExistsInAppFolder(std::string_view relative) {
    for (unsigned char c : relative)
        if (c < 0x20) return false;
    fs::path p = AppPath(relative);
    // Without components AppPath gives the program folder itself, which must not pass for a file.
    if (p.empty() || Components(relative).empty()) return false;
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Files and subfolders alike, in the order the file system gives them; a folder that cannot be
// opened gives an empty list.
std::vector<std::string> ListAppFolder(std::string_view relativeFolder) {
    std::vector<std::string> names;
    fs::path p = AppPath(relativeFolder);
    if (p.empty()) return names;
    std::error_code ec;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(Utf8ToCp1252(it->path().filename().string()));
    return names;
}

bool CreateAppFolder(std::string_view relativeFolder) {
    fs::path p = AppPath(relativeFolder);
    if (p.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(p, ec)) return true;
    // create_directories returns false when the folder already exists, for instance made meanwhile
    // by another process; the second test turns that into success.
    return fs::create_directories(p, ec) || fs::is_directory(p, ec);
}

bool IsBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Read as unsigned, since a signed char would make accented letters negative and refuse them
    // as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

// An empty file gives an empty vector, while nullopt means refused, missing or unreadable. Only a
// missing one is noted in the list.
std::optional<std::vector<uint8_t>> ReadAppFile(std::string_view relative) {
    fs::path p = AppPath(relative);
    if (p.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(p, ec)) {
        NoteMissingAppFile(relative);
        return std::nullopt;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool WriteAppFileAtomic(std::string_view relative, const void* data, size_t size) {
    fs::path target = AppPath(relative);
    if (target.empty()) return false;
    // The temporary file sits beside the target because a rename replaces a file in one step only
    // within one file system. The process id keeps two running programs from writing the same one.
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Flushed before the test so that an error held back by buffering, such as a full disk,
        // shows before the old file is replaced.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool RemoveAppFile(std::string_view relative) {
    fs::path target = AppPath(relative);
    if (target.empty()) return false;
    std::error_code ec;
    // Keeps folders from being removed, as fs::remove would delete an empty one.
    if (!fs::is_regular_file(target, ec)) return false;
    return fs::remove(target, ec);
}

} // namespace client
