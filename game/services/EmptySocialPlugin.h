#pragma once
// The game-services connection of builds without one: every report is dropped silently.
#include "game/services/ISocialPlugin.h"

namespace skyrun {

class EmptySocialPlugin final : public ISocialPlugin {
public:
    void Initialize(bool) override {}
    // Never calls back.
    void SignIn(std::function<void(bool)>) override {}
    void SignOut() override {}
    void SumbitScoreToLeaderboard(int) override {}
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void IncrementAchievement(float) override {}
    void UnlockAchievement() override {}
    void IncrementBreak50() override {}
    void IncrementBreak150() override {}
    void UnlockNoHurt() override {}
    void UnlockFirstKill() override {}
    void IncrementUltimateKiller() override {}
    void IncrementProKiller() override {}
    void IncrementBigGuyHunter() override {}
    void IncrementSniperHunter() override {}
    void UnlockWakeUp() override {}
    void UnlockTriggerHim() override {}
    void UnlockIAmDelicious() override {}
    void UnlockVacuumed() override {}
    void UnlockBeCool() override {}
};

}  // namespace skyrun
