#pragma once
// A game-services connection: sign-in, leaderboard scores and achievements.
#include <functional>

namespace skyrun {

class ISocialPlugin {
public:
    virtual ~ISocialPlugin() = default;
    // Connects the service, signing in at once when `autoSignIn` is set.
    virtual void Initialize(bool autoSignIn) = 0;
    // Signs in; `callback` gets whether it worked, on the frame loop.
    virtual void SignIn(std::function<void(bool)> callback) = 0;
    virtual void SignOut() = 0;
    // Reports a run's score to the leaderboard.
    virtual void SumbitScoreToLeaderboard(int score) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    // Steps the generic incremental achievement by `amount`.
    virtual void IncrementAchievement(float amount) = 0;
    virtual void UnlockAchievement() = 0;
    // The named achievements, each stepped or unlocked by one game event.
    virtual void IncrementBreak50() = 0;
    virtual void IncrementBreak150() = 0;
    virtual void UnlockNoHurt() = 0;
    virtual void UnlockFirstKill() = 0;
    virtual void IncrementUltimateKiller() = 0;
    virtual void IncrementProKiller() = 0;
    virtual void IncrementBigGuyHunter() = 0;
    virtual void IncrementSniperHunter() = 0;
    virtual void UnlockWakeUp() = 0;
    virtual void UnlockTriggerHim() = 0;
    virtual void UnlockIAmDelicious() = 0;
    virtual void UnlockVacuumed() = 0;
    virtual void UnlockBeCool() = 0;
};

}  // namespace skyrun
