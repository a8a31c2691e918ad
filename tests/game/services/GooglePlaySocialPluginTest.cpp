/*
 * Tests both ends of the social service: the plugin that turns game events into calls on an
 * account, and the local account that keeps scores and achievement progress in a preference store.
 * The plugin signs in before it opens a view or sends a score, and goes on when the account
 * answers that it is signed in. Its tests look at what reached a recording account, while the
 * local account's tests build a second account over the same store to act out a restart.
 * PluginManager and Platform hold static state, which the plugin's fixture sets up and clears
 * around each test.
 */
#include "game/services/GooglePlaySocialPlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PhraseTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/LocalGameServices.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/save/DataStorage.h"
#include "game/services/EmptySocialPlugin.h"
#include "game/services/PluginManager.h"
#include "game/services/SocialCatalogue.h"

namespace skyrun {
namespace {

// An account that signs in only when allowed, and records what reaches it.
class RecordingAccount final : public IGameServices {
public:
    // Answers before it returns, so the tests need no waiting. The state follows signInWorks on
    // each try, so a failed try would also end an earlier sign-in.
    void Authenticate(Done done) override {
        signInTries++;
        signedIn = signInWorks;
        if (done) done(signedIn);
    }
    bool IsAuthenticated() const override { return signedIn; }
    // Records the score even when signed out. An empty reports list therefore proves that the
    // plugin held the score back, not that the account dropped it.
    void ReportScore(const std::string& board, std::int64_t score, Done done) override {
        reports.push_back(board + "=" + std::to_string(score));
        if (done) done(signedIn);
    }
    void IncrementAchievement(const std::string& id, int steps) override {
        calls.push_back(id + "+" + std::to_string(steps));
    }
    void UnlockAchievement(const std::string& id) override { calls.push_back(id + " unlocked"); }
    void ShowLeaderboardUI(const std::string& board) override { calls.push_back("board " + board); }
    void ShowAchievementsUI() override { calls.push_back("achievements"); }

    bool signInWorks = true;
    bool signedIn = false;
    int signInTries = 0;
    std::vector<std::string> reports;
    std::vector<std::string> calls;
};

class GooglePlaySocialPluginTest : public ::testing::Test {
protected:
    GooglePlaySocialPluginTest() {
        PluginManager::Reset();
        Platform::SetPrefs(&prefs);
    }
    ~GooglePlaySocialPluginTest() override {
        // Platform was given a pointer to the prefs member, so it is cleared here, before the
        // members are destroyed.
        Platform::SetPrefs(nullptr);
        PluginManager::Reset();
    }

