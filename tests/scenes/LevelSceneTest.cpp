// What the "Level" scene holds when it starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/arena/EnergyBarController.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/LevelFixture.h"
#include "game/characters/ItemManager.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/VacuumScript.h"
#include "game/save/DataStorage.h"
#include "game/templates/EnemyTemplateNames.h"

#include "support/PixelCount.h"

namespace skyrun::test {
namespace {

class LevelSceneTest : public LevelFixture {};

TEST_F(LevelSceneTest, StartsWithTheRobotHeadAtItsSpawnPointAndTheDisplayReady) {
    Saved().SaveSelectedCharacter(CharacterNames::Robot);  // as the first launch leaves it
    // Loaded directly instead of through StartLevel, so the scene can be examined one frame in,
    // while the loading cover is still up. The fixture's `game` and `player` are therefore filled
    // by hand below.
    ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
    Frames(1);
    game = world().FindObjectOfType<GameManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->playerController);
    player = game->playerController.Get();
    EXPECT_EQ(player->transform().position(), Vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(player->characterName, CharacterNames::Robot);
    EXPECT_TRUE(player->gameObject().CompareTag("Player"));
    EXPECT_EQ(player->run.flow.Get(), game);
    EXPECT_TRUE(game->wiring.itemManager);
    // The link is checked from both ends: the head knows its energy bar, and the bar knows the
    // head.
    EXPECT_EQ(player->energyBar.Get(), game->wiring.energyBarController.Get());
    EXPECT_EQ(game->wiring.energyBarController->playerController.Get(), player);
    EXPECT_EQ(game->wiring.playerScoreText->text(), "0");
    EXPECT_NE(Camera::main(), nullptr);
    for (const char* name : {"Paper", "Ground", "HUD"})
        EXPECT_NE(world().Find(name), nullptr) << name;
    EXPECT_FALSE(game->wiring.pausePanel->activeSelf());
    EXPECT_FALSE(game->wiring.revivePanel->activeSelf());
    EXPECT_FALSE(game->wiring.gameoverPanelLeft->gameObject().activeSelf());
    EXPECT_FALSE(game->wiring.gameoverPanelRight->gameObject().activeSelf());
    EXPECT_TRUE(game->wiring.loadingImage->gameObject().activeSelf()) << "the cover lifts at start";
    // The flight bounds are read one frame later than the rest of the state.
    Frames(1);
    EXPECT_EQ(player->boundXMin, -9.0f);
    EXPECT_EQ(player->boundXMax, 9.0f);
}

TEST_F(LevelSceneTest, VignetteFollowsTheGraphicsSetting) {
    // The effect needs a quality strictly above one half, so 0.5 itself must leave it off.
    for (const float quality : {0.5f, 1.0f}) {
        Saved().SaveSettings(DataStorage::SettingSections::Graphics, quality);
        // The setting is saved before the scene loads, and the manager is looked up again on each
        // pass because the previous one belonged to the replaced scene.
        ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
        Frames(1);
        game = world().FindObjectOfType<GameManager>();
        EXPECT_EQ(game->wiring.vignetteEffect->enabled(), quality > 0.5f) << quality;
    }
}

// Arrows and Space are thrust in the arena: with menu navigation on, an arrow would focus the
// pause button and Space would then press it.
TEST_F(LevelSceneTest, ThrustKeysNeverPressThePauseButtonDuringARun) {
    StartLevel();
    Button* pause = world().Find("Pause Button")->GetComponent<Button>();
    ASSERT_NE(pause, nullptr);
    int presses = 0;
    // Counts presses at the button itself, so a press is noticed even if a second one undid the
    // pause and left isPaused false at the end.
    pause->onClick.AddListener([&presses] { ++presses; });
    for (const Key arrow : {Key::Right, Key::Up, Key::Left, Key::Down}) {
        // The order matters: the arrow could move the focus to the button, and only then would
        // Space or Enter press it. Each key is held for two frames and released for one, so every
        // one of them is a separate press.
        for (const Key key : {arrow, Key::Space, Key::Enter}) {
            input.KeyDown(key);
            Frames(2);
            input.KeyUp(key);
            Frames(1);
        }
    }
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Selectable::focused(), nullptr);
    EXPECT_FALSE(EventSystem::navigationEnabled());
}

// The navigation switch is static and outlives the scene. If the arena left it off, the main menu
// could not be used from the keyboard, so the test follows it through flying, pause, death and the
// way out.
TEST_F(LevelSceneTest, MenuNavigationReturnsWhileAPanelWaitsAndAfterLeaving) {
    StartLevel();
    EXPECT_FALSE(EventSystem::navigationEnabled()) << "flying";
    PressKey(Key::Escape);
    // One frame passes after each change before the switch is read, so it need not flip within the
    // key press itself.
    Frames(1);
    EXPECT_TRUE(EventSystem::navigationEnabled()) << "paused";
    PressKey(Key::Escape);
    Frames(1);
    EXPECT_FALSE(EventSystem::navigationEnabled()) << "resumed";
    game->DebugKill();
    Frames(1);
    EXPECT_TRUE(EventSystem::navigationEnabled()) << "dead";
    game->GoToMainMenu();
    // Leaving takes time, so the scene name is asserted first; otherwise the last check could read
    // the switch while still in the arena.
    Seconds(1.0f);
    ASSERT_EQ(world().activeSceneName(), "Main Menu");
    EXPECT_TRUE(EventSystem::navigationEnabled()) << "left the arena";
}

TEST_F(LevelSceneTest, DrawsThePaperArenaWithTheHeadOnIt) {
    // Drawing needs an offscreen renderer. Where none can start, the test is skipped, not failed.
    if (!app.render().StartOffscreen(960, 540)) GTEST_SKIP() << "no offscreen renderer here";
    Saved().SaveSelectedCharacter(CharacterNames::Robot);
    ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
    // The loading cover is still active after the first frame; forty frames leave time for it to
    // clear before the picture is taken.
    Frames(40);
    const CapturedImage image = app.render().CaptureFrame();
    ASSERT_FALSE(image.empty());
    const int pixels = image.width * image.height;
    // The threshold follows the size of the captured image: at 960 by 540 there are 518400 pixels,
    // so more than 172800 must be paper. The head and the hearts are small and have fixed
    // minimums.
    EXPECT_GT(CountColor(image, 0xF6, 0xF1, 0xE4, 6), pixels / 3) << "mostly notebook paper";
    EXPECT_GT(CountColor(image, 0x9C, 0xC3, 0xE4, 10), 200) << "the Robot's blue head";
    EXPECT_GT(CountColor(image, 0xE5, 0x48, 0x4D, 12), 50) << "hearts and the antenna ball";
    // Pictures are written only when the variable is set; an ordinary run leaves no files behind.
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR"))
        image.SavePng((std::filesystem::path(out) / "level.png").string());
}

TEST_F(LevelSceneTest, DrawsThePausePanelAndTheResultsAsPaperNotes) {
    if (!app.render().StartOffscreen(960, 540)) GTEST_SKIP() << "no offscreen renderer here";
    StartLevel();
    Frames(30);
    // The HUD shows this paper colour during play too. The results are therefore measured against
    // this count, so that the HUD's share is not taken for the note.
    const int before = CountColor(app.render().CaptureFrame(), 0xFF, 0xFD, 0xF6, 2);
    game->pauseGame();
    Frames(30);
    const CapturedImage paused = app.render().CaptureFrame();
    // The shade dims the HUD's own paper, so the note's paper is what shows in that colour.
    EXPECT_GT(CountColor(paused, 0xFF, 0xFD, 0xF6, 2), 15000) << "the pause note";
    // Resumed before the kill, so the last picture shows the results and not the pause note.
    game->resumeGame();
    game->DebugKill();
    Frames(60);
    const CapturedImage results = app.render().CaptureFrame();
    EXPECT_GT(CountColor(results, 0xFF, 0xFD, 0xF6, 2), before + 5000) << "the results note";
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR")) {
        paused.SavePng((std::filesystem::path(out) / "level_paused.png").string());
        results.SavePng((std::filesystem::path(out) / "level_results.png").string());
    }
}

