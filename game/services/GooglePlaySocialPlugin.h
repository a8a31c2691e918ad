#pragma once
// The leaderboard and achievements on the platform's game-services account. It signs the
// player in silently when set up and before opening a view, and after every sign-in reports the
// stored best again, so a best made while signed out still reaches the board.
#include <functional>
#include <memory>

#include "engine/platform/IGameServices.h"
#include "game/services/ISocialPlugin.h"

namespace skyrun {

class GooglePlaySocialPlugin final : public ISocialPlugin {
public:
    // `services` must outlive the plugin; the stored best is the saved high score.
    explicit GooglePlaySocialPlugin(IGameServices& services, bool autoSignIn = true);

    // Signs in silently when `autoSignIn` is set.
    void Initialize(bool autoSignIn) override;
    void SignIn(std::function<void(bool)> callback) override;
    void SignOut() override {}
    void SumbitScoreToLeaderboard(int score) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    // No game event reports the generic achievement.
    void IncrementAchievement(float) override {}
    void UnlockAchievement() override {}
    void IncrementBreak50() override { Step("Break50"); }
    void IncrementBreak150() override { Step("Break150"); }
    void UnlockNoHurt() override { Unlock("NoHurt"); }
    void UnlockFirstKill() override { Unlock("FirstKill"); }
    void IncrementUltimateKiller() override { Step("UltimateKiller"); }
    void IncrementProKiller() override { Step("ProKiller"); }
    void IncrementBigGuyHunter() override { Step("BigGuyHunter"); }
    void IncrementSniperHunter() override { Step("SniperHunter"); }
    void UnlockWakeUp() override { Unlock("WakeUp"); }
    void UnlockTriggerHim() override { Unlock("TriggerHim"); }
    void UnlockIAmDelicious() override { Unlock("IAmDelicious"); }
    void UnlockVacuumed() override { Unlock("Vacuumed"); }
    void UnlockBeCool() override { Unlock("BeCool"); }

private:
    // Runs `then` once signed in; `then(false)` when the sign-in fails.
    void WhenSignedIn(std::function<void(bool)> then);
    void Report(int score);
    void Step(const char* id) { services_.IncrementAchievement(id, 1); }
    void Unlock(const char* id) { services_.UnlockAchievement(id); }

    IGameServices& services_;
    bool autoSignIn_ = true;
    // Answers that arrive after the plugin is replaced find this gone and do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace skyrun
