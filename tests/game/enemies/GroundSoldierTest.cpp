// The ground soldier's cycle in a running arena: walking, stopping, aiming, firing, dancing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/arena/LevelManager.h"
#include "game/enemies/EnemyFixture.h"

namespace skyrun::test {
namespace {

class GroundSoldierTest : public EnemyFixture {
protected:
    GroundEnemyAIBase* Soldier(float x) { return Spawn("Enemy/Soldior", {x, 0.0f, 0.0f}); }
};

// The walking side is random, so several seeds are tried from each start. The target must lie at
// least 1 unit towards the middle: from 8 it is at most 7, from -7.6 at least -6.6.
TEST_F(GroundSoldierTest, NearAWallTheSoldierWalksAwayWhateverSideItDraws) {
    FreezeHead({0.0f, 8.0f, 0.0f});
    for (const float x : {8.0f, 7.6f, -8.0f, -7.6f}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            // Seeding before the spawn puts all of the soldier's draws under the seed named in the
            // failure message.
            Random::Seed(seed);
            GroundEnemyAIBase* soldier = Soldier(x);
            ASSERT_TRUE(RunUntil([&] { return soldier->isRun; }, 4.0f)) << x;
            const float target = soldier->targetPosition.x;
            if (x > 0)
                EXPECT_LE(target, x - 1.0f) << "seed " << seed;
            else
                EXPECT_GE(target, x + 1.0f) << "seed " << seed;
            EXPECT_LE(std::fabs(target), GroundEnemyAIBase::kWalkLimit);
            Destroy(&soldier->gameObject());
        }
    }
}

// The walk is set up by hand, so the first walking frame alone decides. At 1.5 the soldier stops
// and at 1.6 it goes on; for the robot the limit falls between 1.25 and 1.4.
TEST_F(GroundSoldierTest, ATargetWithinTheStopDistanceEndsTheWalkOnItsFirstFrame) {
    FreezeHead({0.0f, 8.0f, 0.0f});
    struct Case {
        const char* kind;
        float distance;
        bool stopsAtOnce;
    };
    // The soldier slows down through a stopping step; the robot has none and stops closer.
    const Case cases[] = {{"Enemy/Soldior", 1.5f, true},
                          {"Enemy/Soldior", 1.6f, false},
                          {"Enemy/Robot", 1.25f, true},
                          {"Enemy/Robot", 1.4f, false}};
    for (const Case& c : cases) {
        GroundEnemyAIBase* soldier = Spawn(c.kind, {0.0f, 0.0f, 0.0f});
        // Lets the enemy start up first, so that its own set-up does not overwrite the state
        // written next.
        Frames(1);
        soldier->targetPosition = {c.distance + 0.02f, 0.0f, 0.0f};
        soldier->isRun = true;
        soldier->isIdle = false;
        Frames(1);
        // An enemy with a stopping animation raises isStopBegan and may still count as running;
        // one without it simply clears isRun.
        const bool stopped = soldier->hasStopAnim ? soldier->isStopBegan : !soldier->isRun;
        EXPECT_EQ(stopped, c.stopsAtOnce) << c.kind << " at " << c.distance;
        Destroy(&soldier->gameObject());
        Frames(1);
    }
}

// The level index turns into index / 6 + 1. Index 6 gives exactly 2 and is accepted; index 7 gives
// about 2.17, and the soldier keeps its 1 where a clamp would have left 2.
TEST_F(GroundSoldierTest, DifficultyAboveTwoIsIgnoredNotCut) {
    struct Case {
        int levelIndex;
        float expected;
    };
    for (const Case c :
         {Case{0, 1.0f}, Case{3, 1.5f}, Case{6, 2.0f}, Case{7, 1.0f}, Case{30, 1.0f}}) {
        GroundEnemyAIBase* soldier = Soldier(0.0f);
        soldier->SetDifficulty(static_cast<float>(c.levelIndex) / 6.0f + 1.0f);
        EXPECT_FLOAT_EQ(soldier->difficulty, c.expected) << c.levelIndex;
        Destroy(&soldier->gameObject());
    }
}

// With the head at muzzle height, the aim angle is 90 on the left and 270 on the right, yet the
// pose is 1 on the left and 0 on the right. The tie is not symmetric, and the test holds it that
// way.
TEST_F(GroundSoldierTest, HeadLevelWithTheMuzzlePicksTheLowPoseOnTheLeftOnly) {
    struct Case {
        float side;
        int shootDirection;
    };
    for (const Case c : {Case{-1.0f, 1}, Case{1.0f, 0}}) {
        GroundEnemyAIBase* soldier = Soldier(0.0f);
        FreezeHead({0.0f, 10.0f, 0.0f});
        ASSERT_TRUE(StandBeforeAim(soldier));
        // The muzzle sways with the idle pose: keep the head level with it until the aim.
        ASSERT_TRUE(RunUntil(
            [&] {
                // This condition also moves the head. RunUntil calls it before each frame, so the
                // head follows the muzzle until the soldier leaves its idle state.
                const Vec3 muzzle = soldier->bulletSpawnPoint->transform().position();
                FreezeHead({muzzle.x + 5.0f * c.side, muzzle.y, 0.0f});
                return !soldier->isIdle;
            },
            4.0f));
        ASSERT_TRUE(RunUntil([&] { return soldier->isAim; }, 2.0f));
        EXPECT_FLOAT_EQ(soldier->aimAngle(), c.side < 0 ? 90.0f : 270.0f);
        EXPECT_EQ(soldier->shootDirection(), c.shootDirection) << c.side;
        ASSERT_TRUE(RunUntil([&] { return ShotsInFlight() > 0; }, 3.0f)) << "it fires anyway";
        Destroy(&soldier->gameObject());
        // Gives the shots time to leave the arena. ShotsInFlight counts shots of any origin, so a
        // leftover would satisfy the next case before its soldier fires.
        Seconds(6.0f);
    }
}

// Celebrate has no effect during a walk and works once the soldier stands. The final wait of 3.1 s
// leaves a small margin over the longest dance of 3 s.
TEST_F(GroundSoldierTest, OnlyAStandingOrAimingSoldierDances) {
    FreezeHead({0.0f, 8.0f, 0.0f});
    GroundEnemyAIBase* soldier = Soldier(0.0f);
    ASSERT_TRUE(RunUntil([&] { return soldier->isRun && !soldier->isStopBegan; }, 4.0f));
    soldier->Celebrate();
    EXPECT_FALSE(soldier->isCelebrating) << "a walking soldier ignores the hit";
    ASSERT_TRUE(RunUntil([&] { return soldier->isIdle && !soldier->isRun; }, 5.0f));
    soldier->Celebrate();
    EXPECT_TRUE(soldier->isCelebrating);
    EXPECT_EQ(Played("dance"), 1);
    EXPECT_TRUE(RunUntil([&] { return !soldier->isCelebrating; }, 3.1f)) << "1 to 3 seconds";
}

// A dance that starts while an aim is pending used to restart the cycle twice (once from the
// dance's end, once from the shot's), doubling the soldier's fire for the rest of its life.
TEST_F(GroundSoldierTest, ADanceBeforeTheAimLeavesOneCycleAndItsPace) {
    FreezeHead({3.0f, 6.0f, 0.0f});
    GroundEnemyAIBase* soldier = Soldier(0.0f);
    ASSERT_TRUE(RunUntil([&] { return soldier->isRun; }, 4.0f));
    ASSERT_TRUE(RunUntil([&] { return soldier->isIdle && !soldier->isRun; }, 5.0f));
    soldier->Celebrate();
    ASSERT_TRUE(soldier->isCelebrating);
    Seconds(0.5f);
    // Comes half a second into a dance that lasts at least one, so it hits a soldier already
    // dancing and must not start a second cycle.
    soldier->Celebrate();
    std::vector<float> shotTimes;
    int inFlight = 0;
    // Watches one minute of play at 60 frames a second. A rise in the number of shots in flight
    // marks the moment of a new shot.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frames(1);
        const int now = ShotsInFlight();
        if (now > inFlight) shotTimes.push_back(Time::time());
        inFlight = now;
    }
    // Four shots give at least three gaps to compare; with fewer the loop below could pass without
    // proving much. Each gap must reach 4 * 0.55 = 2.2 s.
    ASSERT_GE(shotTimes.size(), 4u);
    // One cycle holds four waits of at least 0.55 s between two shots.
    for (std::size_t i = 1; i < shotTimes.size(); ++i)
        EXPECT_GE(shotTimes[i] - shotTimes[i - 1], 4 * 0.55f) << "shot " << i;
}

