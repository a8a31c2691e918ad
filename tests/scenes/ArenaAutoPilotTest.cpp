// The built-in player of --autoplay: it flies the head inside its band, drifts toward the star
// and presses through panels and menus so runs keep following each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Ref.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LevelManager.h"
#include "game/arena/StarManager.h"
#include "game/economy/DataStorage.h"
#include "game/scenes/MainMenuScene.h"

namespace skyrun::test {
namespace {

struct FlightRecord {
    int frames = 0;
    int inBand = 0;  // frames with the head between heights 3 and 8
    float lowest = 1e9f, highest = -1e9f, left = 1e9f, right = -1e9f;
    bool died = false;
};

class ArenaAutoPilotTest : public LevelFixture {
protected:
    AutoPilotInput pilot{&input};

    void UsePilot() { app.SetInputSource(&pilot); }

    // Runs `seconds` of frames, recording the head's heights after the first `settle` seconds.
    FlightRecord Fly(float seconds, float settle = 3.0f) {
        Seconds(settle);
        FlightRecord record;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Frames(1);
            const Vec3 at = player->transform().position();
            ++record.frames;
            if (at.y >= AutoPilotInput::kLowHeight && at.y <= AutoPilotInput::kHighHeight)
                ++record.inBand;
            record.lowest = std::min(record.lowest, at.y);
            record.highest = std::max(record.highest, at.y);
            record.left = std::min(record.left, at.x);
            record.right = std::max(record.right, at.x);
            record.died = record.died || player->IsDead();
        }
        return record;
    }

    // Runs frames until `done` holds or `seconds` pass; true when it held.
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The run manager of the scene now loaded, or null.
    GameManager* CurrentGame() { return world().FindObjectOfType<GameManager>(); }
};

TEST_F(ArenaAutoPilotTest, WithoutAStarKeepsTheHeadFlyingInsideItsBandForHalfAMinute) {
    UsePilot();
    withStar = false;
    StartLevel();
    const FlightRecord flown = Fly(30.0f);
    EXPECT_FALSE(flown.died);
    EXPECT_GE(flown.inBand, flown.frames * 95 / 100);
    EXPECT_GT(flown.lowest, AutoPilotInput::kLowHeight - 0.75f);
    EXPECT_LT(flown.highest, AutoPilotInput::kHighHeight + 0.75f);
    EXPECT_GE(flown.left, player->boundXMin);
    EXPECT_LE(flown.right, player->boundXMax);
    EXPECT_GT(flown.right - flown.left, 6.0f) << "it wanders across the arena";
}

TEST_F(ArenaAutoPilotTest, WithoutItTheHeadSinksOutOfTheBand) {
    StartLevel();
    const FlightRecord idle = Fly(30.0f);
    EXPECT_LT(idle.inBand, idle.frames / 10);
    EXPECT_LT(idle.highest, AutoPilotInput::kLowHeight);
}

TEST_F(ArenaAutoPilotTest, FliesToTheStarAndRestsOnIt) {
    UsePilot();
    StartLevel();
    GameObject* star = level->Star();
    ASSERT_NE(star, nullptr);
    auto* eaten = star->GetComponent<StarManager>();
    // The lowest and highest places a star is put, and two in between.
    for (const Vec3 at : {Vec3(6.5f, 4.5f, 0.0f), Vec3(-6.0f, 11.1f, 0.0f),
                          Vec3(0.0f, 2.5f, 0.0f), Vec3(-8.5f, 7.0f, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        star->transform().SetPosition(at);
        Seconds(6.0f);
        int onStar = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            onStar += eaten->isOnStar() ? 1 : 0;
        }
        EXPECT_GE(onStar, 110) << "it rests on the star";
        EXPECT_FALSE(player->IsDead());
    }
}

TEST_F(ArenaAutoPilotTest, SeededRunsEatStarsAndPassLevels) {
    UsePilot();
    starEatTime = 1.0f;
    StartLevel();
    ASSERT_TRUE(RunUntil(60.0f, [&] { return level->CurrentLevel() >= 1; }))
        << "stars eaten: " << level->starRemoved;
    EXPECT_GE(game->PlayerScore(), 3 * GameManager::STAR_POINT + GameManager::LEVEL_POINT);
}

TEST_F(ArenaAutoPilotTest, PressesThroughPanelsToTheNextRun) {
    struct Case {
        const char* name;
        bool reviveOffered;
    };
    for (const Case& c : {Case{"killed", false}, Case{"revive declined", true}}) {
        SCOPED_TRACE(c.name);
        UsePilot();
        StartLevel();
        Ref<GameManager> first = game;
        if (c.reviveOffered) {
            ads->available = true;
            game->AddScore(600);
        }
        PressKey(Key::K);
        ASSERT_TRUE(player->IsDead());
        EXPECT_EQ(game->revivePanel->activeSelf(), c.reviveOffered);
        ASSERT_TRUE(RunUntil(12.0f, [&] { return !first && CurrentGame(); }))
            << "no new run started";
        EXPECT_EQ(ads->shows, 0) << "the revive is declined, never watched";
        game = CurrentGame();
        Frames(2);
        player = game->playerController.Get();
        ASSERT_NE(player, nullptr);
        Seconds(3.0f);
        EXPECT_FALSE(player->IsDead());
        EXPECT_GT(player->transform().position().y, AutoPilotInput::kLowHeight - 0.75f);
    }
}

TEST_F(ArenaAutoPilotTest, ResumesAPausedRun) {
    UsePilot();
    StartLevel();
    PressKey(Key::Escape);
    ASSERT_TRUE(game->isPaused);
    EXPECT_TRUE(RunUntil(2.0f, [&] { return !game->isPaused; }));
    EXPECT_EQ(world().activeSceneName(), LevelScene::kName);
}

TEST_F(ArenaAutoPilotTest, LeavesTheMenuForTheArena) {
    // With a round played Go opens the arena; before that it asks for the tutorial, which
    // is not there, so the pilot loads the arena itself.
    for (const int playedRounds : {1, 0}) {
        SCOPED_TRACE(playedRounds);
        DataStorage::SetCurrentPlayedRound(playedRounds);
        MainMenuScene::Register();
        UsePilot();
        ASSERT_TRUE(world().LoadSceneNow(MainMenuScene::kName));
        EXPECT_TRUE(RunUntil(AutoPilotInput::kIdleLimit + 3.0f, [&] {
            GameManager* run = CurrentGame();
            return run && run->playerController && !run->playerController->IsDead();
        }));
    }
}

}  // namespace
}  // namespace skyrun::test
