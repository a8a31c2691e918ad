#pragma once
// Levels past the designed list: drawn at random with ranges that grow every 70 levels.
#include "game/arena/LevelClass.h"

namespace skyrun {

class LevelGenerator {
public:
    // 0 below level 70, 1 below 140, 2 below 210 and 3 from 210 on (level 280 and up stay 3).
    static int Tier(int level);
    // A level for zero-based `level`, its draws taken in the order the spawn table lists them.
    static LevelClass Generate(int level);
};

}  // namespace skyrun
