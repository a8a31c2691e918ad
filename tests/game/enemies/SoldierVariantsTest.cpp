// The assault, big, robot and sniper soldiers: their bursts, bombs, volleys and aimed shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/AssaultEnemyAI.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/ExplodingMissile.h"
#include "game/enemies/MissileMovement.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/SniperEnemyAI.h"

namespace skyrun::test {
namespace {

// Steps spawned soldiers through simulated frames and checks when they aim, what they fire and how
// the wait between shots changes. A typical test parks the head, spawns a soldier from its
// template, runs until a flag or a sound count changes, and then reads the soldier's state. A few
// call CloseBurst, Reverse or Shoot directly to check the arithmetic without waiting for a fight.
// Tests that spawn several soldiers in turn destroy each one and run more frames before the next,
// because sound counts and object searches cover the whole world.
class SoldierVariantsTest : public EnemyFixture {
protected:
    // Frames until `sound` is played once more; false when it never is.
    bool UntilPlayed(const char* sound, float seconds) {
        // The count is taken on entry, so a sound from an earlier soldier or shot does not satisfy
        // the wait.
        const int before = Played(sound);
        return RunUntil([&] { return Played(sound) > before; }, seconds);
    }
};

TEST_F(SoldierVariantsTest, AnAssaultBurstOfMagazineTwoFiresTwoBulletsAlongOneAim) {
    FreezeHead({-4.0f, 6.0f, 0.0f});
    auto* assault = Spawn<AssaultEnemyAI>("Enemy/Assult", {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(assault->magazine, 2);
    ASSERT_TRUE(UntilPlayed("shot_assault", 15.0f));
    // Sampled after the first bullet and compared once the burst is over; a second bullet that
    // aimed afresh would change it.
    const Quat aim = assault->myAimDirection;
    // Idle without aiming marks the end of the burst, when both bullets are out and firedCount is
    // back at zero.
    ASSERT_TRUE(RunUntil([&] { return assault->isIdle && !assault->isAim; }, 6.0f));
    EXPECT_EQ(Played("shot_assault"), 2);
    EXPECT_EQ(assault->myAimDirection, aim);
    EXPECT_EQ(assault->firedCount, 0);
}

// In double precision the wait after ten trims is a hair above 1, and the twelfth burst would
// hold 3 bullets instead of 4.
TEST_F(SoldierVariantsTest, BurstsGrowFromTwoToFiveAsTheWaitShortens) {
    auto* assault = Spawn<AssaultEnemyAI>("Enemy/Assult", {0.0f, 0.0f, 0.0f});
    std::vector<int> sizes;
    for (int burst = 1; burst <= 19; ++burst) {
        // The size is read before the burst is closed, so the first entry is the spawned magazine
        // and entry n follows n - 1 closings.
        sizes.push_back(assault->magazine);
        assault->CloseBurst();
    }
    // The size steps up at bursts 5, 12 and 19, that is after 4, 11 and 18 closings.
    const std::vector<int> expected{2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5};
    EXPECT_EQ(sizes, expected);
    EXPECT_NEAR(assault->shootDelay, 0.545f, 1e-5f);
}

TEST_F(SoldierVariantsTest, AnInvertedPhaseCanJumpTheNextBurstToFour) {
    auto* assault = Spawn<AssaultEnemyAI>("Enemy/Assult", {0.0f, 0.0f, 0.0f});
    // Reversing first changes what a single closing does: the magazine goes from 2 straight to 4,
    // where the plain sequence above still gives 2 for the second burst.
    assault->Reverse();
    assault->CloseBurst();
    EXPECT_EQ(assault->magazine, 4);
}

TEST_F(SoldierVariantsTest, ARobotVolleyIsFourMissilesOfOneType) {
    FreezeHead({4.0f, 7.0f, 0.0f});
    for (std::uint32_t seed : {3u, 11u, 29u}) {
        // A fixed seed makes the random draws repeatable, and it is set before the spawn so that
        // draws made while spawning are covered too.
        Random::Seed(seed);
        auto* robot = Spawn<RobotEnemyAI>("Enemy/Robot", {-2.0f, 0.0f, 0.0f});
        ASSERT_TRUE(UntilPlayed("missile_launch", 15.0f));
        // Long enough after the first launch for the rest of the volley to leave, and short enough
        // for all four missiles to be still in the world.
        Seconds(0.8f);
        const std::vector<MissileMovement*> missiles =
            World::Current().FindObjectsOfType<MissileMovement>();
        ASSERT_EQ(missiles.size(), 4u) << seed;
        for (MissileMovement* missile : missiles) {
            EXPECT_EQ(missile->type, missiles.front()->type) << seed;
            EXPECT_EQ(missile->shooter.Get(), robot);
            // The search above finds every missile in the world, so leftovers would be counted in
            // the next seed's volley.
            Destroy(&missile->gameObject());
        }
        Destroy(&robot->gameObject());
        Frames(1);
    }
}

// Whatever the kind, a soldier removed by the level director fires nothing more, even with
// a shot, a burst or a volley under way.
TEST_F(SoldierVariantsTest, ADeadSoldierOfAnyKindNeitherAimsNorFires) {
    struct Case {
        const char* kind;
        const char* sound;
    };
    const Case cases[] = {{"Enemy/Soldior", "shot_rifle"},
                          {"Enemy/Assult", "shot_assault"},
                          {"Enemy/Sniper", "shot_sniper"},
                          {"Enemy/Big", "throw"},
                          {"Enemy/Robot", "missile_launch"}};
    FreezeHead({-3.0f, 7.0f, 0.0f});
    for (const Case& c : cases) {
        GroundEnemyAIBase* soldier = Spawn(c.kind, {1.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return soldier->isAim; }, 15.0f)) << c.kind;
        const std::string kind = c.kind;
        // A burst and a volley hold several shots, so these two kinds are killed after the first
        // one with more still due. The other kinds are killed while aiming.
        if (kind == "Enemy/Assult" || kind == "Enemy/Robot") {
            ASSERT_TRUE(UntilPlayed(c.sound, 4.0f)) << "the burst or volley is under way";
        }
        soldier->SetIsDead(true);
        // Taken after the death, so shots already fired do not count and one more in the next ten
        // seconds fails the test.
        const int fired = Played(c.sound);
        Seconds(10.0f);
        EXPECT_EQ(Played(c.sound), fired) << c.kind;
        // Only the two flags together are ruled out; a dead soldier may still hold one of them.
        EXPECT_FALSE(soldier->isAim && soldier->isIdle) << c.kind;
        Destroy(&soldier->gameObject());
        Frames(1);
    }
}

TEST_F(SoldierVariantsTest, ADeadSoldierNeverTakesAim) {
    FreezeHead({-3.0f, 7.0f, 0.0f});
    GroundEnemyAIBase* soldier = Spawn("Enemy/Soldior", {1.0f, 0.0f, 0.0f});
    soldier->SetIsDead(true);
    // A false result means the whole twenty seconds passed without an aim; the living soldiers
    // above have to aim within fifteen.
    EXPECT_FALSE(RunUntil([&] { return soldier->isAim; }, 20.0f));
    EXPECT_EQ(Played("shot_rifle"), 0);
}

// Middle of a sprite's quad in the world.
Vec3 DrawnCentre(const SpriteRenderer& sprite) {
    Vec3 corners[4];
    sprite.WorldCorners(corners);
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// The direction of a sprite quad's longer side in the world.
Vec3 DrawnLength(const SpriteRenderer& sprite) {
    Vec3 corners[4];
    sprite.WorldCorners(corners);
    // Corners 1 and 3 are the neighbours of corner 0, so these are two adjacent edges and not a
    // diagonal. The sign of the result depends on the corner order, which is why the caller
    // compares absolute values.
    const Vec3 one = corners[1] - corners[0];
    const Vec3 other = corners[3] - corners[0];
    return glm::normalize(glm::length(one) > glm::length(other) ? one : other);
}

class SniperTest : public SoldierVariantsTest {
protected:
    SniperEnemyAI* SniperAt(float x) {
        return Spawn<SniperEnemyAI>("Enemy/Sniper", {x, 0.0f, 0.0f});
    }
    // Read anew on each call, because the spawn point moves with the sniper and its pose.
    Vec3 Muzzle(SniperEnemyAI* s) { return s->bulletSpawnPoint->transform().position(); }
};

TEST_F(SniperTest, TheMarkerFollowsTheTurnAfterItsBandsDelayAndTheShotAfterTheFullWait) {
    struct Case {
        float elevation;  // degrees above the muzzle, on the side the sniper faces
        float markerDelay;
    };
    // Elevation is measured from level but the bands from vertical. 84 degrees is 6 off vertical,
    // band 5 and a 0.3 s delay; 60 is 30 off, band 3 and 0.5 s.
    for (const Case c :
         {Case{84.0f, 0.3f}, Case{75.0f, 0.4f}, Case{60.0f, 0.5f}, Case{15.0f, 0.6f}}) {
        SniperEnemyAI* sniper = SniperAt(0.0f);
        // With the difficulty doubled, a wait scaled by it would miss the expected time by far
        // more than the 0.02 s allowed.
        sniper->SetDifficulty(2.0f);
        // A provisional place overhead. The real one depends on the muzzle and the facing side,
        // which are read once the sniper stands.
        FreezeHead({0.0f, 10.0f, 0.0f});
        ASSERT_TRUE(StandBeforeAim(sniper));
        const Vec3 m = Muzzle(sniper);
        const float side = sniper->currentDirection ? 1.0f : -1.0f;
        const float rad = c.elevation * kDegToRad;
        // Six units from the muzzle at the wanted angle: for 60 degrees, 3 to the side and about
        // 5.2 up.
        FreezeHead({m.x + side * 6.0f * std::cos(rad), m.y + 6.0f * std::sin(rad), 0.0f});
        ASSERT_TRUE(RunUntil([&] { return sniper->isAim; }, 2.0f));
        const float aimed = Time::time();
        ASSERT_TRUE(RunUntil([&] { return sniper->aimMarker->activeSelf(); }, 1.0f));
        EXPECT_NEAR(Time::time() - aimed, c.markerDelay, 0.02f) << c.elevation;
        const float marked = Time::time();
        // Read before the shot, since firing trims shootDelay by 0.1 s and the later value would
        // belong to the next shot.
        const float wait = sniper->shootDelay;
        ASSERT_TRUE(RunUntil([&] { return sniper->shotObject->activeSelf(); }, 3.0f));
        EXPECT_NEAR(Time::time() - marked, wait, 0.02f) << "not shortened by difficulty";
        EXPECT_FALSE(sniper->aimMarker->activeSelf());
        Destroy(&sniper->gameObject());
        Seconds(1.0f);
    }
}

TEST_F(SniperTest, WithTheHeadBelowItsGunItHoldsFireAndWalksOn) {
    SniperEnemyAI* sniper = SniperAt(0.0f);
    Frames(1);
    FreezeHead({-4.0f, Muzzle(sniper).y - 0.6f, 0.0f});
    // The sniper still goes into its aim here. Waiting for that first keeps the walk before it
    // from satisfying the isRun check that follows.
    ASSERT_TRUE(RunUntil([&] { return sniper->isAim; }, 12.0f));
    EXPECT_TRUE(RunUntil([&] { return sniper->isRun; }, 8.0f)) << "the cycle goes on";
    EXPECT_EQ(Played("shot_sniper"), 0);
    EXPECT_FALSE(sniper->shotObject->activeSelf());
    EXPECT_FALSE(sniper->aimMarker->activeSelf());
}

TEST_F(SniperTest, AShotOutWhenItsSniperIsRemovedGoesWithIt) {
    for (const bool destroyed : {true, false}) {
        SniperEnemyAI* sniper = SniperAt(2.0f);
        FreezeHead({-3.0f, 6.0f, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return sniper->shotObject && sniper->shotObject->activeSelf(); },
                             20.0f));
        // A reference of its own outlives the sniper and turns false once the shot is destroyed,
        // which is what gets checked below.
        Ref<GameObject> shot = sniper->shotObject;
        // Without a parent the shot is not removed along with the gun's hierarchy, so its removal
        // has to be brought about separately in both cases.
        ASSERT_EQ(shot->transform().parent(), nullptr) << "detached from the gun";
        if (destroyed)
            Destroy(&sniper->gameObject());
        else
            sniper->SetIsDead(true);
        Frames(2);
        EXPECT_FALSE(shot) << (destroyed ? "sniper destroyed" : "sniper dead");
        // A dead sniper's object is still in the world and must go before the next pass.
        if (!destroyed) Destroy(&sniper->gameObject());
        Frames(1);
    }
}

TEST_F(SniperTest, TheShotGoesBackToTheGunReadyForTheNext) {
    SniperEnemyAI* sniper = SniperAt(2.0f);
    FreezeHead({-3.0f, 6.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return sniper->shotObject->activeSelf(); }, 20.0f));
    // Seeing the shot switched off first ensures that the last wait is met by a new shot and not
    // by the same one.
    ASSERT_TRUE(RunUntil([&] { return !sniper->shotObject->activeSelf(); }, 1.0f));
    EXPECT_NE(sniper->shotObject->transform().parent(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return sniper->shotObject->activeSelf(); }, 20.0f)) << "fires again";
}

TEST_F(SniperTest, ASniperKilledWhileItsMarkerShowsTakesTheMarkerDownAndFiresNothing) {
    SniperEnemyAI* sniper = SniperAt(2.0f);
    FreezeHead({-3.0f, 6.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return sniper->aimMarker->activeSelf(); }, 20.0f));
    sniper->SetIsDead(true);
    // The shot is due shootDelay after the marker appears, so this runs past the moment it would
    // have been fired.
    Seconds(sniper->shootDelay + 0.1f);
    EXPECT_FALSE(sniper->aimMarker->activeSelf());
    EXPECT_EQ(Played("shot_sniper"), 0);
    EXPECT_FALSE(sniper->shotObject->activeSelf());
}

