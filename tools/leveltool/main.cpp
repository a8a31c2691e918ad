// leveltool: converts the designed levels between levels.json and the level design file.
#include <iostream>
#include <string>
#include <vector>

#include "tools/leveltool/LevelTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return skyrun::LevelTool(std::cout, std::cerr).Run(arguments);
}
