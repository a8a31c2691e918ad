/*
 * Keeps leaderboards and achievement progress in a preference store, standing in for an online
 * account. Each leaderboard is one JSON list under its own key, which is read, changed and written
 * back whole; each achievement is one integer under its own key. The catalogue supplies the ids
 * and totals, while the store holds the steps reached. Nothing is cached, so the views show what
 * the store holds at that moment.
 */
#include "engine/platform/desktop/LocalGameServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace skyrun {

namespace {
using json = nlohmann::json;
using std::chrono::system_clock;

// One kept score from its record; false for anything but two whole numbers.
bool ReadScore(const json& entry, LeaderboardScore& out) {
    // Both keys must be known to exist, since operator[] on a const json object has no defined
    // result for a missing key.
    if (!entry.is_object() || !entry.contains("score") || !entry.contains("date")) return false;
    const json& score = entry["score"];
    const json& date = entry["date"];
    if (!score.is_number_integer() || !date.is_number_integer()) return false;
    out.score = score.get<std::int64_t>();
    // The clock counts in nanoseconds: a date outside 1970..9999 would overflow its conversion.
    constexpr std::int64_t kLastSecond = 253402300799;
    // An unsigned date too large for 64 signed bits would wrap when converted, so it is turned
    // into -1 and caught by the range check below.
    const std::int64_t seconds = date.is_number_unsigned() && date.get<std::uint64_t>() > kLastSecond
                                     ? -1
                                     : date.get<std::int64_t>();
    if (seconds < 0 || seconds > kLastSecond) {
        Log::Warning("Game services: a kept score of " + std::to_string(out.score) +
                     " has a date out of range (" + date.dump() + "); it is kept undated");
        // The score still counts; with the epoch as its date it sorts ahead of later-dated equal
        // scores.
        out.date = system_clock::time_point{};
        return true;
    }
    out.date = system_clock::time_point(std::chrono::seconds(seconds));
    return true;
}

// Highest score first; between equal scores the earlier one wins.
bool Better(const LeaderboardScore& a, const LeaderboardScore& b) {
    return a.score != b.score ? a.score > b.score : a.date < b.date;
}
}  // namespace

LocalGameServices::LocalGameServices(IPreferenceStore& record,
                                     std::vector<AchievementProgress> catalogue)
    : record_(record), catalogue_(std::move(catalogue)) {}

// There is nobody to sign in, so success is reported before this returns. An empty callback is
// allowed.
void LocalGameServices::Authenticate(Done done) {
    if (done) done(true);
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    Done done) {
    std::vector<LeaderboardScore> scores = Scores(leaderboardId);
    // The same best reported again (after each sign-in) keeps its first date and one line.
    const bool known = std::any_of(scores.begin(), scores.end(),
                                   [score](const LeaderboardScore& s) { return s.score == score; });
    if (!known) scores.push_back({score, system_clock::now()});
    // Sorting has to come before the cut, so that the lowest scores are the ones dropped. A new
    // score below a full list is therefore not kept, though the callback still gets true.
    std::stable_sort(scores.begin(), scores.end(), Better);
    if (scores.size() > static_cast<std::size_t>(kKeptScores)) scores.resize(kKeptScores);
    SaveScores(leaderboardId, scores);
    if (done) done(true);
}

std::vector<LeaderboardScore> LocalGameServices::Scores(const std::string& leaderboardId) {
    const std::string key = kScoresKey + leaderboardId;
    const std::string text = record_.GetString(key, "[]");
    // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
    // takes the warning path.
    const json list = json::parse(text, nullptr, false);
    std::vector<LeaderboardScore> scores;
    if (!list.is_array()) {
        Log::Warning("Game services: the kept scores of '" + key + "' are damaged; starting anew");
        return scores;
    }
    // Unreadable entries are left out one by one, and the next ReportScore writes the list back
    // without them.
    for (const json& entry : list) {
        LeaderboardScore score;
        if (ReadScore(entry, score)) scores.push_back(score);
    }
    std::stable_sort(scores.begin(), scores.end(), Better);
    return scores;
}

void LocalGameServices::SaveScores(const std::string& leaderboardId,
                                   const std::vector<LeaderboardScore>& scores) {
    json list = json::array();
    for (const LeaderboardScore& s : scores) {
        // Dates are stored in whole seconds. An undated score is written as 0, which ReadScore
        // accepts as a valid date, so its warning stops after the next save.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            s.date.time_since_epoch());
        list.push_back({{"score", s.score}, {"date", seconds.count()}});
    }
    record_.SetString(kScoresKey + leaderboardId, list.dump());
}

// The pointer refers into catalogue_ and must not be kept across SetCatalogue. A linear search;
// the first entry with the id wins.
const AchievementProgress* LocalGameServices::Find(const std::string& id) const {
    for (const AchievementProgress& a : catalogue_)
        if (a.id == id) return &a;
    return nullptr;
}

void LocalGameServices::IncrementAchievement(const std::string& id, int steps) {
    const AchievementProgress* known = Find(id);
    // Zero or negative steps are ignored without a warning, so progress never goes down here.
    if (!known || steps <= 0) {
        if (!known) Log::Warning("Game services: no achievement '" + id + "'");
        return;
    }
    const std::string key = kAchievementKey + id;
    // The stored count may not fit the current catalogue: 14 kept for a total of 10 is read as 10.
    // With 8 of 10 reached, reporting 5 more adds only 2.
    const int now = std::clamp(record_.GetInt(key, 0), 0, known->totalSteps);
    if (now >= known->totalSteps) return;
    // Never past the total, so a long career cannot wrap the count.
    record_.SetInt(key, now + std::min(steps, known->totalSteps - now));
}

void LocalGameServices::UnlockAchievement(const std::string& id) {
    if (const AchievementProgress* known = Find(id)) {
        // Adding the full total is enough from wherever the count stands: at 3 of 10 the increment
        // is cut to 7.
        IncrementAchievement(id, known->totalSteps);
        return;
    }
    Log::Warning("Game services: no achievement '" + id + "'");
}

std::vector<AchievementProgress> LocalGameServices::Achievements() {
    // Works on a copy, whose steps are all replaced by the stored counts; the catalogue's own
    // steps are not used.
    std::vector<AchievementProgress> progress = catalogue_;
    for (AchievementProgress& a : progress)
        a.steps = std::clamp(record_.GetInt(kAchievementKey + a.id, 0), 0, a.totalSteps);
    return progress;
}

void LocalGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!leaderboardViewer_) {
        Log::Info("Game services: no leaderboard view in this build");
        return;
    }
    // The viewer is called directly with freshly read scores, already in ranking order.
    leaderboardViewer_(Scores(leaderboardId));
}

void LocalGameServices::ShowAchievementsUI() {
    if (!achievementsViewer_) {
        Log::Info("Game services: no achievements view in this build");
        return;
    }
    achievementsViewer_(Achievements());
}

// Progress is stored by id outside the catalogue, so replacing the list loses none of it; an id
// that comes back finds its old count.
void LocalGameServices::SetCatalogue(std::vector<AchievementProgress> catalogue) {
    catalogue_ = std::move(catalogue);
}

// Replaces both viewers at once; passing an empty function removes that view, and showing it then
// only logs a line.
void LocalGameServices::SetViewers(LeaderboardViewer leaderboard,
                                   AchievementsViewer achievements) {
    leaderboardViewer_ = std::move(leaderboard);
    achievementsViewer_ = std::move(achievements);
}

}  // namespace skyrun