TEST_F(LevelSceneTest, EveryEnemyKindHasARealTemplateAndThePlaneFiresRealRockets) {
    ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
    Frames(1);
    game = world().FindObjectOfType<GameManager>();
    const LevelManager& level = *game->wiring.levelManager;
    for (int index = 0; index < kEnemyTypeCount; ++index) {
        // The enum value doubles as the index into the template slots and into the list of names,
        // so all three must keep the same order.
        const auto kind = static_cast<EnemyTypes>(index);
        const Template& slot = level.enemyTemplates[static_cast<std::size_t>(index)];
        ASSERT_TRUE(slot) << index;
        EXPECT_EQ(slot.name, EnemyTemplateNames::All()[static_cast<std::size_t>(index)]);
        // Placed at x = 30, far outside the arena's bounds of -9 to 9.
        GameObject* enemy = Instantiate(slot, {30.0f, 5.0f, 0.0f}, IdentityQuat());
        // The wind is no fighter: a mystery box releases it as a zone.
        if (kind == EnemyTypes::wind) {
            EXPECT_NE(enemy->GetComponent<VacuumScript>(), nullptr);
        } else {
            // Searches the children as well, since the enemy component need not sit on the
            // template's root object.
            EXPECT_NE(enemy->GetComponentInChildren<ArenaEnemy>(), nullptr) << slot.name;
        }
        if (kind == EnemyTypes::AirPlane) {
            EXPECT_EQ(enemy->GetComponent<AirForceEnemyAI>()->bulletTemplate.name, "Projectile/AirPlaneRocket");
        }
    }
}

}  // namespace
}  // namespace skyrun::test
