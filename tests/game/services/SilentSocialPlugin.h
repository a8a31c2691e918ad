#pragma once
// A game-services fake that ignores every call, for tests to override just what they watch.
// Not the game's empty plugin: the game treats that one as "no game services at all".
#include "game/services/ISocialPlugin.h"

namespace skyrun::test {

class SilentSocialPlugin : public ISocialPlugin {
public:
    void Initialize(bool) override {}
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

}  // namespace skyrun::test
