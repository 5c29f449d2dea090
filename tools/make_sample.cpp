// Writes a sample program folder a player can start the client from: make_sample FOLDER.
#include "client_tokens.h"
#include "sample_animations.h"
#include "sample_folder.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the pictures' captions need fonts, not a screen
    QGuiApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    if (!client::tools::WriteSampleFolder(argv[1])) {
        std::fprintf(stderr, "make_sample: could not write %s\n", argv[1]);
        return 1;
    }
    if (!client::tools::WriteSampleAnimations(argv[1])) return 1;
    if (!client::tools::WriteLoginSample(argv[1])) return 1;
    // Writing the folder is meant to stay well under 10 s on one core.
    std::printf("make_sample: wrote %s in %.2f s\n", argv[1], static_cast<double>(timer.elapsed()) / 1000.0);
    return 0;
}
