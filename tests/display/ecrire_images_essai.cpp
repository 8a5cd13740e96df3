// ecrire_images_essai FOLDER: writes the display suites' pictures into FOLDER, emptied first.
#include <cstdio>
#include <filesystem>

#include "platform/vcl.h"
#include "tests/display/images_essai.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ecrire_images_essai FOLDER\n");
        return 2;
    }
    const std::filesystem::path racine = argv[1];
    InitializeApplication(argc, argv);
    std::filesystem::remove_all(racine);
    essai::ecrire_images(racine);
    return 0;
}
