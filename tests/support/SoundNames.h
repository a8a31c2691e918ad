#pragma once
// The names of the sounds the synthesiser makes (asked of the built tool itself), and the
// rule by which an animation event names a sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace skyrun::test {

inline std::set<std::string> SynthesisedSoundNames() {
    // The synthesiser is built beside the game.
    const std::filesystem::path synth =
        std::filesystem::path(SKYRUN_BINARY).parent_path() / "skyrun_synth";
    // Appended piece by piece: GCC 12 warns falsely on a chain of string additions here.
    std::string command = "\"";
    command += synth.string();
    command += "\" --list";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    std::set<std::string> names;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

// An event whose operation ends in "Sound" and that is given a text argument plays the sound
// that text names (without one, the receiver picks the sound itself).
inline bool IsSoundEvent(std::string_view function) { return function.ends_with("Sound"); }

}  // namespace skyrun::test
