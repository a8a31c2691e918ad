#pragma once
// A game-services account: the signed-in local player, leaderboard scores, achievement
// progress, and the service's own leaderboard and achievements views.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace skyrun {

// One score on a leaderboard and when it was made.
struct LeaderboardScore {
    std::int64_t score = 0;
    std::chrono::system_clock::time_point date;
};

// An achievement as the account knows it: `totalSteps` is 1 for one that is simply unlocked.
struct AchievementProgress {
    std::string id;
    int steps = 0;
    int totalSteps = 1;
    bool Unlocked() const { return steps >= totalSteps; }
};

class IGameServices {
public:
    using Done = std::function<void(bool)>;

    virtual ~IGameServices() = default;
    // Signs the local player in without asking; `done` gets whether it worked, on the frame loop.
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Reports `score` to the board `leaderboardId`; `done` gets whether it was taken.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
    // Adds `steps` to an achievement, or unlocks it; both return at once and never fail loudly.
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    // Opens the service's views over the game.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace skyrun
