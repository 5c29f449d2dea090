/*
 * Reads a picture file whole into memory, through the unscrambler when its name ends in .yrk, and
 * lets Qt decode it from those bytes.
 */
#include "core/picture_file.h"

#include "core/scrambler.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

namespace client {
namespace {

bool IsScrambledName(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view ext = path.substr(path.size() - 4);
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(ext[0]) == '.' && lower(ext[1]) == 'y' && lower(ext[2]) == 'r' && lower(ext[3]) == 'k';
}

} // namespace

std::string PictureLoadErrorText(std::string_view path) {
    return "Erreur de chargement de " + std::string(path) + "\nVerifiez qu'il soit pr\xE9sent.";
}

QImage LoadPictureFile(std::string_view path, bool showError) {
    auto bytes = IsScrambledName(path) ? ReadUnscrambled(path) : ReadAppFile(path);
    QImage image;
    // A missing or empty file skips the decoding and undecodable bytes fail in it; either way
    // `image` stays null, the one test for the error box.
    if (bytes && !bytes->empty()) image.loadFromData(bytes->data(), static_cast<int>(bytes->size()));
    if (image.isNull() && showError) MsgBox(PictureLoadErrorText(path));
    return image;
}

} // namespace client