// Frames keep running at time scale 0, so this catches movement counted per frame instead of by
// game time. The position is compared exactly, as even a tiny drift would be an error.
TEST_F(GroundSoldierTest, PausedSoldiersNeitherMoveNorAdvanceTheirWaits) {
    FreezeHead({0.0f, 8.0f, 0.0f});
    GroundEnemyAIBase* soldier = Soldier(0.0f);
    ASSERT_TRUE(RunUntil([&] { return soldier->isRun && !soldier->isStopBegan; }, 4.0f));
    const Vec3 before = soldier->transform().position();
    Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(soldier->transform().position(), before);
    EXPECT_TRUE(soldier->isRun);
    EXPECT_EQ(ShotsInFlight(), 0);
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_NE(soldier->transform().position(), before);
}

// Calls BeginFrame and Update by hand to choose the frame length. Both runs last one second: 60
// steps of 0.05 and 30 steps of 0.1 both make 3 units. The target is 16 units away, so no stop
// cuts the walk short.
TEST_F(GroundSoldierTest, AWalkCoversTheSameGroundAtThirtyFramesASecondAsAtSixty) {
    GroundEnemyAIBase* soldier = Soldier(-8.0f);
    Frames(1);
    float covered[2] = {0.0f, 0.0f};
    const int rates[2] = {60, 30};
    for (int i = 0; i < 2; ++i) {
        soldier->transform().SetPosition({-8.0f, 0.0f, 0.0f});
        soldier->targetPosition = {8.0f, 0.0f, 0.0f};
        soldier->isRun = true;
        for (int frame = 0; frame < rates[i]; ++frame) {
            Time::BeginFrame(1.0 / rates[i]);
            soldier->Update();
        }
        covered[i] = soldier->transform().position().x + 8.0f;
    }
    EXPECT_NEAR(covered[0], 3.0f, 1e-3f) << "0.05 a frame at 60 frames a second";
    EXPECT_NEAR(covered[1], covered[0], 1e-3f);
}

