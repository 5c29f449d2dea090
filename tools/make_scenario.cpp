// Writes the sample server's scenario (tools/lib/sample_world.h): make_scenario FILE.
#include "sample_world.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_scenario FILE\n");
        return 2;
    }
    const std::string text = client::tools::SampleScenario();
    // Binary mode keeps line feeds as they are, and trunc drops any old contents.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open also ends up here, since the stream is then already failed and the write does
    // nothing.
    if (!out) {
        std::fprintf(stderr, "make_scenario: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