// The gun is mirrored when the sniper faces the other way; the tracer it lets go must keep the
// line its marker showed, toward the head, and not be drawn mirrored.
TEST_F(SniperTest, TheTracerKeepsTheMarkersLineOnEitherSide) {
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        SniperEnemyAI* sniper = SniperAt(0.0f);
        FreezeHead({side * 4.0f, 6.0f, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return sniper->shotObject->activeSelf(); }, 20.0f));
        const Transform& tracer = sniper->shotObject->transform();
        ASSERT_EQ(tracer.parent(), nullptr);
        EXPECT_GT(tracer.lossyScale().x, 0.0f);
        EXPECT_GT(tracer.lossyScale().y, 0.0f);
        const SpriteRenderer& shot =
            *sniper->shotObject->GetComponentInChildren<SpriteRenderer>(true);
        const SpriteRenderer& marker = *sniper->aimMarker->GetComponent<SpriteRenderer>();
        const Vec3 drawn = DrawnCentre(shot);
        EXPECT_LT(glm::length(drawn - DrawnCentre(marker)), 0.15f)
            << "the gun moves a little as it fires";
        // Multiplying by side lets one bound serve both directions: 0.5 to the left with side -1
        // gives 0.5.
        EXPECT_GT((drawn.x - Muzzle(sniper).x) * side, 0.3f) << "toward the head";
        const float alignment = std::fabs(glm::dot(DrawnLength(shot), DrawnLength(marker)));
        EXPECT_GT(alignment, 0.995f) << "along the marker's line, not its mirror image";
        Destroy(&sniper->gameObject());
        Seconds(1.0f);
    }
}

