/*
 * Finds how far each numbered sheet family runs without a gap. A folder listing goes to
 * FirstMissingNumber, which marks the numbers that NumberIn reads from the names and returns the
 * first unmarked one; the count functions subtract one from it. The result is therefore the last
 * usable number, not the number of files. Tile sheets tolerate an empty family, while the others
 * end the program.
 */
#include "core/sheet_counts.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace client {
namespace {

constexpr int kLastTileSheetNumber = 256;
constexpr int kLastFamilyNumber = 9999;

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           StartsWithIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// The number a name carries between prefix and suffix, written as the counts write it; -1 otherwise.
int NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix, int limit) {
    // Demands at least one character between prefix and suffix, which also keeps the two from
    // overlapping and the length below from wrapping around.
    if (name.size() <= prefix.size() + suffix.size()) return -1;
    if (!StartsWithIgnoringCase(name, prefix) || !EndsWithIgnoringCase(name, suffix)) return -1;
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
        // Tested after each digit, so a long run of digits is rejected before n can overflow.
        if (n > limit) return -1;
    }
    return n;
}

int CountFamily(std::string_view folder, std::string_view prefix, std::string_view suffix,
                std::string_view missingMessage) {
    int missing = FirstMissingNumber(ListAppFolder(folder), prefix, suffix, kLastFamilyNumber);
    if (missing == 0) {
        MsgBox(missingMessage);
        ExitProcess(1);
    }
    // With files 0, 1 and 3 the first missing number is 2 and the result is 1; sheet 3 is ignored.
    return missing - 1;
}

} // namespace

int FirstMissingNumber(const std::vector<std::string>& names, std::string_view prefix,
                       std::string_view suffix, int limit) {
    // One flag per number 0..limit, so the listing may come in any order and repeated numbers do
    // no harm.
    std::vector<bool> present(static_cast<size_t>(limit) + 1, false);
    for (const std::string& name : names) {
        int n = NumberIn(name, prefix, suffix, limit);
        if (n >= 0) present[static_cast<size_t>(n)] = true;
    }
    for (int n = 0; n <= limit; ++n)
        if (!present[static_cast<size_t>(n)]) return n;
    return limit + 1;
}

int CountTileSheets() {
    int missing = FirstMissingNumber(ListAppFolder("Game Data/M"), "l", ".yrk", kLastTileSheetNumber);
    // A result of 0 can mean that only sheet 0 exists or that there is none, so callers must still
    // check that the sheet is there.
    return missing == 0 ? 0 : missing - 1;
}

int CountSpellSheets() {
    return CountFamily("Game Data/O", "Sp", ".yrk", "Erreur : Spells introuvable !");
}

int CountBigSpellSheets() {
    return CountFamily("Game Data/N", "bs", ".yrk", "Erreur : BigSpells introuvable !");
}

int CountFacePictures() {
    return CountFamily("Game Data/J", "", ".png", "Erreur : Faces introuvable !");
}

} // namespace client
