// A scripted game server for trying the client by hand: serves a scenario file (see
// tools/lib/scripted_server.h for its notation) and prints every message the client sends.
//   sample_server --listen 127.0.0.1 --port 5236 --scenario tools/scenarios/sample.txt
#include "scripted_server.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Messages arrive without their end mark, so the format puts the $ back and a line reads as script
// notation.
void Log(std::string_view message) {
    std::string line = client::tools::EncodeNotation(message);
    std::printf("client: %s$\n", line.c_str());
    // Output to a pipe or file is usually held in a buffer, so without the flush messages would
    // show up late.
    std::fflush(stdout);
}

int Usage() {
    std::fprintf(stderr, "usage: sample_server --listen ADDRESS --port PORT --scenario FILE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string address = "127.0.0.1";
    std::string scenario;
    long port = 5236;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option needs a value, so a trailing --port with nothing after it is a usage error.
        if (i + 1 >= argc) return Usage();
        if (arg == "--listen")
            address = argv[++i];
        else if (arg == "--port")
            port = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--scenario")
            scenario = argv[++i];
        else
            return Usage();
    }
    // strtol gives 0 for text such as "abc", which stops here; the upper bound lets the later cast
    // to uint16_t keep the value.
    if (scenario.empty() || port <= 0 || port > 65535) return Usage();

    QFile file(QString::fromLocal8Bit(scenario.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sample_server: cannot read %s\n", scenario.c_str());
        return 1;
    }
    QByteArray text = file.readAll();
    // Declared after app, so it is destroyed before the application object.
    client::tools::ScriptedServer server;
    std::string error;
    if (!server.LoadScenario(std::string_view(text.constData(), static_cast<size_t>(text.size())), &error)) {
        std::fprintf(stderr, "sample_server: %s: %s\n", scenario.c_str(), error.c_str());
        return 1;
    }
    // Set before listening, so that the first message is printed too.
    server.SetMessageLog(Log);
    if (!server.Listen(address, static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "sample_server: cannot listen on %s:%ld\n", address.c_str(), port);
        return 1;
    }
    std::printf("sample_server: listening on %s:%ld\n", address.c_str(), port);
    std::fflush(stdout);
    // Script pauses run on timers, so they pass only while this loop runs.
    return app.exec();
}
