// Shots in flight: steering, bounds, hits, the bomb's burst and the shooter that may be gone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/arena/EnergyBarController.h"
#include "game/enemies/AirPlaneRocket.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/ExplodingMissile.h"
#include "game/enemies/MissileMovement.h"
#include "game/enemies/SniperBullet.h"
#include "game/enemies/SniperEnemyAI.h"

namespace skyrun::test {
namespace {

using MissileType = SteeredProjectile::MissileType;

// Gives each test a living shooter that never fires by itself, so the shots in the arena are those
// the test launched.
class ProjectileTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        shooter = Spawn("Enemy/Soldior", {-6.0f, 0.0f, 0.0f});
        shooter->SetIsDead(true);  // holds its own fire: these tests fire by hand
    }

    template <typename T>
    T* Fire(const char* name, Vec3 at) {
        return SpawnShot(name, at)->GetComponent<T>();
    }

    // The shot must be armed with initBullet right after the spawn, before a frame passes, so that
    // its first update already knows its type and shooter.
    MissileMovement* Missile(MissileType type, Vec3 at = {0.0f, 1.0f, 0.0f}) {
        auto* missile = Fire<MissileMovement>("Projectile/Missile", at);
        missile->initBullet(type, shooter);
        return missile;
    }

    // Looks at the direct children's own active flags, not at whether their parents are active.
    int ActiveChildren(GameObject& object) {
        int count = 0;
        for (Transform* child : object.transform().children())
            count += child->gameObject().activeSelf() ? 1 : 0;
        return count;
    }

    // The world owns the object. After a Destroy this pointer is stale, so a test that removes the
    // shooter has to spawn another before using it again.
    GroundEnemyAIBase* shooter = nullptr;
};

// Turning the up axis by -90 degrees about z makes it point right. At difficulty 2 the speed is
// 3.4, so one second covers 3.4 units; the tolerance of 0.08 allows for about one frame, 3.4 / 60
// = 0.057.
TEST_F(ProjectileTest, ABulletFliesAlongItsAimFasterWithDifficultyAndHoldsWhilePaused) {
    FreezeHead({8.0f, 8.0f, 0.0f});
    auto* bullet = Fire<ProjectileBase>("Projectile/Bullet", {0.0f, 1.0f, 0.0f});
    bullet->initBullet(AngleAxis(-90.0f, {0.0f, 0.0f, 1.0f}), shooter, 2.0f);
    EXPECT_FLOAT_EQ(bullet->bulletSpeed, 3.4f);
    Seconds(1.0f);
    EXPECT_NEAR(bullet->transform().position().x, 3.4f, 0.08f) << "up axis turned to the right";
    const Vec3 held = bullet->transform().position();
    Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(bullet->transform().position(), held);
    Time::SetTimeScale(1.0f);
}

TEST_F(ProjectileTest, AShotPastTheArenaBoundsIsRemoved) {
    FreezeHead({8.0f, 8.0f, 0.0f});
    struct Case {
        Vec3 at;
        bool removed;
    };
    for (const Case c : {Case{{0.0f, 17.1f, 0.0f}, true}, Case{{0.0f, -7.1f, 0.0f}, true},
                         Case{{17.1f, 0.0f, 0.0f}, true}, Case{{-17.1f, 0.0f, 0.0f}, true},
                         Case{{16.9f, 16.9f, 0.0f}, false}}) {
        auto* bullet = Fire<ProjectileBase>("Projectile/Bullet", c.at);
        // At speed 0 the shot stays where it was put, so the start position alone decides. The
        // last case lies near two limits at once and must survive.
        bullet->bulletSpeed = 0.0f;
        // A Ref turns empty once its object is gone, which a raw pointer cannot show.
        Ref<GameObject> ref = &bullet->gameObject();
        Frames(2);
        EXPECT_EQ(!ref, c.removed) << c.at.x << ", " << c.at.y;
        if (ref) Destroy(ref.Get());
    }
}