    MemoryPreferenceStore prefs;
    // Has to stay above social, which is constructed from it; members are built in the order they
    // are declared.
    RecordingAccount account;
    GooglePlaySocialPlugin social{account};
};

TEST_F(GooglePlaySocialPluginTest, ViewsSignInFirstAndOpenOnlyWhenSignedIn) {
    account.signInWorks = false;
    social.ShowLeaderboardUI();
    social.ShowAchievementsUI();
    // A failed sign-in is not remembered: each view tries again, which makes two tries and no
    // opened view.
    EXPECT_EQ(account.signInTries, 2);
    EXPECT_TRUE(account.calls.empty());

    account.signInWorks = true;
    social.ShowLeaderboardUI();
    social.ShowAchievementsUI();
    // The leaderboard makes the third try and succeeds; the achievements view then finds the
    // account signed in and makes no fourth.
    EXPECT_EQ(account.signInTries, 3) << "one sign-in is enough";
    EXPECT_EQ(account.calls, (std::vector<std::string>{"board best_score", "achievements"}));
}

TEST_F(GooglePlaySocialPluginTest, ABestMadeSignedOutReachesTheBoardAtTheNextSignIn) {
    account.signInWorks = false;
    // The best is put in the save data as well as submitted, so the later sign-in has a score to
    // report.
    Saved().SaveHighscore(900);
    LogCapture log;
    social.SumbitScoreToLeaderboard(900);
    EXPECT_TRUE(account.reports.empty());
    EXPECT_TRUE(log.Contains("Authentication result: False"));

    account.signInWorks = true;
    bool answered = false;
    social.SignIn([&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered) << "the caller hears the sign-in's answer";
    EXPECT_EQ(account.reports, (std::vector<std::string>{"best_score=900"}));
    EXPECT_TRUE(log.Contains("Submitting score to leaderboard result: True"));

    // The account is signed in by now, so the new score goes straight out, although the saved best
    // is still 900.
    social.SumbitScoreToLeaderboard(1200);
    EXPECT_EQ(account.reports.back(), "best_score=1200");
}

TEST_F(GooglePlaySocialPluginTest, ASubmitWhileSignedOutReportsTheScoreOnce) {
    // Two paths could send this score: the sign-in, which reports the saved best, and the submit
    // itself. Together they must produce one report.
    Saved().SaveHighscore(700);
    social.SumbitScoreToLeaderboard(700);
    EXPECT_EQ(account.reports, (std::vector<std::string>{"best_score=700"}));
}

// The test does not sign in first and expects the events to reach the account all the same.
// Counted achievements move by one step a call, the others unlock at once, and the list is
// compared in call order.
TEST_F(GooglePlaySocialPluginTest, EachGameEventStepsOrUnlocksItsAchievement) {
    social.IncrementBreak50();
    social.IncrementBreak150();
    social.UnlockFirstKill();
    social.IncrementUltimateKiller();
    social.IncrementProKiller();
    social.IncrementBigGuyHunter();
    social.IncrementSniperHunter();
    social.UnlockNoHurt();
    social.UnlockWakeUp();
    social.UnlockTriggerHim();
    social.UnlockIAmDelicious();
    social.UnlockVacuumed();
    social.UnlockBeCool();
    const std::vector<std::string> expected{
        "Break50+1",        "Break150+1",         "FirstKill unlocked",  "UltimateKiller+1",
        "ProKiller+1",      "BigGuyHunter+1",     "SniperHunter+1",      "NoHurt unlocked",
        "WakeUp unlocked",  "TriggerHim unlocked", "IAmDelicious unlocked", "Vacuumed unlocked",
        "BeCool unlocked"};
    EXPECT_EQ(account.calls, expected);
}

TEST_F(GooglePlaySocialPluginTest, OnlyAGooglePlayRegistryWithAnAccountInstallsItAndSignsIn) {
    for (int store = 0; store < kTargetAppstoreCount; ++store) {
        // The account of the round before has gone out of scope, so the registry is reset before a
        // new one is handed over, and once more after the loop.
        PluginManager::Reset();
        RecordingAccount fresh;
        PluginManager::UseGameServices(&fresh);
        PluginManager registry(static_cast<TargetAppstore>(store));
        const bool googlePlay = static_cast<TargetAppstore>(store) == TargetAppstore::GooglePlay;
        EXPECT_EQ(dynamic_cast<GooglePlaySocialPlugin*>(&PluginManager::socialPlugin()) != nullptr,
                  googlePlay)
            << store;
        EXPECT_EQ(PluginManager::SocialServiceIsEmpty(), !googlePlay) << store;
        EXPECT_EQ(fresh.signedIn, googlePlay) << "signed in silently at start-up";
    }
    PluginManager::Reset();
    // The right store is not enough: without an account the slot gets the empty service.
    PluginManager registry(TargetAppstore::GooglePlay);
    EXPECT_TRUE(PluginManager::SocialServiceIsEmpty()) << "no account, nothing to report to";
}

class LocalGameServicesTest : public ::testing::Test {
protected:
    // Declared before the account that is built on it. The store outlives any single account, so a
    // second one made over it reads what the first one kept.
    MemoryPreferenceStore record;
    LocalGameServices account{record, SocialCatalogue::Definitions()};
};

TEST_F(LocalGameServicesTest, KeepsTheBestScoresBestFirstAcrossARestart) {
    for (int score : {300, 1200, 50, 1200, 800}) account.ReportScore("best_score", score, nullptr);
    // With 1200 counted once, the first loop leaves four scores and this one adds ten. Of those
    // fourteen the best ten stay, so 1 to 4 fall off the end.
    for (int score = 1; score <= 10; ++score) account.ReportScore("best_score", score, nullptr);
    LocalGameServices restarted(record, SocialCatalogue::Definitions());
    const std::vector<LeaderboardScore> kept = restarted.Scores("best_score");
    ASSERT_EQ(kept.size(), 10u);
    std::vector<std::int64_t> scores;
    for (const LeaderboardScore& s : kept) scores.push_back(s.score);
    EXPECT_EQ(scores, (std::vector<std::int64_t>{1200, 800, 300, 50, 10, 9, 8, 7, 6, 5}))
        << "a score reported again is kept once";
    EXPECT_LE(kept[0].date, std::chrono::system_clock::now());
    // The lower bound catches a date read back in the wrong unit or left at the epoch, which the
    // upper bound alone would let through.
    EXPECT_GT(kept[0].date, std::chrono::system_clock::now() - std::chrono::hours(1));
}

TEST_F(LocalGameServicesTest, ProgressStopsAtTheTotalAndSurvivesARestart) {
    // Sixty steps go to an achievement that ends at fifty, so the last ten must change nothing.
    for (int i = 0; i < 60; ++i) account.IncrementAchievement("Break50", 1);
    account.IncrementAchievement("Break150", 3);
    account.UnlockAchievement("WakeUp");
    // An unknown id must not add an entry; the size check below would show it.
    account.IncrementAchievement("NoSuchThing", 1);
    LocalGameServices restarted(record, SocialCatalogue::Definitions());
    const std::vector<AchievementProgress> all = restarted.Achievements();
    // Stops the test here on a mismatch, since the first two entries are read by index next.
    ASSERT_EQ(all.size(), SocialCatalogue::Achievements().size()) << "every one, even untouched";
    EXPECT_EQ(all[0].id, "Break50");
    EXPECT_EQ(all[0].steps, 50);
    EXPECT_TRUE(all[0].Unlocked());
    EXPECT_EQ(all[1].steps, 3);
    EXPECT_FALSE(all[1].Unlocked());
    for (const AchievementProgress& a : all) {
        if (a.id == "WakeUp") {
            EXPECT_TRUE(a.Unlocked());
        }
    }
}

TEST_F(LocalGameServicesTest, DamagedRecordsReadAsNothingAndAreReplaced) {
    struct Case {
        const char* what;
        const char* scores;
        std::size_t kept;
    } cases[] = {
        {"not JSON", "{{", 0},
        {"not a list", R"({"score": 5})", 0},
        {"bad entries skipped", R"([{"score": 5, "date": 1}, {"score": "x", "date": 2}, 7])", 1},
    };
    for (const Case& c : cases) {
        record.SetString(std::string(LocalGameServices::kScoresKey) + "best_score", c.scores);
        LogCapture log;
        EXPECT_EQ(account.Scores("best_score").size(), c.kept) << c.what;
        account.ReportScore("best_score", 40, nullptr);
        // The new score joins whatever survived, giving 1, 1 and 2 entries, and the damaged text
        // no longer gets in the way.
        EXPECT_EQ(account.Scores("best_score").size(), c.kept + 1) << c.what;
    }
    // A stored count beyond the total is cut to the total when read, here from 999999 to 50.
    record.SetInt(std::string(LocalGameServices::kAchievementKey) + "Break50", 999999);
    EXPECT_EQ(account.Achievements()[0].steps, 50);
}

TEST_F(LocalGameServicesTest, ViewsShowWhatIsKept) {
    std::vector<LeaderboardScore> shownScores;
    std::vector<AchievementProgress> shownAchievements;
    account.SetViewers([&](const std::vector<LeaderboardScore>& s) { shownScores = s; },
                       [&](const std::vector<AchievementProgress>& a) { shownAchievements = a; });
    account.ReportScore("best_score", 77, nullptr);
    // The viewers run inside these calls, so the lists can be checked right after them.
    account.ShowLeaderboardUI("best_score");
    account.ShowAchievementsUI();
    ASSERT_EQ(shownScores.size(), 1u);
    EXPECT_EQ(shownScores[0].score, 77);
    EXPECT_EQ(shownAchievements.size(), SocialCatalogue::Achievements().size());
}

TEST(SocialCatalogueTest, EveryAchievementHasANameInThePhraseTable) {
    // Loads the phrase table from the content folder, so a key renamed on one side alone fails
    // here.
    const PhraseTable table =
        PhraseTable::Load(std::filesystem::path(SKYRUN_CONTENT_DIR) / "text" / "phrases.csv");
    for (const SocialAchievement& a : SocialCatalogue::Achievements()) {
        EXPECT_TRUE(table.HasKey(a.phraseKey)) << a.phraseKey;
        EXPECT_GE(a.totalSteps, 1) << a.id;
    }
}

}  // namespace
}  // namespace skyrun
