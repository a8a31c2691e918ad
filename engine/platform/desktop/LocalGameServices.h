#pragma once
// The desktop's game-services account, kept on this computer: the local player is always
// signed in, the best scores with their dates and the achievement progress live in a
// preference store, and the views are drawn by whoever the game sets as viewer.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/IGameServices.h"
#include "engine/platform/IPreferenceStore.h"

namespace skyrun {

class LocalGameServices final : public IGameServices {
public:
    // Each board keeps this many best scores, each score once.
    static constexpr int kKeptScores = 10;
    static constexpr const char* kScoresKey = "gameservices.scores.";
    static constexpr const char* kAchievementKey = "gameservices.achievement.";

    using LeaderboardViewer = std::function<void(const std::vector<LeaderboardScore>&)>;
    using AchievementsViewer = std::function<void(const std::vector<AchievementProgress>&)>;

    // `record` keeps the account and must outlive it. `catalogue` lists every achievement
    // the game defines (its id and total steps), as an online account's configuration does.
    LocalGameServices(IPreferenceStore& record, std::vector<AchievementProgress> catalogue);

    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return true; }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void UnlockAchievement(const std::string& id) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    void ShowAchievementsUI() override;

    // Replaces the achievement catalogue (progress already kept stays).
    void SetCatalogue(std::vector<AchievementProgress> catalogue);
    // The views; unset ones log that there is nothing to show them on.
    void SetViewers(LeaderboardViewer leaderboard, AchievementsViewer achievements);

    // The board's kept scores, best first (ties: the earlier first).
    std::vector<LeaderboardScore> Scores(const std::string& leaderboardId);
    // Every achievement of the catalogue with its progress, in catalogue order.
    std::vector<AchievementProgress> Achievements();

private:
    const AchievementProgress* Find(const std::string& id) const;
    void SaveScores(const std::string& leaderboardId, const std::vector<LeaderboardScore>& scores);

    IPreferenceStore& record_;
    std::vector<AchievementProgress> catalogue_;
    LeaderboardViewer leaderboardViewer_;
    AchievementsViewer achievementsViewer_;
};

}  // namespace skyrun
