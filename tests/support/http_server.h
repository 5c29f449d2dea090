// A tiny HTTP server for tests on a loopback address: it answers each request with the raw bytes
// scripted for its path (status line, headers and body exactly as given, then the connection is
// closed), or 404 for a path without script, and records the paths asked for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace client::test {

class TinyHttpServer {
public:
    TinyHttpServer();
    ~TinyHttpServer();
    bool Listen(std::string_view address, uint16_t port);
    // The bytes written in answer to a GET of `path` (e.g. "/maps/map5.ztc").
    void Serve(std::string path, std::string response);
    // A whole 200 answer carrying `body`.
    static std::string Ok(std::string_view body);
    // An answer that announces `body` and more, then stops after `sent` bytes of it.
    static std::string Cut(std::string_view body, size_t sent);
    // The paths requested so far, in order.
    std::vector<std::string> requests;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::map<std::string, std::string> responses_;
};

} // namespace client::test