// Hit does not remove the shot at once: it stops, loses its collider and shows its last child for
// the given lifetime. The two waits bracket that time: a bullet with 1.5 s is still there after
// 1.4 s and gone after 1.6 s.
TEST_F(ProjectileTest, AHitShotStopsWithOnlyItsLastChildShowingThenGoes) {
    FreezeHead({8.0f, 8.0f, 0.0f});
    struct Case {
        const char* name;
        float lifetime;
    };
    for (const Case c : {Case{"Projectile/Bullet", 1.5f}, Case{"Projectile/Missile", 1.65f},
                         Case{"Projectile/AirPlaneRocket", 1.65f}}) {
        GameObject* object = SpawnShot(c.name, {0.0f, 2.0f, 0.0f});
        auto* shot = object->GetComponent<ProjectileBase>();
        shot->initBullet(IdentityQuat(), shooter, 1.0f);
        Frames(3);
        shot->Hit();
        const Vec3 stopped = object->transform().position();
        Ref<GameObject> ref = object;
        Seconds(c.lifetime - 0.1f);
        ASSERT_TRUE(ref) << c.name;
        EXPECT_EQ(object->transform().position(), stopped) << c.name;
        EXPECT_EQ(ActiveChildren(*object), 1) << c.name;
        const int last = object->transform().childCount() - 1;
        EXPECT_TRUE(object->transform().GetChild(last)->gameObject().activeSelf()) << c.name;
        EXPECT_FALSE(object->GetComponent<Collider2D>()->enabled()) << c.name;
        Seconds(0.2f);
        EXPECT_FALSE(ref) << c.name;
    }
}

// Equality matters here: the missile must reach its limit of aims and then stop counting. The
// early check at 0.15 s shows that the first aim waits for the rise.
TEST_F(ProjectileTest, AFollowingMissileAimsExactlyItsMaxFollowRateTimes) {
    FreezeHead({4.0f, 8.0f, 0.0f});
    MissileMovement* missile = Missile(MissileType::Follow);
    Seconds(0.15f);
    EXPECT_EQ(missile->followRate, 0) << "it rises first";
    Seconds(3.0f);
    EXPECT_EQ(missile->followRate, missile->maxFollowRate);
}

TEST_F(ProjectileTest, AFollowingRocketAimsFourTimesWithinSixTenthsOfASecondOfFiring) {
    FreezeHead({-4.0f, 2.0f, 0.0f});
    GameObject* wing = world().CreateObject("Wing");
    wing->transform().SetPosition({3.0f, 9.0f, 0.0f});
    // Created as a child of the wing, so until it is fired its position is the parent's.
    GameObject* object =
        Instantiate(Template::Find("Projectile/AirPlaneRocket"), &wing->transform());
    auto* rocket = object->GetComponent<AirPlaneRocket>();
    // Armed and fired the way the plane does it.
    IPlaneRocket* launcher = object->GetComponentInChildren<IPlaneRocket>();
    ASSERT_NE(launcher, nullptr);
    launcher->initBullet(IPlaneRocket::kFollow, *shooter);
    EXPECT_EQ(rocket->type, MissileType::Follow);
    Seconds(1.0f);
    EXPECT_EQ(rocket->transform().position(), Vec3(3.0f, 9.0f, 0.0f)) << "mounted, it rides along";
    // Firing detaches the rocket without moving it in the world and makes the first aim at once.
    // Three more follow within 0.62 s, and another second adds none.
    launcher->fire();
    EXPECT_EQ(rocket->transform().parent(), nullptr);
    EXPECT_EQ(rocket->transform().position(), Vec3(3.0f, 9.0f, 0.0f));
    EXPECT_EQ(rocket->followRate, 1);
    Seconds(0.62f);
    EXPECT_EQ(rocket->followRate, 4);
    Seconds(1.0f);
    EXPECT_EQ(rocket->followRate, 4);
}

TEST_F(ProjectileTest, AZigzagMissileFliesAtFiveWhateverItsEarlierSpeed) {
    FreezeHead({0.0f, 16.0f, 0.0f});
    MissileMovement* missile = Missile(MissileType::SinPatern);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(missile->bulletSpeed, 5.0f);
    // Along its winding path, 2.5 units in half a second.
    float travelled = 0.0f;
    // Adds up the distance of each frame, because the straight line between the ends of a winding
    // path is shorter than the path. 30 frames at 5 units a second make 30 * 5 / 60 = 2.5.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 from = missile->transform().position();
        Frames(1);
        travelled += glm::length(missile->transform().position() - from);
    }
    EXPECT_NEAR(travelled, 2.5f, 0.02f);
}

// After the single aim the head jumps to the other side. The heading must stay exactly the same,
// and type 5 must behave like type 0 here.
TEST_F(ProjectileTest, MissileTypeFiveKeepsItsSingleAimLikeAStraightOne) {
    FreezeHead({5.0f, 8.0f, 0.0f});
    for (const int type : {0, 5}) {
        MissileMovement* missile = Missile(static_cast<MissileType>(type));
        Seconds(0.6f);
        ASSERT_EQ(missile->followRate, 1) << type;
        const Quat heading = missile->MissileRotation;
        FreezeHead({-5.0f, 3.0f, 0.0f});
        Seconds(1.0f);
        EXPECT_EQ(missile->MissileRotation, heading) << type;
        EXPECT_EQ(missile->followRate, 1) << type;
        Destroy(&missile->gameObject());
        // Puts the head back, so the second type starts from the same situation as the first.
        FreezeHead({5.0f, 8.0f, 0.0f});
    }
}

