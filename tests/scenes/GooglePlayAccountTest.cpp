// A GooglePlay build on the desktop's own account: runs report their bests, the views in the
// menu show them and the achievements, and all of it survives a restart of the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/platform/desktop/LocalGameServices.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "engine/render/CapturedImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/LevelFixture.h"
#include "game/menu/MainMenuButton.h"
#include "game/menu/MainMenuManager.h"
#include "game/save/DataStorage.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/GameServicesPanel.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/services/SocialCatalogue.h"
#include "game/templates/GameServicesPanelTemplate.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

// The saved data of one launch of the game, in files that outlive it.
struct Launch {
    // Everything one launch holds open hangs on this object, so destroying it and building another
    // on the same folder stands for closing and reopening the game.
    explicit Launch(const fs::path& folder)
        : prefs(folder / "prefs.db"),
          record(folder / "platform.db"),
          account(record, SocialCatalogue::Definitions()) {
        // The account hands its lists to these two callbacks, and they pass them on to the panel's
        // static functions. Without them the scores and achievements would have no way from the
        // account to the views the test reads.
        account.SetViewers(
            [](const std::vector<LeaderboardScore>& s) { GameServicesPanel::ShowScores(s); },
            [](const std::vector<AchievementProgress>& a) { GameServicesPanel::ShowAchievements(a); });
    }
    SqlitePreferenceStore prefs;
    // Declared before the account, which is built from it. Members are destroyed in reverse order,
    // so the account goes first and the store it was given is still there.
    SqlitePreferenceStore record;
    LocalGameServices account;
};

class GooglePlayAccountTest : public LevelFixture {
protected:
    GooglePlayAccountTest() {
        // The fixture's address is part of the name, so two fixtures alive in one process cannot
        // share a folder.
        folder = fs::temp_directory_path() /
                 ("skyrun-account-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(folder);
        MainMenuScene::Register();
        GameServicesPanelTemplate::Register();
    }
    ~GooglePlayAccountTest() override {
        // The launch goes before the folder, so its databases are destroyed before their files are
        // deleted.
        launch.reset();
        // StartGame pointed the platform at the launch's own preferences, which are gone by now.
        // The fixture's are put back because the base destructors run after this body.
        Platform::SetPrefs(&prefs);
        // With an error code the removal reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void StartGame() {
        // On a second call the new launch opens the files first, and the assignment then destroys
        // the old one.
        launch = std::make_unique<Launch>(folder);
        Platform::SetPrefs(&launch->prefs);
        PluginManager::Reset();
        PluginManager::UseGameServices(&launch->account);
        // This object lasts only to the end of the function. The test reaches the plugin later
        // through the static socialPlugin().
        PluginManager registry(TargetAppstore::GooglePlay);
    }
    void Run(int score) {
        StartLevel();
        game->AddScore(score);
        PressKey(Key::K);
        Seconds(1.0f);
    }
    GameServicesPanel* OpenFromMenu(const char* button) {
        // The menu is loaded anew on each call, so a view left open by an earlier one does not
        // carry over. A missing button gives null, which the callers assert on before using the
        // panel.
        world().LoadSceneNow(MainMenuScene::kName);
        Frames(1);
        if (!world().Find(button)) return nullptr;
        MainMenuButton::Act(*world().FindObjectOfType<MainMenuManager>(), button);
        Frames(1);
        return world().FindObjectOfType<GameServicesPanel>();
    }
    static std::string Row(GameServicesPanel& panel, int index) {
        return panel.rows[static_cast<std::size_t>(index)]->text();
    }
    static std::string Value(GameServicesPanel& panel, int index) {
        return panel.values[static_cast<std::size_t>(index)]->text();
    }

    fs::path folder;
    std::unique_ptr<Launch> launch;
};

TEST_F(GooglePlayAccountTest, BestsAndAchievementsShowInTheViewsAndSurviveARestart) {
    StartGame();
    Run(1234);
    Run(300);  // no new best: nothing is submitted
    EXPECT_EQ(launch->account.Scores(SocialCatalogue::kLeaderboardId).size(), 1u);
    // Three steps on each counter must read "3 / 50" and "3 / 150" after the restart.
    for (int star = 0; star < 3; ++star) {
        PluginManager::socialPlugin().IncrementBreak50();
        PluginManager::socialPlugin().IncrementBreak150();
    }
    PluginManager::socialPlugin().UnlockWakeUp();

    StartGame();  // the game is closed and opened again
    GameServicesPanel* board = OpenFromMenu("Leaderboard Button");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->titleText->phraseKey(), "Game Services/Best Scores");
    EXPECT_NE(Row(*board, 0).find("1234"), std::string::npos) << Row(*board, 0);
    // Only the length is checked, so the result does not depend on the day the test runs.
    EXPECT_EQ(Value(*board, 0).size(), 10u) << "with its date: " << Value(*board, 0);
    EXPECT_EQ(Row(*board, 1), "") << "the best once, even after the sign-in reported it again";
    PressKey(Key::Escape);
    Frames(30);
    EXPECT_EQ(world().FindObjectOfType<GameServicesPanel>(), nullptr);

    GameServicesPanel* achievements = OpenFromMenu("Achievements Button");
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(Value(*achievements, 0), "3 / 50");
    EXPECT_EQ(Value(*achievements, 1), "3 / 150");
    EXPECT_EQ(Value(*achievements, 8), "Unlocked") << Row(*achievements, 8);
    // Counting the filled rows over the whole panel shows two things: each catalogue entry has a
    // row, and the rows beyond the catalogue stay empty.
    int filled = 0;
    for (int i = 0; i < GameServicesPanel::kRows; ++i) filled += Row(*achievements, i).empty() ? 0 : 1;
    EXPECT_EQ(filled, static_cast<int>(SocialCatalogue::Achievements().size()));
    // With SKYRUN_SCREENSHOT_DIR set, the view is saved for review.
    const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR");
    // Where no offscreen renderer starts, the picture is skipped and the test still passes.
    if (out && app.render().StartOffscreen(1280, 720)) {
        Frames(30);
        app.render().CaptureFrame().SavePng((fs::path(out) / "achievements.png").string());
    }
}

}  // namespace
}  // namespace skyrun::test
