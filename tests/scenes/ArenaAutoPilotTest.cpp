// The built-in player of --autoplay: it flies the head inside its band, drifts toward the star,
// keeps clear of shots, tree mouths and lightning, follows the tutorial and presses through
// panels and menus so runs keep following each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Template.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LevelManager.h"
#include "game/arena/StarManager.h"
#include "game/arena/TutorialManager.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/autoplay/HazardScan.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/enemies/TreeColliderEvents.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/enemies/VacuumColliderEvents.h"
#include "game/save/DataStorage.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/TutorialScene.h"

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

    // Lets the head settle on a star put at `at`, so it is where a shot can be aimed at it.
    void RestOnStar(Vec3 at) {
        level->Star()->transform().SetPosition(at);
        Seconds(6.0f);
    }

    // The clearance between the head and the zone `zone` (negative when they overlap).
    float ClearanceTo(const GameObject& zone) {
        Hazard shape;
        HazardScan::Capsule(*zone.GetComponent<Collider2D>(), shape.a, shape.b, shape.radius);
        return shape.Clearance(Vec2(player->transform().position()), 0.0f) - 0.6f;
    }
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

TEST_F(ArenaAutoPilotTest, DodgesAShotOnCourseForTheHead) {
    struct Case {
        const char* name;
        const char* shot;
        Vec2 from;  // where it starts, from the head
    };
    for (const Case& c : {Case{"bullet from below", "Projectile/Bullet", {0.0f, -3.0f}},
                          Case{"bullet from the side", "Projectile/Bullet", {-3.5f, -1.0f}},
                          Case{"missile from below", "Projectile/Missile", {1.5f, -3.5f}}}) {
        SCOPED_TRACE(c.name);
        UsePilot();
        StartLevel();
        RestOnStar({2.0f, 5.0f, 0.0f});
        const Vec2 head = Vec2(player->transform().position());
        const Vec2 toHead = -c.from;
        const float theta = std::atan2(toHead.y, toHead.x) * kRadToDeg - 90.0f;
        GameObject* shot = Instantiate(Template::Find(c.shot), Vec3(head + c.from, 0.0f),
                                       AngleAxis(theta, {0.0f, 0.0f, 1.0f}));
        Ref<GameObject> flying = shot;
        float nearest = 1e9f;
        for (int frame = 0; frame < 4 * 60 && flying; ++frame) {
            Frames(1);
            if (flying)
                nearest = std::min(nearest, glm::length(Vec2(flying->transform().position()) -
                                                        Vec2(player->transform().position())));
        }
        EXPECT_EQ(player->hits, 0) << "the shot hit the head";
        EXPECT_GT(nearest, 0.6f);
        EXPECT_FALSE(player->IsDead());
    }
}

TEST_F(ArenaAutoPilotTest, KeepsOutOfATreesMouthBesideItsStar) {
    // Both trees made to bite: a star just above the mouth is eaten from its far side or left.
    for (const bool vacuum : {false, true}) {
        SCOPED_TRACE(vacuum ? "vacuum tree" : "man-eating tree");
        UsePilot();
        starEatTime = 1.0f;
        StartLevel();
        Ref<GameObject> mouth;
        if (vacuum) {
            auto* tree = Spawn<TreeVacuumEnemyAIBase>("Enemy/VacuumTree", EnemyTypes::VacuumTree, {0.0f, 0.0f, 0.0f});
            tree->Vacuum();
            tree->colliders->TrunONVacuumCollider();
            mouth = tree->colliders->eatCollider.Get();
        } else {
            auto* tree = Spawn<TreeCannibalEnemyAI>("Enemy/CanibalTree", EnemyTypes::CannibalTree, {0.0f, 0.0f, 0.0f});
            tree->WakeUp();
            auto* zones = tree->gameObject().GetComponent<TreeColliderEvents>();
            zones->TrunONAttackCollider();
            mouth = zones->EatingCollider.Get();
        }
        const Vec3 star = mouth->transform().position() + Vec3(-0.6f, 1.6f, 0.0f);
        level->Star()->transform().SetPosition(star);
        float closest = 1e9f;
        // Until the level's stars are all eaten and the tree leaves with the level.
        for (int frame = 0; frame < 15 * 60 && mouth && !player->IsDead(); ++frame) {
            Frames(1);
            if (mouth) closest = std::min(closest, ClearanceTo(*mouth));
        }
        EXPECT_FALSE(player->IsDead()) << "eaten";
        EXPECT_GT(closest, 0.0f) << "the head flew into the mouth";
        // The sucking tree bites only just after the head comes in, so its star can be had; the
        // awake man-eating tree, the level's last enemy, never sleeps and its star is left.
        if (vacuum) {
            EXPECT_GE(level->starRemoved + 3 * level->CurrentLevel(), 1) << "star never eaten";
        }
    }
}

