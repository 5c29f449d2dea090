/*
 * Redirects the client's program folder to a unique directory and back. The folder is global
 * state, so nested instances must end in reverse order of creation, each restoring the one before.
 */
#include "support/temp_folder.h"

#include "platform/ini.h"
#include "platform/paths.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

namespace client::test {
namespace fs = std::filesystem;

TempAppFolder::TempAppFolder() {
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "client-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    previous_ = AppFolder();
    SetAppFolder(path_);
    // Values cached from the former folder must not answer for this one.
    ClearIniCache();
}

TempAppFolder::~TempAppFolder() {
    SetAppFolder(previous_);
    ClearIniCache();
    std::error_code ec;
    // With an error_code a failed removal does not throw out of the destructor.
    fs::remove_all(path_, ec);
}

void TempAppFolder::Write(std::string_view relative, std::string_view bytes) const {
    fs::path p = path_ / fs::path(std::string(relative));
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempAppFolder::Write(std::string_view relative, const std::vector<unsigned char>& bytes) const {
    Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A missing file reads as "", the same as an empty one.
std::string TempAppFolder::Read(std::string_view relative) const {
    std::ifstream in(path_ / fs::path(std::string(relative)), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace client::test
