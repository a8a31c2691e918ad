// The bomber plane and the mystery box in a real "Level" scene: the flight, rockets and drop,
// the box's fall, reach, effects, their chances and where their rewards end up.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/arena/LootBox.h"
#include "game/arena/LootScript.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/IPlaneRocket.h"
#include "game/enemies/ProjectileBase.h"
#include "game/enemies/VacuumScript.h"
#include "game/save/DataStorage.h"
#include "game/templates/ArenaControllers.h"
#include "scenes/FieldFixture.h"

namespace skyrun::test {
namespace {

constexpr const char* kStandInRocket = "Test/Stand-in Rocket";

// A rocket that only notes how it was armed and whether it was released.
class StandInRocket final : public ProjectileBase, public IPlaneRocket {
public:
    // Stays at -1 until initBullet is called, so a rocket that was never armed cannot pass for one
    // armed with a real type.
    int type = -1;
    int fired = 0;
    void initBullet(int missileType, EnemyAIBase&) override { type = missileType; }
    // Counts instead of setting a flag, so a test can tell a rocket released twice from one
    // released once.
    void fire() override { ++fired; }
    // Mounted or fired, it stays where it is.
    void UpdateProjectile() override {}
};

class PlaneAndBoxSceneTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        Template::Register(kStandInRocket, [](GameObject& root) { root.AddComponent<StandInRocket>(); });
    }

    // A plane that drew `rockets` rockets (the draw is the first of its start).
    AirForceEnemyAI* Plane(int rockets) {
        // Searches for a seed whose first draw gives the wanted number, then seeds again so the
        // plane's own first draw repeats it. Another random draw placed ahead of it in the plane's
        // start would break this. Returns null if none of the seeds from 1 to 199 fits.
        for (std::uint32_t seed = 1; seed < 200; ++seed) {
            Random::Seed(seed);
            if (Random::RandInt(0, 3) != rockets) continue;
            Random::Seed(seed);
            auto* plane = Spawn<AirForceEnemyAI>("Enemy/AirPlane", EnemyTypes::AirPlane, {17.0f, 8.0f, -0.25f});
            plane->bulletTemplate = Template::Find(kStandInRocket);
            Frames(1);
            return plane;
        }
        return nullptr;
    }
    std::vector<StandInRocket*> Rockets(const AirForceEnemyAI& plane) const {
        return plane.gameObject().GetComponentsInChildren<StandInRocket>();
    }
    int Boxes() { return static_cast<int>(world().FindObjectsOfType<LootScript>().size()); }

    LootScript* Box(Vec3 at) {
        GameObject* object = Instantiate(Template::Find("Loot Box"), at, IdentityQuat());
        auto* box = object->GetComponent<LootScript>();
        // The box is instantiated directly and not spawned by the game, so it must be given the
        // game's context by hand before it is used.
        box->Init(game->Context());
        return box;
    }
    // Opens `box` with the first seed whose draw gives `effect` in the current state.
    void OpenFor(LootScript& box, LootScript::Effect effect, bool cloud) {
        for (std::uint32_t seed = 1; seed < 500; ++seed) {
            Random::Seed(seed);
            // The trial draw takes the same inputs as the real one, so cloud has to match whether
            // a cloud is in the scene. If it does not, MakeLoot may draw another effect from the
            // same seed. Seeding again below replays the draw for the box.
            if (LootScript::DrawEffect(cloud, level->isInvert, level->CurrentLevel()) != effect) continue;
            Random::Seed(seed);
            box.MakeLoot();
            return;
        }
        // FAIL returns from this helper only; the calling test goes on with an unopened box.
        FAIL() << "no seed draws effect " << effect;
    }
};

