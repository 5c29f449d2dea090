// A fresh program folder for one test: created empty, made the program folder, removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace client::test {

class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder (parents created), bytes as given.
    void Write(std::string_view relative, std::string_view bytes) const;
    void Write(std::string_view relative, const std::vector<unsigned char>& bytes) const;
    std::string Read(std::string_view relative) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace client::test