TEST_F(ArenaAutoPilotTest, StaysOutFromUnderAStrikingCloud) {
    UsePilot();
    StartLevel();
    // The star sits right under the cloud, which strikes at 3 and 6 seconds.
    level->Star()->transform().SetPosition({0.0f, 5.0f, 0.0f});
    Seconds(2.0f);
    Spawn<CloudAIBase>("Enemy/Cloud01", EnemyTypes::Cloud01, {0.0f, 10.0f, 0.0f});
    int underStrike = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        if (GameObject* bolt = world().Find("Thunder"))
            underStrike += ClearanceTo(*bolt) < 0.0f ? 1 : 0;
    }
    EXPECT_EQ(underStrike, 0);
    EXPECT_EQ(player->hits, 0) << "struck by lightning";
}

TEST_F(ArenaAutoPilotTest, FollowsTheTutorialStepsToTheArena) {
    TutorialScene::Register({.desktopControls = true});
    World::RegisterScene("Level", [](World& w) { w.CreateObject("arena stand-in"); });
    UsePilot();
    ASSERT_TRUE(world().LoadSceneNow(TutorialScene::kName));
    Frames(1);
    Ref<TutorialManager> tutorial = world().FindObjectOfType<TutorialManager>();
    ASSERT_TRUE(tutorial);
    std::vector<TutorialManager::TutorialSteps> seen;
    const bool finished = RunUntil(30.0f, [&] {
        if (!tutorial) return true;
        if (seen.empty() || seen.back() != tutorial->currentStep) seen.push_back(tutorial->currentStep);
        return tutorial->finished;
    });
    EXPECT_TRUE(finished) << "the balloon was never collected";
    using Steps = TutorialManager::TutorialSteps;
    const std::vector<Steps> asked{Steps::NON,    Steps::MoveRight, Steps::NON, Steps::MoveLeft,
                                   Steps::NON,    Steps::MoveUp,    Steps::NON};
    ASSERT_GE(seen.size(), asked.size());
    EXPECT_TRUE(std::equal(asked.begin(), asked.end(), seen.begin()))
        << "each step was met by its own touch, in order";
    EXPECT_TRUE(RunUntil(AutoPilotInput::kIdleLimit - 1.0f,
                         [&] { return world().activeSceneName() == "Level"; }))
        << "the tutorial's own finish opens the arena, before the pilot would give up on it";
}

TEST_F(ArenaAutoPilotTest, SeededRunsEatStarsAndPassLevels) {
    UsePilot();
    starEatTime = 1.0f;
    StartLevel();
    ASSERT_TRUE(RunUntil(60.0f, [&] { return level->CurrentLevel() >= 1; }))
        << "stars eaten: " << level->starRemoved;
    EXPECT_GE(game->PlayerScore(), 3 * RunScore::STAR_POINT + RunScore::LEVEL_POINT);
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
        EXPECT_EQ(game->wiring.revivePanel->activeSelf(), c.reviveOffered);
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
        Saved().SetCurrentPlayedRound(playedRounds);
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