// Each shot trims the wait before the next by 0.1 s down to a floor: 0.6 s for the rifle
// soldier, 0.7 s for the sniper, whose wait is its own.
TEST_F(SoldierVariantsTest, EachShotShortensTheNextWaitDownToItsFloor) {
    struct Case {
        const char* kind;
        float before;
        float after;
    };
    // The floor decides whether to trim and does not clamp the result: 0.65 is above 0.6 and drops
    // to 0.55, while 0.6 itself stays. The sniper does the same around 0.7.
    const Case cases[] = {{"Enemy/Soldior", 1.65f, 1.55f}, {"Enemy/Soldior", 0.65f, 0.55f},
                          {"Enemy/Soldior", 0.6f, 0.6f},   {"Enemy/Soldior", 0.5f, 0.5f},
                          {"Enemy/Sniper", 1.0f, 0.9f},    {"Enemy/Sniper", 0.75f, 0.65f},
                          {"Enemy/Sniper", 0.7f, 0.7f},    {"Enemy/Sniper", 0.65f, 0.65f}};
    for (const Case& c : cases) {
        GroundEnemyAIBase* soldier = Spawn(c.kind, {1.0f, 0.0f, 0.0f});
        soldier->shootDelay = c.before;
        soldier->Shoot(IdentityQuat());
        EXPECT_NEAR(soldier->shootDelay, c.after, 1e-5f) << c.kind << " from " << c.before;
        Destroy(&soldier->gameObject());
        Frames(1);
    }
}

