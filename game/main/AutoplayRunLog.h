#pragma once
// Watches the runs the autopilot plays and prints a line as each one ends, once its results
// (and their pay-out) are shown: "autoplay run 3: level 4, score 2450, death BulletHitDeath,
// coins 120". It lives on the process-long services object, across the arena's reloads.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/DeathType.h"

namespace skyrun {

class GameManager;

struct RunResult {
    int level = 0;
    int score = 0;
    DeathType death = DeathType::EatenDeath;
    int coins = 0;
};

class AutoplayRunLog final : public Component {
public:
    int runsFinished() const { return runs_; }
    void Update() override;
    static std::string Summary(int run, const RunResult& result);

private:
    void Report(const GameManager& game);

    Ref<GameManager> game_;
    bool reported_ = false;
    int balanceAtStart_ = 0;
    int runs_ = 0;
};

}  // namespace skyrun
