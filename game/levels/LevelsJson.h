#pragma once
// The designed level list as JSON (content/levels/levels.json), the form designers edit:
// {"levels": [{"startingStarCount": 3, ..., "enemies": [{"enemyType": "Soldior", ...}]}]}.
// Enemy kinds go by their names; "waveCount" (5), "hasInvert" and "useOnce" (false) may be
// left out, and a level may carry a "note" for the designer.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelClass.h"

namespace skyrun {

class LevelsJson {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
    static constexpr std::int32_t kDefaultWaveCount = 5;

    static std::filesystem::path DefaultPath();
    // The levels, or nothing with `error` naming the record index and field at fault.
    static std::optional<std::vector<LevelClass>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<LevelClass>> ReadFile(const std::filesystem::path& path,
                                                           std::string& error);
    // The designed levels for a run: a file that cannot be read or holds no level logs why
    // and gives Fallback(), so the game keeps running.
    static std::vector<LevelClass> Load(const std::filesystem::path& path);
    // One gentle level of soldiers, then the closing entry the director never plays as designed.
    static std::vector<LevelClass> Fallback();
    // JSON text that Parse reads back to the same levels.
    static std::string Format(const std::vector<LevelClass>& levels);

    static std::string_view EnemyTypeName(EnemyTypes type);
    static std::optional<EnemyTypes> EnemyTypeNamed(std::string_view name);
};

}  // namespace skyrun
