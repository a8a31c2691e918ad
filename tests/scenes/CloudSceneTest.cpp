// Thunder clouds in a real "Level" scene: their strike times, wind-up, long thunder, the
// soldiers their lightning kills and the head's bumps.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/CloudAIBase.h"
#include "scenes/FieldFixture.h"

namespace skyrun::test {
namespace {

// Steps a spawned cloud through its life and checks when it strikes, what its lightning kills and
// how a bump from the head changes the next strike. RunTo takes times counted from the spawn and
// logs each strike as the animator enters it; the tests compare that log with zone flags, scores
// and kill counts. By default the cloud strikes at 3 and 6 s and leaves at 9 s. The head is parked
// to the side, and Bump delivers its collision by hand.
constexpr Vec3 kCloudAt{0.0f, 9.0f, 0.0f};
constexpr Vec3 kAside{-7.0f, 6.0f, 0.0f};

class CloudSceneTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        PlaceHead(kAside);
        cloud = Spawn<CloudAIBase>("Enemy/Cloud01", EnemyTypes::Cloud01, kCloudAt);
        ASSERT_NE(cloud, nullptr);
        cloudRef = cloud;
    }

    std::string State() const { return cloud->enemyAnimator->currentStateName(); }
    bool ZoneOn(const char* name) const {
        return cloud->transform().Find(name)->gameObject().activeSelf();
    }
    // Steps to `seconds` after the cloud's spawn, noting each strike that begins.
    void RunTo(float seconds) {
        // elapsed is a running float sum of sixtieths and can end a hair below the target; the
        // margin prevents an extra frame. A time already passed does nothing.
        while (elapsed < seconds - 1e-4f) {
            Frames(1);
            elapsed += 1.0f / 60.0f;
            // Once the cloud is destroyed its raw pointer must not be read, so State is skipped
            // while time still advances.
            if (!cloudRef) continue;
            const std::string state = State();
            // Logging on the change of state counts a strike once however many frames it lasts.
            if (state != lastState && (state == "Strike" || state == "LongStrike"))
                strikes.push_back({elapsed, state});
            lastState = state;
        }
    }
    // The head runs into the cloud's body.
    void Bump() {
        auto* body = cloud->transform().Find("BodyZone")->gameObject().GetComponent<Collider2D>();
        auto* head = player->gameObject().GetComponent<Collider2D>();
        // Every component on the body zone receives the callback directly, so the head need not
        // move and the result does not depend on the physics step.
        for (Component* part : body->gameObject().GetComponents<Component>())
            part->OnCollisionEnter2D(Collision2D(head, body, {}, {0.0f, 3.0f}));
    }

    struct Strike {
        float at;
        std::string kind;
    };
    // The raw pointer gives access while the cloud lives; the Ref beside it tells whether it still
    // does.
    CloudAIBase* cloud = nullptr;
    Ref<CloudAIBase> cloudRef;
    std::vector<Strike> strikes;
    std::string lastState;
    float elapsed = 0.0f;
};

TEST_F(CloudSceneTest, StrikesAtThreeAndSixSecondsAndLeavesAtNine) {
    RunTo(8.9f);
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[0].at, 3.0f, 0.05f);
    EXPECT_NEAR(strikes[1].at, 6.0f, 0.05f);
    EXPECT_FALSE(cloud->IsDead());
    RunTo(9.1f);
    EXPECT_TRUE(cloud->IsDead());
    EXPECT_TRUE(level->enemiesInLevel.empty());
    // Death and removal are separate: at 9.1 s the cloud is dead and off the level's list, and by
    // 11.2 s the object itself is gone.
    RunTo(11.2f);
    EXPECT_FALSE(cloudRef.IsAlive());
    EXPECT_EQ(strikes.size(), 2u);
}

TEST_F(CloudSceneTest, EveryStrikeShowsAtLeastSixTenthsOfASecondBeforeTheBolt) {
    for (const char* bolt : {"Thunder", "LongThunder"}) {
        if (std::string(bolt) == "LongThunder") cloud->LongThunder();
        // The first pass starts at 0 and uses the strike at 3 s. It ends at 3.8 s, so the second
        // pass picks 6 s and checks at 6.6 and 6.8 s.
        const float strike = elapsed < 3.0f ? 3.0f : 6.0f;
        RunTo(strike + 0.6f);
        EXPECT_FALSE(ZoneOn(bolt)) << bolt;
        EXPECT_TRUE(ZoneOn("Body/Charge")) << bolt << ": the wind-up shows";
        RunTo(strike + 0.8f);
        EXPECT_TRUE(ZoneOn(bolt)) << bolt;
    }
}

