#pragma once
// What a kill or a bonus made by a field enemy pays the player: the score, the pop-up over the
// spot and the achievements the contact reports.
#include "engine/core/Math.h"
#include "game/arena/RunContext.h"
#include "game/common/EnemyTypes.h"

namespace skyrun {

class EnemyRewards {
public:
    // Adds `amount` to the run's score and shows "+amount" at `at`.
    static void PayBonus(const RunContext& run, int amount, Vec3 at);
    // Counts one enemy killed and reports the kill achievements, in their order.
    static void CountKill(RunScore& score);
    // Score for a soldier a tree eats: basic, assault and sniper only (0: not eaten).
    static int EatenScore(EnemyTypes type);
};

}  // namespace skyrun
