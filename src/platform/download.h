// Downloads of a web address into a file. The program fetches over HTTP or HTTPS with Qt Network,
// never answered from a download cache; tests install a downloader of their own or serve the real
// one from loopback. Waiting for the answer yields through DoEvents, so window events go on being
// handled meanwhile; a caller that must not see server messages in that time holds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace client {

struct DownloadResult {
    // The transfer ended without a network error and the body is whole (as long as the server
    // announced, when it did, and within the size limit).
    bool complete = false;
    // The HTTP status of the answer (0 when none came).
    int status = 0;
    // Bytes written to the file.
    int64_t bytes = 0;
};

class Downloader {
public:
    virtual ~Downloader() = default;
    // Fetches `address` (Windows-1252 text) into the file `target`, which is created or truncated.
    // A body longer than `maxBytes` is cut off and the result is not complete.
    virtual DownloadResult Fetch(std::string_view address, const std::filesystem::path& target,
                                 int64_t maxBytes) = 0;
};

// The downloader in force: the network one unless a test installed another.
Downloader& ActiveDownloader();
// Installs `downloader` (not owned) or, with nullptr, the network one again.
void SetDownloader(Downloader* downloader);

// Gives up a download whose server stays silent this long (milliseconds).
inline constexpr int kDownloadStallTimeoutMs = 30000;

} // namespace client