TEST_F(SoldierVariantsTest, TheBigSoldierStridesOnlyWhileAFootPushes) {
    FreezeHead({0.0f, 9.0f, 0.0f});
    GroundEnemyAIBase* big = Spawn("Enemy/Big", {0.0f, 0.0f, 0.0f});
    big->SetDifficulty(1.5f);
    EXPECT_FLOAT_EQ(big->runSpeed, 0.0f);
    EXPECT_FALSE(big->hasStopAnim);
    bool pushed = false;
    bool rested = false;
    float walked = 0.0f;
    // 2400 frames, forty seconds at sixty a second, to take in several walks.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const float x = big->transform().position().x;
        Frames(1);
        if (!big->isRun) continue;
        // Exact comparison works because the same float product is formed here; 0.47 is the push
        // speed before difficulty scales it.
        pushed = pushed || big->runSpeed == 0.47f * 1.5f;
        rested = rested || big->runSpeed == 0.0f;
        // Distances add up whichever way it walks, so 0.6 right and 0.6 back make 1.2.
        walked += std::fabs(big->transform().position().x - x);
    }
    EXPECT_TRUE(pushed);
    EXPECT_TRUE(rested);
    EXPECT_GT(walked, 1.0f);
}

TEST_F(SoldierVariantsTest, TheBigSoldierLobsBombsThatBurstInTheAir) {
    FreezeHead({-6.0f, 9.0f, 0.0f});
    Spawn("Enemy/Big", {3.0f, 0.0f, 0.0f});
    float highest = 0.0f;
    // Three bursts end the loop early, though one is enough to pass; the frame limit keeps a
    // soldier that never throws from hanging the test.
    for (int frame = 0; frame < 60 * 40 && Played("bomb_bang") < 3; ++frame) {
        Frames(1);
        for (ExplodingMissile* bomb : World::Current().FindObjectsOfType<ExplodingMissile>())
            highest = std::max(highest, bomb->transform().position().y);
    }
    ASSERT_GE(Played("bomb_bang"), 1) << "the throw animation lobs bombs";
    // A bomb can burst only after it was thrown, and some may still be in the air when the loop
    // stops.
    EXPECT_GE(Played("throw"), Played("bomb_bang"));
    EXPECT_LT(highest, 11.0f);
}

}  // namespace
}  // namespace skyrun::test