// The level director plays "Destroy" for two seconds before removing the soldier, and the
// soldier still walks its cycle meanwhile.
TEST_F(GroundSoldierTest, ARemovedSoldierPlaysItsFallToTheEnd) {
    FreezeHead({0.0f, 8.0f, 0.0f});
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Random::Seed(seed);
        GroundEnemyAIBase* soldier = Soldier(0.0f);
        Frames(1);
        // The dead flag is set before the trigger. The state must then read "Dead" on each of 240
        // frames, twice the director's two seconds, and the seeds shift the moments at which the
        // cycle could interrupt the fall.
        soldier->SetIsDead(true);
        soldier->enemyAnimator->SetTrigger("Destroy");
        for (int frame = 0; frame < 60 * 4; ++frame) {
            Frames(1);
            ASSERT_EQ(soldier->enemyAnimator->currentStateName(), "Dead") << "seed " << seed;
        }
        Destroy(&soldier->gameObject());
    }
}

// The default factors take speed from 1 to 2.5 and delay from 1.65 to 0.825. RemoveReverse must
// restore the base values, because the next Reverse multiplies them again: 1.65 * 0.8 = 1.32.
TEST_F(GroundSoldierTest, InvertedPhaseQuickensTheSoldierAndItsEndRestoresIt) {
    GroundEnemyAIBase* soldier = Soldier(0.0f);
    soldier->Reverse();
    EXPECT_FLOAT_EQ(soldier->runSpeed, 2.5f);
    EXPECT_FLOAT_EQ(soldier->shootDelay, 0.825f);
    soldier->RemoveReverse();
    EXPECT_FLOAT_EQ(soldier->runSpeed, 1.0f);
    EXPECT_FLOAT_EQ(soldier->shootDelay, 1.65f);
    // The factors are the level director's.
    game->wiring.levelManager->reverseRunSpeedMult = 2.0f;
    game->wiring.levelManager->reverseShootDelayMult = 0.8f;
    soldier->Reverse();
    EXPECT_FLOAT_EQ(soldier->runSpeed, 2.0f);
    EXPECT_FLOAT_EQ(soldier->shootDelay, 1.32f);
}

}  // namespace
}  // namespace skyrun::test
