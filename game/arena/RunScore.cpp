/*
 * Keeps the running score on the display during play, then merges the run's results into the saved
 * data when it ends.
 */
#include "game/arena/RunScore.h"

#include "game/arena/RunHud.h"
#include "game/arena/RunRules.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void RunScore::AddScore(int amount) {
    playerScore += amount;
    hud_.ShowScore(playerScore);
    // Equalling the best is not a record: with a best of 800, a score of 800 passes quietly and
    // 850 shows the mark. The flag keeps later awards from showing it again.
    if (playerScore > currentHighscore && !isHighscoreChanged) {
        isHighscoreChanged = true;
        hud_.ShowNewBest();
    }
}

void RunScore::XpCounter(std::optional<int> reachedLevel) {
    // With 9800 stored and a score of 450 the sum is 10250, so 250 is carried over.
    remainedScore = RunRules::RemainedScore(Saved().GetRemainedXp(), playerScore);
    if (isHighscoreChanged) {
        Saved().SaveHighscore(playerScore);
        PluginManager::socialPlugin().SumbitScoreToLeaderboard(playerScore);
    }
    // A run that ends at a lower level leaves the stored one as it is.
    if (reachedLevel && *reachedLevel > Saved().GetLastLevel()) Saved().SaveLastLevel(*reachedLevel);
    CreditRunItems();
    Saved().SaveRemainedXp(remainedScore);
}

void RunScore::CreditRunItems() {
    if (runItemsCredited_) return;
    runItemsCredited_ = true;
    if (erasersCollected >= 1) Saved().AddCurrencyItem(CurrencyName::Eraser, erasersCollected);
    if (coinsCollected >= 1) Saved().AddCurrencyItem(CurrencyName::KiroCoin, coinsCollected);
}

}  // namespace skyrun
