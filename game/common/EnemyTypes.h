#pragma once
// Every enemy kind; indexes the level director's enemy templates and tags each spawned enemy.
#include <array>
#include <cstdint>
#include <string_view>

namespace skyrun {

enum class EnemyTypes : std::int32_t {
    Soldier = 0,
    Assault = 1,
    Sniper = 2,
    Big = 3,
    Robot = 4,
    CannibalTree = 5,
    VacuumTree = 6,
    AirPlane = 7,
    wind = 8,
    Cloud01 = 9,
    Cloud02 = 10,
    Cloud03 = 11,
};

inline constexpr int kEnemyTypeCount = 12;

// Each kind's name as the levels files and the enemy templates ("Enemy/<name>") store it; the
// old spellings are data and stay as they are.
inline constexpr std::array<std::string_view, kEnemyTypeCount> kEnemyTypeNames{
    "Soldior",    "Assult",   "Sniper", "Big",     "Robot",   "CanibalTree",
    "VacuumTree", "AirPlane", "wind",   "Cloud01", "Cloud02", "Cloud03"};

}  // namespace skyrun