TEST_F(PlaneAndBoxSceneTest, APlaneWithNoRocketsCrossesOnceAndStillDropsItsBox) {
    AirForceEnemyAI* plane = Plane(0);
    ASSERT_NE(plane, nullptr);
    // A Ref can still be asked whether the plane lives after it has been destroyed, which the raw
    // pointer cannot.
    Ref<AirForceEnemyAI> ref = plane;
    Seconds(1.0f);
    EXPECT_NEAR(plane->transform().position().x, 16.0f, 0.05f);
    const float drop = plane->deliveryPosition;
    EXPECT_GE(drop, -5.0f);
    EXPECT_LE(drop, 6.0f);
    // The plane flies one unit a second from x = 17. With a drop point of 2 this waits 13.8 s,
    // which puts it at 2.2 with no box yet; 0.4 s later it is at 1.8 and the box is out. The last
    // wait of 19 s then takes it to -17.2, beyond the edge.
    Seconds(17.0f - drop - 1.0f - 0.2f);
    EXPECT_EQ(Boxes(), 0);
    Seconds(0.4f);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_TRUE(plane->isDelivered);
    Seconds(17.0f + drop);
    EXPECT_FALSE(ref.IsAlive()) << "gone past x = -17";
    EXPECT_TRUE(level->enemiesInLevel.empty());
}

TEST_F(PlaneAndBoxSceneTest, TwoRocketsAreArmedStraightAndFollowAndFiredAtTheirPoints) {
    AirForceEnemyAI* plane = Plane(2);
    ASSERT_NE(plane, nullptr);
    const std::vector<StandInRocket*> rockets = Rockets(*plane);
    ASSERT_EQ(rockets.size(), 2u);
    EXPECT_EQ(rockets[0]->type, IPlaneRocket::kStraight);
    EXPECT_EQ(rockets[1]->type, IPlaneRocket::kFollow);
    EXPECT_EQ(rockets[0]->transform().parent(), &plane->rocketSpawnPoints[0]->transform());
    const float first = plane->firePosition;
    EXPECT_GE(first, 3.0f);
    EXPECT_LE(first, 7.0f);
    // With a first point of 5, the plane is at 5.1 after this wait and at 4.9 after the next, so
    // the release is caught within 0.2 units.
    Seconds(17.0f - first - 0.1f);
    EXPECT_EQ(rockets[0]->fired, 0);
    Seconds(0.2f);
    EXPECT_EQ(rockets[0]->fired, 1);
    // firePosition is reused: once the first rocket is away it holds the point for the second,
    // from a lower range.
    EXPECT_GE(plane->firePosition, -1.0f);
    EXPECT_LE(plane->firePosition, 1.65f);
    // Carries the plane to about x = -2.3 whatever the first point was, which is beyond the lowest
    // possible second point of -1.
    Seconds(first + 2.2f);
    EXPECT_EQ(rockets[1]->fired, 1);
    EXPECT_EQ(rockets[0]->fired, 1);
}

TEST_F(PlaneAndBoxSceneTest, ARocketThatAlreadyHitStillCountsAsFired) {
    AirForceEnemyAI* plane = Plane(1);
    ASSERT_NE(plane, nullptr);
    // Removes the rocket while it is still mounted, so the plane reaches its firing point with a
    // dead reference.
    world().Destroy(&Rockets(*plane).front()->gameObject());
    // After 15 s the plane is near x = 2, past the lowest first firing point of 3, so the count
    // must have moved on even without a rocket to release.
    Seconds(15.0f);
    EXPECT_EQ(plane->currentMissile, 1);
}

