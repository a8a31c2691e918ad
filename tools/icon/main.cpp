// skyrun_icon THEME_DIR NAME LAYER.svg...: the desktop icon, stacked from the game's art, in
// the hicolor theme's sizes.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/icon/IconMaker.h"

// Exits with 2 for too few arguments, 1 when a layer cannot be read or the icon cannot be made,
// and 0 otherwise. Layers are taken from the fourth argument on, in command-line order, bottom
// first.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: skyrun_icon THEME_DIR NAME LAYER.svg...\n";
        return 2;
    }
    std::vector<std::string> layers;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in.is_open()) {
            std::cerr << "skyrun_icon: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        layers.push_back(text.str());
    }
    std::string error;
    const std::string svg = skyrun::IconMaker::Stack(layers, error);
    // An empty result means Stack failed; Write is then skipped and error still holds Stack's
    // reason.
    if (svg.empty() || !skyrun::IconMaker::Write(svg, argv[1], argv[2], error)) {
        std::cerr << "skyrun_icon: " << error << "\n";
        return 1;
    }
    return 0;
}
