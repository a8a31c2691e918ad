/*
 * Pays out score and reports achievements through static calls that keep no state of their own;
 * the kill counter and the score live in the run that is passed in.
 */
#include "game/enemies/EnemyRewards.h"

#include "game/arena/RunHud.h"
#include "game/arena/RunScore.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void EnemyRewards::PayBonus(const RunContext& run, int amount, Vec3 at) {
    if (run.score) run.score->AddScore(amount);
    // The two parts are independent, so a run without a HUD still gets its points.
    if (run.hud) run.hud->ShowBonus(amount, at);
}

void EnemyRewards::CountKill(RunScore& score) {
    score.enemiesKilled += 1;
    ISocialPlugin& social = PluginManager::socialPlugin();
    social.UnlockFirstKill();
    social.IncrementUltimateKiller();
    social.IncrementProKiller();
}

int EnemyRewards::EatenScore(EnemyTypes type) {
    switch (type) {
        case EnemyTypes::Sniper: return RunScore::SNIPER_KILL_POINT;
        case EnemyTypes::Assault: return RunScore::ASSAULT_KILL_POINT;
        case EnemyTypes::Soldier: return RunScore::SOLDIER_KILL_POINT;
        // Zero doubles as "not eaten": a type without a case here is left alone by the tree's
        // mouth.
        default: return 0;
    }
}

}  // namespace skyrun