TEST_F(PlaneAndBoxSceneTest, ARemovedPlaneNeitherFiresNorDropsNorIsRemovedAgain) {
    AirForceEnemyAI* plane = Plane(2);
    ASSERT_NE(plane, nullptr);
    Seconds(2.0f);
    level->RemoveEnemy(*plane, false);
    const Vec3 at = plane->transform().position();
    Seconds(1.9f);
    // Compared exactly, because even a single frame of flight would change the position.
    EXPECT_EQ(plane->transform().position(), at);
    EXPECT_EQ(plane->currentMissile, 0);
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(PlaneAndBoxSceneTest, ABulletThatStrikesThePlaneIsUsedUp) {
    AirForceEnemyAI* plane = Plane(0);
    GameObject* bullet = world().CreateObject("Bullet");
    bullet->SetTag("Bullet");
    auto* shot = bullet->AddComponent<ProjectileBase>();
    auto* collider = bullet->AddComponent<CircleCollider2D>(0.1f);
    // Calls the trigger handler directly, so the result does not depend on the physics step
    // finding an overlap.
    plane->OnTriggerEnter2D(*collider);
    EXPECT_TRUE(shot->hasHit());
}

TEST_F(PlaneAndBoxSceneTest, WhilePausedThePlaneTheBoxAndTheCloudsTimersHoldStill) {
    AirForceEnemyAI* plane = Plane(0);
    LootScript* box = Box({3.0f, 6.0f, 0.0f});
    auto* cloud = Spawn<CloudAIBase>("Enemy/Cloud03", EnemyTypes::Cloud03, {-5.0f, 9.0f, 0.0f});
    Seconds(1.0f);
    game->pauseGame();
    const Vec3 planeAt = plane->transform().position();
    const Vec3 boxAt = box->transform().position();
    Seconds(5.0f);
    EXPECT_EQ(plane->transform().position(), planeAt);
    EXPECT_EQ(box->transform().position(), boxAt);
    EXPECT_EQ(cloud->thunderCount, 0);
    game->resumeGame();
    // With the second before the pause this makes 3.2 s of play, just past the first strike at 3
    // s. Had the 5 s of pause counted, the strike would have come already at the check above.
    Seconds(2.2f);
    EXPECT_EQ(cloud->thunderCount, 1) << "the first strike comes 3 s of play after the spawn";
    EXPECT_LT(plane->transform().position().x, planeAt.x - 2.0f);
}

struct DrawCase {
    const char* label;
    bool cloud;
    bool invert;
    int level;
    std::set<int> effects;
};

class BoxDrawTest : public ::testing::TestWithParam<DrawCase> {};

// Comparing whole sets fails both on an effect that never came up and on one that should not have.
// The fixed seed makes the 400 draws the same on every run.
TEST_P(BoxDrawTest, GivesEachAllowedEffectAndNoOther) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(LootScript::DrawEffect(GetParam().cloud, GetParam().invert, GetParam().level));
    EXPECT_EQ(seen, GetParam().effects);
}

