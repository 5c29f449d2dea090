// The client executable: the application object (with the last-resort trap), then the assembled
// client.
#include "app/assembly.h"
#include "platform/client_application.h"

#include <cstdlib>

int main(int argc, char** argv) {
    // The player windows place themselves and each other, which only X11 allows; under a Wayland
    // session the client runs through XWayland.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    client::ClientApplication app(argc, argv);
    client::AssembleClient();
    return app.exec();
}
