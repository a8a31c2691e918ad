#pragma once
// Every enemy kind; indexes the level director's enemy templates and tags each spawned enemy.
#include <cstdint>

namespace skyrun {

enum class EnemyTypes : std::int32_t {
    Soldior = 0,
    Assult = 1,
    Sniper = 2,
    Big = 3,
    Robot = 4,
    CanibalTree = 5,
    VacuumTree = 6,
    AirPlane = 7,
    wind = 8,
    Cloud01 = 9,
    Cloud02 = 10,
    Cloud03 = 11,
};

inline constexpr int kEnemyTypeCount = 12;

}  // namespace skyrun
