// What a run reports to the social service: the two star achievements for every star, in
// order, and the score only when it beats the stored best.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/arena/LevelFixture.h"
#include "game/arena/LevelManager.h"
#include "game/save/DataStorage.h"
#include "game/services/SilentSocialPlugin.h"

namespace skyrun::test {
namespace {

// Writes down every report it gets, in order.
class ReportLog final : public SilentSocialPlugin {
public:
    explicit ReportLog(std::vector<std::string>& log) : log_(log) {}
    void SumbitScoreToLeaderboard(int score) override {
        log_.push_back("score " + std::to_string(score));
    }
    void IncrementBreak50() override { log_.push_back("Break50"); }
    void IncrementBreak150() override { log_.push_back("Break150"); }

private:
    std::vector<std::string>& log_;
};

class SocialReportsTest : public LevelFixture {
protected:
    SocialReportsTest() { PluginManager::SetSocialPlugin(std::make_unique<ReportLog>(reports)); }
    void Run(int score) {
        StartLevel();
        game->AddScore(score);
        PressKey(Key::K);
        Seconds(1.0f);
    }

    std::vector<std::string> reports;
};

TEST_F(SocialReportsTest, OneStarReportsBreak50ThenBreak150) {
    StartLevel();
    level->RemoveStar();
    EXPECT_EQ(reports, (std::vector<std::string>{"Break50", "Break150"}));
}

TEST_F(SocialReportsTest, OnlyARunThatBeatsTheHighScoreSubmitsIt) {
    Saved().SaveHighscore(1000);
    Run(300);
    EXPECT_TRUE(reports.empty()) << "a run that does not beat the best submits nothing";
    Run(1200);
    EXPECT_EQ(reports, (std::vector<std::string>{"score 1200"}));
}

}  // namespace
}  // namespace skyrun::test
