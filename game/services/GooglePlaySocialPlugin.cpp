/*
 * Sends scores to the leaderboard and opens the account's views, signing in first when the account
 * is not authenticated. Requests funnel through SignIn, whose answer reports the stored best
 * before it runs the caller's callback, so later steps can count on that report having been made.
 */
#include "game/services/GooglePlaySocialPlugin.h"

#include <string>

#include "engine/core/Log.h"
#include "game/save/DataStorage.h"
#include "game/services/SocialCatalogue.h"

namespace skyrun {

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

GooglePlaySocialPlugin::GooglePlaySocialPlugin(IGameServices& services, bool autoSignIn)
    : services_(services), autoSignIn_(autoSignIn) {}

void GooglePlaySocialPlugin::Initialize(bool autoSignIn) {
    // Both flags must agree: a plugin built with autoSignIn false stays signed out even on
    // Initialize(true).
    if (autoSignIn && autoSignIn_) SignIn(nullptr);
}

void GooglePlaySocialPlugin::SignIn(std::function<void(bool)> callback) {
    // The answer may come after this plugin is destroyed, so the weak copy is tested before any
    // member is touched; a late answer also drops the caller's callback.
    std::weak_ptr<int> alive = alive_;
    services_.Authenticate([this, alive, callback = std::move(callback)](bool signedIn) {
        if (alive.expired()) return;
        Log::Info(std::string("Authentication result: ") + TrueFalse(signedIn));
        // A best made while signed out would otherwise never reach the board.
        const int storedBest = Saved().GetHighscore();
        if (signedIn && storedBest > 0) Report(storedBest);
        if (callback) callback(signedIn);
    });
}

void GooglePlaySocialPlugin::WhenSignedIn(std::function<void(bool)> then) {
    if (services_.IsAuthenticated()) {
        then(true);
        return;
    }
    SignIn(std::move(then));
}

void GooglePlaySocialPlugin::SumbitScoreToLeaderboard(int score) {
    if (services_.IsAuthenticated()) {
        Report(score);
        return;
    }
    SignIn([this, score](bool signedIn) {
        // Signing in has just reported the stored best; report this score only if it differs.
        const bool reported = Saved().GetHighscore() == score;
        // With a stored best of 150, a run of 150 is sent once, by SignIn, while a run of 120 is
        // sent after the 150.
        if (signedIn && !reported) Report(score);
    });
}

void GooglePlaySocialPlugin::Report(int score) {
    services_.ReportScore(SocialCatalogue::kLeaderboardId, static_cast<std::int64_t>(score),
                          [](bool taken) {
                              Log::Info(std::string("Submitting score to leaderboard result: ") +
                                        TrueFalse(taken));
                          });
}

void GooglePlaySocialPlugin::ShowLeaderboardUI() {
    WhenSignedIn([this](bool signedIn) {
        if (signedIn) services_.ShowLeaderboardUI(SocialCatalogue::kLeaderboardId);
    });
}

void GooglePlaySocialPlugin::ShowAchievementsUI() {
    WhenSignedIn([this](bool signedIn) {
        if (signedIn) services_.ShowAchievementsUI();
    });
}

}  // namespace skyrun
