#include "game/main/AutoplayRunLog.h"

#include <cstdio>

#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

namespace {

const char* DeathName(DeathType death) {
    return death == DeathType::BulletHitDeath ? "BulletHitDeath" : "EatenDeath";
}

}  // namespace

void AutoplayRunLog::Update() {
    GameManager* game = World::Current().FindObjectOfType<GameManager>();
    if (game != game_.Get()) {
        // A new run (the arena was loaded again): its coins count from here.
        game_ = game;
        reported_ = false;
        balanceAtStart_ = DataStorage::GetCurrencyBalance(CurrencyName::KiroCoin);
    }
    if (game && !reported_ && game->resultsShown) Report(*game);
}

void AutoplayRunLog::Report(const GameManager& game) {
    reported_ = true;
    ++runs_;
    RunResult result;
    result.level = game.levelManager ? game.levelManager->CurrentLevel() : 0;
    result.score = game.PlayerScore();
    result.death = game.deathType;
    result.coins = DataStorage::GetCurrencyBalance(CurrencyName::KiroCoin) - balanceAtStart_;
    std::printf("%s\n", Summary(runs_, result).c_str());
    std::fflush(stdout);
}

std::string AutoplayRunLog::Summary(int run, const RunResult& result) {
    return "autoplay run " + std::to_string(run) + ": level " + std::to_string(result.level) +
           ", score " + std::to_string(result.score) + ", death " + DeathName(result.death) +
           ", coins " + std::to_string(result.coins);
}

}  // namespace skyrun
