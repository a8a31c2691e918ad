/*
 * Polls the world on every Update and turns each arena run into one printed line and one stored
 * result. Finding a different GameManager starts a run and resets the per-run fields; boxes are
 * then counted until the results show, when Report closes the run. The run total and the stored
 * results outlive the arena, and the two static formatters work only from the values passed to
 * them.
 */
#include "game/main/AutoplayRunLog.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/LootScript.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/Tags.h"
#include "game/levels/LevelsJson.h"
#include "game/save/DataStorage.h"

namespace skyrun {

namespace {

// Two-way choice: a death other than BulletHitDeath prints as EatenDeath, so a new DeathType needs
// its own case here.
const char* DeathName(DeathType death) {
    return death == DeathType::BulletHitDeath ? "BulletHitDeath" : "EatenDeath";
}

std::string KillerName(std::optional<EnemyTypes> killer) {
    return killer ? std::string(LevelsJson::EnemyTypeName(*killer)) : "none";
}

}  // namespace

void AutoplayRunLog::Update() {
    GameManager* game = World::Current().FindObjectOfType<GameManager>();
    if (game != game_.Get()) {
        // A new run (the arena was loaded again): its coins and boxes count from here.
        game_ = game;
        reported_ = false;
        // Only the starting balance is kept, so a run's coins are a net difference: 500 here and
        // 620 at the report gives 120.
        balanceAtStart_ = Saved().GetCurrencyBalance(CurrencyName::KiroCoin);
        opened_.clear();
        boxes_ = 0;
    }
    // The results can stay up for many frames; reported_ holds until another manager is found, so
    // the run prints once.
    if (!game || reported_) return;
    // Counting comes before the results check so that a box opened by the frame that shows the
    // results is still included.
    CountOpenedBoxes();
    if (game->resultsShown) Report(*game);
}

void AutoplayRunLog::CountOpenedBoxes() {
    // Empty refs can go because boxes_ holds the total; the list only serves to recognise boxes
    // already counted.
    std::erase_if(opened_, [](const Ref<LootScript>& box) { return !box; });
    World::Current().ForEachActiveObject([this](GameObject& object) {
        if (!object.CompareTag(Tags::kLootBox)) return;
        LootScript* box = object.GetComponent<LootScript>();
        if (!box || !box->IsOpened()) return;
        if (std::find(opened_.begin(), opened_.end(), Ref<LootScript>(box)) != opened_.end())
            return;
        opened_.emplace_back(box);
        ++boxes_;
    });
}

void AutoplayRunLog::Report(const GameManager& game) {
    reported_ = true;
    ++runs_;
    RunResult result;
    result.level = game.wiring.levelManager ? game.wiring.levelManager->CurrentLevel() : 0;
    result.score = game.PlayerScore();
    result.death = game.deathType;
    if (game.playerController) result.killer = game.playerController->killer;
    result.coins = Saved().GetCurrencyBalance(CurrencyName::KiroCoin) - balanceAtStart_;
    result.boxes = boxes_;
    std::printf("%s\n", Summary(runs_, result).c_str());
    results_.push_back(result);
    // Equality prints the table once, after the chosen run. A setting of 0 never matches, since
    // runs_ is at least 1 by now.
    if (runs_ == runsToWatch_) std::printf("%s", DeathTable(results_).c_str());
    std::fflush(stdout);
}

std::string AutoplayRunLog::Summary(int run, const RunResult& result) {
    return "autoplay run " + std::to_string(run) + ": level " + std::to_string(result.level) +
           ", score " + std::to_string(result.score) + ", death " + DeathName(result.death) +
           ", killer " + KillerName(result.killer) + ", coins " + std::to_string(result.coins) +
           ", boxes " + std::to_string(result.boxes);
}

std::string AutoplayRunLog::DeathTable(const std::vector<RunResult>& results) {
    std::map<int, std::map<std::string, int>> killersByLevel;
    for (const RunResult& result : results)
        ++killersByLevel[result.level][KillerName(result.killer)];
    std::string table = "deaths per level over " + std::to_string(results.size()) + " runs\n";
    for (const auto& [level, killers] : killersByLevel) {
        std::vector<std::pair<std::string, int>> most(killers.begin(), killers.end());
        // The map hands the killers over by name, and the stable sort keeps that order for equal
        // counts, so the same results always give the same text.
        std::stable_sort(most.begin(), most.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        int deaths = 0;
        std::string named;
        for (const auto& [killer, count] : most) {
            deaths += count;
            named += (named.empty() ? "" : ", ") + killer + " " + std::to_string(count);
        }
        table += "level " + std::to_string(level) + ": " + std::to_string(deaths) +
                 (deaths == 1 ? " death (" : " deaths (") + named + ")\n";
    }
    return table;
}

}  // namespace skyrun