// Effect 0 needs a cloud, and effect 4 needs a level above 10 with no invert running. Levels 10
// and 11 stand on either side of that limit.
INSTANTIATE_TEST_SUITE_P(
    Chances, BoxDrawTest,
    ::testing::Values(DrawCase{"CloudPastLevel10", true, false, 11, {0, 1, 2, 3, 4}},
                      DrawCase{"CloudAtLevel10", true, false, 10, {0, 1, 2, 3}},
                      DrawCase{"CloudDuringInvert", true, true, 20, {0, 1, 2, 3}},
                      DrawCase{"NoCloudPastLevel10", false, false, 11, {1, 2, 3, 4}},
                      DrawCase{"NoCloudAtLevel10", false, false, 10, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BoxCoinsTest, CoinsRiseFiftyALevel) {
    Random::Seed(3);
    // At level 20 the lowest amount is 100 + 20 * 50 = 1100 and the highest is 499 more, 1599.
    for (const auto& [level, low] : {std::pair{0, 100}, std::pair{20, 1100}}) {
        int least = 1 << 30;
        int most = 0;
        for (int i = 0; i < 5000; ++i) {
            const int coins = LootScript::DrawCoins(level);
            least = std::min(least, coins);
            most = std::max(most, coins);
        }
        // Both ends must be hit exactly. With 500 possible amounts, 5000 draws make missing one of
        // them very unlikely, and the fixed seed keeps the outcome repeatable.
        EXPECT_EQ(least, low);
        EXPECT_EQ(most, low + 499);
    }
}

TEST_F(PlaneAndBoxSceneTest, TheBoxFallsLandsAndGoesFourSecondsLater) {
    LootScript* box = Box({2.0f, 6.0f, 0.0f});
    Ref<LootScript> ref = box;
    Seconds(2.0f);
    EXPECT_NEAR(box->transform().position().y, 6.0f - 2.0f * box->speed, 0.05f);
    Seconds(1.5f);
    EXPECT_TRUE(box->isLanded);
    EXPECT_LE(box->transform().position().y, -0.1f);
    EXPECT_GE(box->transform().position().y, -0.25f - 0.05f);
    // The box is landed by 3.5 s, still there at 7.0 s and gone by 8.2 s, which brackets the four
    // seconds of lying on the ground.
    Seconds(3.5f);
    EXPECT_TRUE(ref.IsAlive());
    Seconds(1.2f);  // 4 s after landing, and its short removal
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(PlaneAndBoxSceneTest, APlainCrateFallsAUnitASecondAndLandsOnTheGround) {
    GameObject* crate = world().CreateObject("Crate");
    crate->transform().SetPosition({0.0f, 2.0f, 0.0f});
    auto* box = crate->AddComponent<LootBox>();
    Seconds(1.0f);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.03f);
    EXPECT_FALSE(box->landed);
    Seconds(1.1f);
    EXPECT_TRUE(box->landed);
    const float rest = crate->transform().position().y;
    EXPECT_LE(rest, 0.0f);
    Seconds(1.0f);
    // An exact match shows that the crate stops moving once landed and does not keep sinking.
    EXPECT_EQ(crate->transform().position().y, rest);
}

struct ReachCase {
    float headY;
    bool opened;
};

class BoxReachTest : public PlaneAndBoxSceneTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BoxReachTest, ALandedBoxIsReachedByAHeadCoastingLow) {
    // Starts low, so the box is on the ground within the half second. The head is then put at the
    // same x, which leaves its height as the one thing that decides: 1.8 reaches the box and 2.6
    // does not.
    LootScript* box = Box({2.0f, 0.5f, 0.0f});
    Seconds(0.5f);
    ASSERT_TRUE(box->isLanded);
    PlaceHead({2.0f, GetParam().headY, 0.0f});
    Frames(3);
    EXPECT_EQ(box->IsOpened(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Heights, BoxReachTest,
                         ::testing::Values(ReachCase{1.8f, true}, ReachCase{2.6f, false}));

TEST_F(PlaneAndBoxSceneTest, ABoxOpensOnceAndNotForADeadHead) {
    LootScript* box = Box({2.0f, 5.0f, 0.0f});
    OpenFor(*box, LootScript::Erasers, false);
    const int erasers = game->score.erasersCollected;
    EXPECT_GE(erasers, 1);
    EXPECT_LE(erasers, 3);
    // A second opening must change nothing, and the collider is off by then, so a head that stays
    // in the box cannot trigger it again.
    box->MakeLoot();
    EXPECT_EQ(game->score.erasersCollected, erasers);
    EXPECT_FALSE(box->myCollider->enabled());

    LootScript* other = Box({-2.0f, 5.0f, 0.0f});
    player->Death(DeathType::BulletHitDeath);
    // Puts the dead head right on the box, so distance cannot be the reason that it stays closed.
    PlaceHead(other->transform().position());
    Frames(3);
    EXPECT_FALSE(other->IsOpened());
}

TEST_F(PlaneAndBoxSceneTest, ThunderNeedsACloudAndMakesItsNextStrikeLong) {
    auto* cloud = Spawn<CloudAIBase>("Enemy/Cloud02", EnemyTypes::Cloud02, {6.0f, 9.0f, 0.0f});
    LootScript* box = Box({0.0f, 5.0f, 0.0f});
    // True matches the cloud spawned above, so the seed found by the search also gives Thunder
    // inside the box.
    OpenFor(*box, LootScript::Thunder, true);
    EXPECT_TRUE(box->thereIsCloud);
    // The checks at 0.4 s and 0.6 s enclose the half second after which the cloud's attack changes
    // from 1 to 2.
    Seconds(0.4f);
    EXPECT_EQ(cloud->enemyAnimator->GetInteger("AttackType"), 1);
    Seconds(0.2f);
    EXPECT_EQ(cloud->enemyAnimator->GetInteger("AttackType"), 2);
}

TEST_F(PlaneAndBoxSceneTest, WindBlowsFromTheBoxHalfASecondLater) {
    LootScript* box = Box({-3.0f, 5.0f, 0.0f});
    OpenFor(*box, LootScript::Wind, false);
    // The place is noted at the opening, as the gust has to appear at the x the box had then.
    const Vec3 at = box->transform().position();
    Seconds(0.4f);
    EXPECT_TRUE(world().FindObjectsOfType<VacuumScript>().empty());
    Seconds(0.2f);
    const auto gusts = world().FindObjectsOfType<VacuumScript>();
    ASSERT_EQ(gusts.size(), 1u);
    EXPECT_EQ(gusts[0]->zoneType, ZoneType::Wind);
    EXPECT_NEAR(gusts[0]->transform().position().x, at.x, 1e-4f);
    EXPECT_EQ(gusts[0]->transform().position().z, 0.0f);
}

struct ExitCase {
    const char* label;
    std::function<void(GameManager&, PlayerControllerBase&)> leave;
};

class BoxCreditTest : public PlaneAndBoxSceneTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(BoxCreditTest, BoxItemsReachTheBalancesOnceOnEveryWayOut) {
    // Balances are read before any box opens and the winnings before leaving, so the final sums
    // are exact: an item lost on the way out or credited twice fails alike.
    const int erasers = Saved().GetCurrencyBalance(CurrencyName::Eraser);
    const int coins = Saved().GetCurrencyBalance(CurrencyName::KiroCoin);
    OpenFor(*Box({1.0f, 5.0f, 0.0f}), LootScript::Erasers, false);
    OpenFor(*Box({2.0f, 5.0f, 0.0f}), LootScript::Coins, false);
    OpenFor(*Box({3.0f, 5.0f, 0.0f}), LootScript::Coins, false);
    const int gotErasers = game->score.erasersCollected;
    const int gotCoins = game->score.coinsCollected;
    // Each box holds at least 100 coins, so a total below 200 would mean that the second had
    // replaced the first.
    ASSERT_GE(gotCoins, 200) << "two boxes of coins add up";
    GetParam().leave(*game, *player);
    // Long enough for the slowest exit, where the restart comes one second after the death.
    Seconds(3.0f);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), erasers + gotErasers);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), coins + gotCoins);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, BoxCreditTest,
    ::testing::Values(
        ExitCase{"GameOverThenRestart",
                 [](GameManager& game, PlayerControllerBase& head) {
                     head.Death(DeathType::BulletHitDeath);
                     // The restart is delayed so that the death is handled first; this way out
                     // passes through two endings, and the items may be credited in just one of
                     // them.
                     game.Invoke([&game] { game.Restart(); }, 1.0f);
                 }},
        ExitCase{"MenuFromThePause",
                 [](GameManager& game, PlayerControllerBase&) {
                     game.pauseGame();
                     game.GoToMainMenu();
                 }},
        ExitCase{"RestartFromThePause",
                 [](GameManager& game, PlayerControllerBase&) {
                     game.pauseGame();
                     game.Restart();
                 }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlaneAndBoxSceneTest, TheInvertCountdownKeepsTheLabelABoxNoticeWouldHaveHidden) {
    GameObject* notification = world().CreateObject("Mystery Box Notification");
    auto* animator = notification->AddComponent<Animator>();
    animator->SetController(ArenaControllers::PopPanel());
    game->wiring.mysteryBoxNotificationAnimator = animator;
    // Invert is drawn only above level 10, so without this the seed search below would find no
    // seed for it.
    level->SetCurrentLevel(20);
    OpenFor(*Box({1.0f, 5.0f, 0.0f}), LootScript::Coins, false);
    Seconds(1.0f);
    OpenFor(*Box({2.0f, 5.0f, 0.0f}), LootScript::Invert, false);
    EXPECT_TRUE(level->isInvert);
    // The first notice opened at 0 s and would hide at 2.5 s. This check comes at 5 s, so the
    // label is still up only because the invert that began at 1 s keeps it. The countdown ends at
    // 1 + 6 = 7 s, and the last checks come at 7.5 s.
    Seconds(4.0f);  // past the first notice's 2.5 s
    EXPECT_EQ(animator->currentStateName(), "Shown");
    Seconds(2.5f);  // the countdown (1 s start, 5 s) has run out
    EXPECT_FALSE(level->isInvert);
    EXPECT_NE(animator->currentStateName(), "Shown");
}

}  // namespace
}  // namespace skyrun::test
