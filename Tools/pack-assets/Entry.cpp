#include "Packer.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    using namespace brisq::assets;
    if (argc != 4) {
        std::fputs("usage: pack-assets SOURCES OUTPUT CACHE\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // A changed packer may draw the same source differently, so the program is its own version.
        const std::string version = std::to_string(std::hash<std::string>{}(ReadFile(argv[0])));
        Packer(argv[2], argv[3], version).Pack(ReadCatalogue(argv[1]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
