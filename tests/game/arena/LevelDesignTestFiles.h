/*
 * Finds the level design test data, reads a file whole as text or as bytes, and turns a list of
 * stored levels into plain text that can be compared line by line. The text starts with the count,
 * then gives one line per level, with its enemies indented below.
 */
#pragma once
// The level design test files kept with the tests, and the text form their .expected.txt
// files give for what a reader must make of them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/levels/StoredLevel.h"

namespace skyrun::test {

inline std::filesystem::path LevelDesignDataDir() {
    // parent_path() drops the last path component, so the data is looked for beside the content
    // directory: /x/content gives /x/tests/data/level-design.
    return std::filesystem::path(SKYRUN_CONTENT_DIR).parent_path() / "tests" / "data" /
           "level-design";
}

inline std::string FileText(const std::filesystem::path& path) {
    // Binary mode keeps line endings and byte counts as stored. A file that can't be opened yields
    // an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::string text = FileText(path);
    return {text.begin(), text.end()};
}

inline std::string Described(const std::vector<StoredLevel>& levels) {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    std::string text = "count=" + std::to_string(levels.size()) + "\n";
    for (const StoredLevel& level : levels) {
        text += "level waveCount=" + std::to_string(level.waveCount) +
                " startingStarCount=" + std::to_string(level.startingStarCount) +
                " maxEnemyCount=" + std::to_string(level.maxEnemyCount) +
                " startingEnemyCount=" + std::to_string(level.startingEnemyCount) +
                " hasInvert=" + flag(level.hasInvert) +
                " enemies=" + (level.enemies ? std::to_string(level.enemies->size()) : "null") +
                "\n";
        // An absent list reads enemies=null and an empty one enemies=0, so the two stay distinct.
        if (!level.enemies) continue;
        for (const auto& entry : *level.enemies) {
            if (!entry) {
                text += "  null\n";
                continue;
            }
            text += "  enemyType=" + std::to_string(static_cast<int>(entry->enemyType)) +
                    " enemyMax=" + std::to_string(entry->enemyMax) +
                    " spawnPriority=" + std::to_string(entry->spawnPriority) +
                    " useOnce=" + flag(entry->useOnce) + "\n";
        }
    }
    return text;
}

}  // namespace skyrun::test
