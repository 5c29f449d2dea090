#include "platform/ini.h"

#include "platform/paths.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace client {
namespace {

constexpr size_t kMaxValueLength = 254;

struct Entry {
    std::string section; // lower case
    std::string key;     // lower case
    std::string value;   // trimmed, unquoted, cut
};

// A remembered parse with the stat fields that tell whether it still matches the disk. The fields
// count only while exists is true.
struct CachedFile {
    std::string path; // resolved file system path
    bool exists = false;
    off_t size = 0;
    struct timespec mtime {};
    ino_t inode = 0;
    std::vector<Entry> entries;
};

std::unordered_map<std::string, CachedFile>& Cache() {
    static std::unordered_map<std::string, CachedFile> cache;
    return cache;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line end adds no empty line: "a\r\nb\n" gives "a" and "b", the same as without the
    // last "\n".
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        size_t end = nl;
        if (end > start && text[end - 1] == '\r') --end;
        lines.emplace_back(text.substr(start, end - start));
        start = nl + 1;
    }
    return lines;
}

// A section header "[name]" gives its trimmed name; otherwise nullopt-like empty flag.
bool SectionOf(std::string_view line, std::string& name) {
    std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    // The first ']' closes the name and the rest of the line is ignored, so "[ Main ] x" gives
    // "main".
    size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    name = Lower(Trim(t.substr(1, close - 1)));
    return true;
}

// Splits at the first '=', so "a=b=c" has the key "a" and the raw value "b=c". rawValue is a view
// into line and must not outlive it.
bool KeyOf(std::string_view line, std::string& key, std::string_view& rawValue) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Lower(Trim(line.substr(0, eq)));
    rawValue = line.substr(eq + 1);
    return !key.empty();
}

// The order matters: blanks outside the quotes go first, then one matching pair of quotes, so
// blanks inside the quotes survive. The cut comes last and counts only what is left. A single
// quote character alone stays as it is.
std::string CleanValue(std::string_view raw) {
    std::string_view v = Trim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.size() > kMaxValueLength) v = v.substr(0, kMaxValueLength);
    return std::string(v);
}

std::vector<Entry> Parse(const std::string& text) {
    std::vector<Entry> entries;
    std::string section;
    bool inSection = false;
    for (const std::string& line : SplitLines(text)) {
        std::string name;
        if (SectionOf(line, name)) {
            section = name;
            inSection = true;
            continue;
        }
        std::string key;
        std::string_view raw;
        // Key lines above the first section header belong to no section and are dropped. Repeated
        // sections simply add more entries under the same name.
        if (inSection && KeyOf(line, key, raw)) entries.push_back({section, key, CleanValue(raw)});
    }
    return entries;
}

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// The cached parse of `file`, refreshed when the file changed on disk.
const CachedFile& Load(std::string_view file) {
    // A name seen for the first time gets a record with an empty path, which forces the resolve
    // below. The returned reference points into the map and ends when the record is erased, so
    // callers copy out what they need.
    CachedFile& c = Cache()[std::string(file)];
    struct stat st {};
    bool statOk = !c.path.empty() && ::stat(c.path.c_str(), &st) == 0;
    if (!statOk) {
        // Not resolved yet, or the file went away: resolve the name again (letter case may differ).
        c.path = AppPath(file).string();
        statOk = !c.path.empty() && ::stat(c.path.c_str(), &st) == 0;
    }
    if (!statOk) {
        // The record stays, marked as missing. The next lookup stats again, so a file that appears
        // later is picked up.
        c.exists = false;
        c.entries.clear();
        return c;
    }
    if (c.exists && st.st_size == c.size && st.st_ino == c.inode && st.st_mtim.tv_sec == c.mtime.tv_sec &&
        st.st_mtim.tv_nsec == c.mtime.tv_nsec)
        return c;
    std::string text;
    if (!ReadText(c.path, text)) {
        c.exists = false;
        c.entries.clear();
        return c;
    }
    c.exists = true;
    // These values were taken before the read. If the file changes between the two steps, the
    // older stamp is stored, and the next lookup sees a difference and parses again.
    c.size = st.st_size;
    c.inode = st.st_ino;
    c.mtime = st.st_mtim;
    c.entries = Parse(text);
    return c;
}

bool HasLineBreakOrNul(std::string_view s) {
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

std::string GetIniValue(std::string_view section, std::string_view key, std::string_view file) {
    const CachedFile& c = Load(file);
    if (!c.exists) {
        NoteMissingAppFile(file);
        return {};
    }
    std::string s = Lower(Trim(section));
    std::string k = Lower(Trim(key));
    for (const Entry& e : c.entries)
        if (e.section == s && e.key == k) return e.value;
    return {};
}

namespace {

// Sets `key` of `section` in `lines` as a write of the file would (see ini.h); false when refused.
bool SetLine(std::vector<std::string>& lines, std::string_view section, std::string_view key,
             std::string_view value) {
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value)) return false;
    std::string sectionName(Trim(section));
    std::string keyName(Trim(key));
    if (sectionName.empty() || keyName.empty() || keyName.find('=') != std::string::npos) return false;
    const std::string wantSection = Lower(sectionName);
    const std::string wantKey = Lower(keyName);
    const std::string newLine = keyName + "=" + std::string(value);

    bool inTarget = false;
    bool sectionFound = false;
    size_t insertAt = lines.size(); // after the last key line of the target section
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name;
        if (SectionOf(lines[i], name)) {
            if (inTarget) break; // the key was not in the first matching section
            inTarget = (name == wantSection);
            if (inTarget) {
                sectionFound = true;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inTarget) continue;
        std::string k;
        std::string_view raw;
        if (KeyOf(lines[i], k, raw)) {
            if (k == wantKey) {
                lines[i] = newLine;
                done = true;
            } else {
                insertAt = i + 1;
            }
        } else if (!Trim(lines[i]).empty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionFound) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
        } else {
            lines.push_back("[" + sectionName + "]");
            lines.push_back(newLine);
        }
    }
    return true;
}

} // namespace

bool PutIniValue(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file) {
    const IniWrite write{section, key, value};
    return PutIniValues({&write, 1}, file);
}

bool PutIniValues(std::span<const IniWrite> writes, std::string_view file) {
    std::filesystem::path path = AppPath(file);
    if (path.empty()) return false;
    std::string text;
    ReadText(path.string(), text); // a missing file is written anew
    std::vector<std::string> lines = SplitLines(text);
    for (const IniWrite& w : writes)
        if (!SetLine(lines, w.section, w.key, w.value)) return false;
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    bool ok = WriteAppFileAtomic(file, out.data(), out.size());
    Cache().erase(std::string(file));
    return ok;
}

void ClearIniCache() { Cache().clear(); }

} // namespace client