TEST_F(CloudSceneTest, ALongThunderChangesOnlyTheKindOfTheNextStrike) {
    RunTo(1.0f);
    cloud->LongThunder();
    RunTo(8.0f);
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_EQ(strikes[0].kind, "LongStrike");
    EXPECT_NEAR(strikes[0].at, 3.0f, 0.05f);
    EXPECT_EQ(strikes[1].kind, "Strike");
}

// A score of 0 marks a kind that lightning must leave alive. A null extraAchievement means that no
// achievement beyond the first kill is checked.
struct KillCase {
    EnemyTypes kind;
    int score;
    const char* extraAchievement;
};

class CloudKillTest : public CloudSceneTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(CloudKillTest, LightningKillsGroundSoldiersForTheirScoreAndIgnoresTheRest) {
    Ref<EnemyAIBase> target = Soldier(GetParam().kind, kCloudAt.x);
    RunTo(4.0f);
    const bool killable = GetParam().score > 0;
    EXPECT_EQ(game->score.playerScore, GetParam().score);
    EXPECT_EQ(Alive(target), !killable);
    EXPECT_EQ(game->score.enemiesKilled, killable ? 1 : 0);
    EXPECT_EQ(social->Count("UnlockFirstKill"), killable ? 1 : 0);
    if (GetParam().extraAchievement) {
        EXPECT_EQ(social->Count(GetParam().extraAchievement), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CloudKillTest,
    ::testing::Values(KillCase{EnemyTypes::Soldier, 150, nullptr},
                      KillCase{EnemyTypes::Assault, 250, nullptr},
                      KillCase{EnemyTypes::Sniper, 350, "IncrementSniperHunter"},
                      KillCase{EnemyTypes::Big, 600, "IncrementBigGuyHunter"},
                      KillCase{EnemyTypes::Robot, 800, nullptr},
                      KillCase{EnemyTypes::CannibalTree, 0, nullptr},
                      KillCase{EnemyTypes::AirPlane, 0, nullptr}));

TEST_F(CloudSceneTest, LightningKillsOneSoldierPerBumpOfTheHead) {
    // Three soldiers at one kill per strike need a third strike, at 9 s, when the cloud would
    // otherwise leave.
    cloud->maxThunder = 3;
    std::vector<Ref<EnemyAIBase>> soldiers;
    for (int i = 0; i < 3; ++i)
        soldiers.emplace_back(Soldier(EnemyTypes::Soldier, kCloudAt.x + 0.1f * static_cast<float>(i)));
    const auto alive = [&soldiers] {
        int count = 0;
        for (const Ref<EnemyAIBase>& soldier : soldiers) count += Alive(soldier) ? 1 : 0;
        return count;
    };
    RunTo(4.0f);
    EXPECT_EQ(alive(), 2) << "the first strike takes one";
    Bump();
    EXPECT_EQ(game->score.playerScore, 150 + 50);
    // The bump switches the body off, so the second one has to wait until the body is back.
    EXPECT_FALSE(ZoneOn("BodyZone"));
    RunTo(7.0f);
    EXPECT_EQ(alive(), 1) << "the long thunder after the bump takes one more";
    RunTo(8.7f);  // the body is back after the long strike
    ASSERT_TRUE(ZoneOn("BodyZone"));
    Bump();
    RunTo(10.5f);
    EXPECT_EQ(alive(), 0) << "the strike after the next bump takes the last";
    EXPECT_EQ(game->score.playerScore, 3 * 150 + 2 * 50);
    // Both strikes that follow a bump are long ones, while the total of 550 points is three kills
    // at 150 and two bumps at 50.
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_EQ(strikes[1].kind, "LongStrike");
    EXPECT_EQ(strikes[2].kind, "LongStrike");
}

TEST_F(CloudSceneTest, WithoutABumpTheLightningKillsNoSecondSoldier) {
    Ref<EnemyAIBase> first = Soldier(EnemyTypes::Soldier, kCloudAt.x);
    Ref<EnemyAIBase> second = Soldier(EnemyTypes::Assault, kCloudAt.x + 0.1f);
    RunTo(8.0f);
    // Which of the two is hit is left open; unequal flags mean that exactly one survived.
    EXPECT_NE(Alive(first), Alive(second));
    EXPECT_EQ(game->score.enemiesKilled, 1);
}

TEST_F(CloudSceneTest, ASoldierInItsRemovalIsNotStruckAgain) {
    EnemyAIBase* soldier = Soldier(EnemyTypes::Robot, kCloudAt.x);
    RunTo(2.0f);
    // Removal begins before the strike at 3 s and is still playing when the checks run at 3.9 s,
    // so the bolt meets a soldier that is present but already leaving.
    level->RemoveEnemy(*soldier, false);  // its removal plays until 4 s
    RunTo(3.9f);
    EXPECT_EQ(game->score.playerScore, 0);
    EXPECT_EQ(game->score.enemiesKilled, 0);
}

}  // namespace
}  // namespace skyrun::test
