#pragma once
// Watches the runs the autopilot plays and prints a line as each one ends, once its results
// (and their pay-out) are shown: "autoplay run 3: level 4, score 2450, death BulletHitDeath,
// killer Sniper, coins 120, boxes 1". The killer is the enemy kind as the level files spell
// it ("none" when no enemy dealt the death); boxes counts the mystery boxes opened. After the
// last run it is told to watch, it prints the deaths per level with the killers of each, the
// table the designed levels are smoothed by. It lives on the process-long services object,
// across the arena's reloads.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/DeathType.h"
#include "game/common/EnemyTypes.h"

namespace skyrun {

class GameManager;
class LootScript;

struct RunResult {
    int level = 0;
    int score = 0;
    DeathType death = DeathType::EatenDeath;
    std::optional<EnemyTypes> killer;
    int coins = 0;
    int boxes = 0;
};

class AutoplayRunLog final : public Component {
public:
    int runsFinished() const { return runs_; }
    // After `runs` runs the table of deaths follows the last line; 0 prints no table.
    void SetRunsToWatch(int runs) { runsToWatch_ = runs; }
    void Update() override;
    static std::string Summary(int run, const RunResult& result);
    // "deaths per level over N runs" and a line per level where a run ended: "level 29:
    // 3 deaths (VacuumTree 2, Sniper 1)", the killers most first.
    static std::string DeathTable(const std::vector<RunResult>& results);

private:
    void CountOpenedBoxes();
    void Report(const GameManager& game);

    Ref<GameManager> game_;
    bool reported_ = false;
    int balanceAtStart_ = 0;
    int runs_ = 0;
    int runsToWatch_ = 0;
    std::vector<RunResult> results_;
    // The opened boxes still in the arena, so each one counts once.
    std::vector<Ref<LootScript>> opened_;
    int boxes_ = 0;
};

}  // namespace skyrun
