#pragma once
// Game services that ignore every call: the base of the empty plugin, and of any service that
// only cares about a few reports (it overrides just those).
#include "game/services/ISocialPlugin.h"

namespace skyrun {

class SilentSocialPlugin : public ISocialPlugin {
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
