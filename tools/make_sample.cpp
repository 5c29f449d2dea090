// Writes a sample program folder a player can start the client from.
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    return 0;
}