// With gravity scale 1 a bomb thrown straight up at 21 u/s would climb 11 units, out of sight.
TEST_F(ProjectileTest, ABombThrownStraightUpPeaksInsideTheArenaAndBurstsOnTheWayDown) {
    FreezeHead({8.0f, 1.0f, 0.0f});
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        Random::Seed(seed);
        auto* bomb = Fire<ExplodingMissile>("Projectile/Bomb", {0.0f, 2.0f, 0.0f});
        bomb->initBullet(IdentityQuat(), shooter, 1.0f);
        float highest = 2.0f;
        float lastVy = 0.0f;
        while (!bomb->isExploded) {
            // Read before the frame is stepped, so after the loop it holds the velocity just
            // before the burst; a negative value means the bomb was already falling.
            lastVy = bomb->myRigidBody2D->velocity().y;
            Frames(1);
            highest = std::max(highest, bomb->transform().position().y);
            // Ends the loop with a failure if a bomb never bursts, where the test would otherwise
            // hang.
            ASSERT_LT(Time::time(), 200.0f);
        }
        EXPECT_LT(highest, 9.0f) << seed;
        EXPECT_LT(lastVy, 0.0f) << "bursts coming down";
        Seconds(0.8f);
    }
}

TEST_F(ProjectileTest, ABombTouchingTheHeadOnTheWayUpBurstsThereAtOnce) {
    // The head is placed and not frozen, since a frozen head takes no hits. It sits 2 units above
    // the bomb, in the path of the climb.
    PlaceHead({0.0f, 3.5f, 0.0f});
    auto* bomb = Fire<ExplodingMissile>("Projectile/Bomb", {0.0f, 1.5f, 0.0f});
    bomb->initBullet(IdentityQuat(), shooter, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return bomb->isExploded; }, 0.5f));
    EXPECT_TRUE(bomb->isHit);
    EXPECT_LT(bomb->transform().position().y, 4.0f);
    EXPECT_EQ(player->hits, 1);
    Seconds(1.0f);
    EXPECT_EQ(player->hits, 1) << "the blast cannot hit twice";
}

// The shooter may be removed while its shot flies; the hit on the head must count all the same.
TEST_F(ProjectileTest, AShotWhoseShooterIsGoneStillHitsTheHead) {
    for (const char* name : {"Projectile/Bullet", "Projectile/Bomb"}) {
        // Hits add up over both kinds of shot, so each pass compares with its own starting count.
        const int hitsBefore = player->hits;
        const Vec3 head = player->transform().position();
        auto* shot = Fire<ProjectileBase>(name, head - Vec3(0.0f, 0.3f, 0.0f));
        shot->initBullet(IdentityQuat(), shooter, 1.0f);
        EXPECT_EQ(shot->Shooter(), shooter) << name;
        Destroy(&shooter->gameObject());
        Frames(3);
        EXPECT_EQ(shot->Shooter(), nullptr) << name;
        EXPECT_EQ(player->hits, hitsBefore + 1) << name;
        EXPECT_EQ(game->wiring.energyBarController->hits, player->hits) << name;
        EXPECT_TRUE(shot->isHit) << name;
        // Waits for the spent shot to go, then replaces the destroyed shooter for the next pass.
        Seconds(2.5f);
        shooter = Spawn("Enemy/Soldior", {-6.0f, 0.0f, 0.0f});
        shooter->SetIsDead(true);
    }
}

// Unlike the shots above, the sniper's belongs to its sniper and is switched on, not spawned. Hit
// must therefore leave the object active and its collider on, while the sniper starts to dance.
TEST_F(ProjectileTest, ASniperShotThatTouchesTheHeadStaysAndMakesItsSniperDance) {
    FreezeHead({8.0f, 8.0f, 0.0f});
    auto* sniper = Spawn<SniperEnemyAI>("Enemy/Sniper", {0.0f, 0.0f, 0.0f});
    // One frame passes before the sniper's shot object is used.
    Frames(1);
    auto* shot = sniper->shotObject->GetComponent<SniperBullet>();
    sniper->shotObject->SetActive(true);
    shot->Hit();
    Frames(2);
    EXPECT_TRUE(sniper->isCelebrating);
    EXPECT_TRUE(sniper->shotObject->activeSelf());
    EXPECT_TRUE(shot->gameObject().GetComponent<Collider2D>()->enabled());
}

}  // namespace
}  // namespace skyrun::test
