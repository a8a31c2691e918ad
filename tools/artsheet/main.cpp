// skyrun_artsheet OUT.png: every sprite of the game on one labelled sheet.
#include <iostream>

#include "engine/platform/Paths.h"
#include "tools/artsheet/ArtSheet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: skyrun_artsheet OUT.png\n";
        return 2;
    }
    return skyrun::ArtSheet::Render(skyrun::Paths::ContentDir() / "art", argv[1]) ? 0 : 1;
}
