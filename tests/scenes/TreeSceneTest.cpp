// The man-eating and vacuum trees in a real "Level" scene: their zones, bites, sleep, escape
// bonus and pull, with the head held where each case needs it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/enemies/TreeColliderEvents.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/enemies/VacuumScript.h"
#include "game/enemies/VacuumTelegraph.h"
#include "game/session/GameSession.h"
#include "scenes/FieldFixture.h"

namespace skyrun::test {
namespace {

// Each head position used with a tree shares that tree's x, so only height sets the distance. From
// this root the head is 7.0 units up at kNearCannibal and 4.1 at kAtCannibalMouth. The vacuum
// tree's mouth is 2.4 above its root, at y = 2.1, so kNearVacuum is 3.1 from it, just within the
// 3.2 reach checked by the wind-up test. Moving a tree means moving its head positions too.
constexpr Vec3 kCannibalAt{-4.0f, -1.5f, 0.0f};
constexpr Vec3 kVacuumAt{4.0f, -0.3f, 0.0f};
// Near the man-eating tree: inside its wake-up ring only.
constexpr Vec3 kNearCannibal{-4.0f, 5.5f, 0.0f};
// Close to its crown: attack reach and mouth.
constexpr Vec3 kAtCannibalMouth{-4.0f, 2.6f, 0.0f};
// Inside the vacuum tree's aim and vacuum zones, outside its mouth.
constexpr Vec3 kNearVacuum{4.0f, 5.2f, 0.0f};
constexpr Vec3 kFarAway{0.0f, 9.5f, 0.0f};

class TreeSceneTest : public FieldFixture {
protected:
    // Some tests switch god mode on in the session. Clearing it here rather than at the end of a
    // test body also covers a body that a failed ASSERT leaves early.
    ~TreeSceneTest() override { Session().godMode = false; }

    TreeCannibalEnemyAI* Cannibal() {
        return Spawn<TreeCannibalEnemyAI>("Enemy/CanibalTree", EnemyTypes::CannibalTree, kCannibalAt);
    }
    TreeVacuumEnemyAIBase* VacuumTree() {
        return Spawn<TreeVacuumEnemyAIBase>("Enemy/VacuumTree", EnemyTypes::VacuumTree, kVacuumAt);
    }
    // Reads the animator's bool, so a test sees the state that drives the tree's clips.
    static bool Awake(const TreeCannibalEnemyAI& tree) { return tree.enemyAnimator->GetBool("isAwake"); }
    // The bite's opening of the mouth, as the "attack" clip does it.
    static void OpenMouth(TreeCannibalEnemyAI& tree) {
        // Calling the event receiver directly opens the mouth at once, so the mouth tests need
        // neither a waking tree nor a head as bait.
        tree.gameObject().GetComponent<TreeColliderEvents>()->TrunONEatingCollider();
    }
};

TEST_F(TreeSceneTest, LingeringHeadWakesTheTreeForAHundredAndItSleepsThreeSecondsAfterItLeft) {
    TreeCannibalEnemyAI* tree = Cannibal();
    Soldier(EnemyTypes::Big, 8.0f);  // not the last enemy, so it may sleep
    PlaceHead(kNearCannibal);
    // The checks bracket each delay: still asleep at 0.9 s and awake at 1.1 s for the one-second
    // wake-up, then awake at 2.8 s and asleep at 3.2 s for the three seconds after the head left.
    Seconds(0.9f);
    EXPECT_FALSE(Awake(*tree));
    Seconds(0.2f);
    EXPECT_TRUE(Awake(*tree));
    EXPECT_EQ(game->score.playerScore, 100);
    EXPECT_EQ(social->Count("UnlockWakeUp"), 1);
    PlaceHead(kFarAway);
    Seconds(2.8f);
    EXPECT_TRUE(Awake(*tree));
    Seconds(0.4f);
    EXPECT_FALSE(Awake(*tree));
}

TEST_F(TreeSceneTest, TheLastEnemyOfTheLevelStaysAwake) {
    TreeCannibalEnemyAI* tree = Cannibal();
    PlaceHead(kNearCannibal);
    Seconds(1.2f);
    PlaceHead(kFarAway);
    // Five seconds is well past the three after which the tree in the test above sleeps. The one
    // difference in the setup is that no other soldier is on the field.
    Seconds(5.0f);
    EXPECT_TRUE(Awake(*tree));
}

// The flag eaten is the expected result, and the death, the achievement count and the death type
// are all checked from it.
struct BiteCase {
    const char* label;
    bool vacuumTree;
    bool godMode;
    bool eaten;
};

class TreeBiteTest : public TreeSceneTest, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(TreeBiteTest, GodModeSparesTheHeadFromTheManEatingTreeOnly) {
    Session().godMode = GetParam().godMode;
    if (GetParam().vacuumTree) {
        VacuumTree();
        PlaceHead(kNearVacuum);
    } else {
        Cannibal();
        PlaceHead(kAtCannibalMouth);
    }
    // Long enough for the man-eating tree to wake, which takes about a second, and then bite. The
    // head by the vacuum tree is placed once and not held, so the pull itself has to carry it the
    // 3.1 units to the mouth.
    Seconds(4.0f);
    EXPECT_EQ(player->IsDead(), GetParam().eaten);
    const char* achievement = GetParam().vacuumTree ? "UnlockVacuumed" : "UnlockIAmDelicious";
    EXPECT_EQ(social->Count(achievement), GetParam().eaten ? 1 : 0);
    // This one is expected once whether or not god mode is on, unlike the achievement above, which
    // follows eaten.
    if (GetParam().vacuumTree) {
        EXPECT_EQ(social->Count("UnlockTriggerHim"), 1);
    }
    if (GetParam().eaten) {
        EXPECT_EQ(game->deathType, DeathType::EatenDeath);
    }
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Trees, TreeBiteTest,
    ::testing::Values(BiteCase{"ManEatingTree", false, false, true},
                      BiteCase{"ManEatingTreeInGodMode", false, true, false},
                      BiteCase{"VacuumTree", true, false, true},
                      BiteCase{"VacuumTreeInGodMode", true, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TreeSceneTest, AHeadStillRecoveringFromAHitIsNotBitten) {
    Cannibal();
    PlaceHead(kNearCannibal);
    Seconds(1.5f);  // awake now
    // Raised only once the tree is awake, and no frame runs between this and the move, so the tree
    // never meets an unhit head at its mouth.
    player->hit = true;
    PlaceHead(kAtCannibalMouth);
    Seconds(2.5f);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(TreeSceneTest, AnAwakeTreeWithTheHeadInReachKeepsBitingAndNeverFallsAsleep) {
    // The wake-up ring goes off under the head as the tree wakes, which schedules a sleep; the
    // head then sits in the attack reach, so that sleep must not come.
    Session().godMode = true;
    // God mode is what lets the head stay in reach: without it the first bite would kill it, as
    // the ManEatingTree case shows. The Big soldier is needed as well, since a tree that is the
    // last enemy stays awake anyway and the test would prove nothing.
    TreeCannibalEnemyAI* tree = Cannibal();
    Soldier(EnemyTypes::Big, 8.0f);
    PlaceHead(kNearCannibal);
    Seconds(1.2f);
    PlaceHead(kAtCannibalMouth);
    // Six seconds is twice the sleep delay, and a check every second also catches a tree that
    // dozes off and wakes again before the end.
    for (int second = 0; second < 6; ++second) {
        Seconds(1.0f);
        EXPECT_TRUE(Awake(*tree)) << "after " << second + 1 << " s in reach";
    }
}

// A score of 0 also means "not eaten": the test derives from it that the soldier lives, that no
// kill is counted and that no achievement is sent.
struct EatCase {
    EnemyTypes kind;
    int score;
};

class TreeMouthTest : public TreeSceneTest, public ::testing::WithParamInterface<EatCase> {};

TEST_P(TreeMouthTest, EatsBasicAssaultAndSniperSoldiersForTheirScore) {
    // The mouth is open before the soldier appears at the tree's own x, so the few frames that
    // follow are enough for it to be eaten.
    OpenMouth(*Cannibal());
    Ref<EnemyAIBase> soldier = Soldier(GetParam().kind, kCannibalAt.x);
    Frames(3);
    EXPECT_EQ(game->score.playerScore, GetParam().score);
    EXPECT_EQ(Alive(soldier), GetParam().score == 0);
    EXPECT_EQ(game->score.enemiesKilled, GetParam().score == 0 ? 0 : 1);
    EXPECT_EQ(social->Count("IncrementProKiller"), GetParam().score == 0 ? 0 : 1);
}

// With no name generator the cases are named by their index, so reordering the list renames them.
INSTANTIATE_TEST_SUITE_P(Kinds, TreeMouthTest,
                         ::testing::Values(EatCase{EnemyTypes::Soldier, 150},
                                           EatCase{EnemyTypes::Assault, 250},
                                           EatCase{EnemyTypes::Sniper, 350},
                                           EatCase{EnemyTypes::Big, 0},
                                           EatCase{EnemyTypes::Robot, 0}));

TEST_F(TreeSceneTest, AMouthThatHasEatenWaitsTwoSecondsBeforeTheNextSoldier) {
    TreeCannibalEnemyAI* tree = Cannibal();
    OpenMouth(*tree);
    Soldier(EnemyTypes::Soldier, kCannibalAt.x);
    Frames(3);
    // Spawned 20 units aside and then moved, so that it enters the mouth only after the first
    // soldier has been eaten.
    Ref<EnemyAIBase> second = Soldier(EnemyTypes::Soldier, kCannibalAt.x + 20.0f);
    second->transform().SetPosition({kCannibalAt.x, 0.8f, 0.0f});
    Seconds(1.5f);
    EXPECT_TRUE(Alive(second));
    // It walks out and in again once the mouth is free.
    second->transform().SetPosition({20.0f, 0.8f, 0.0f});
    // 1.5 s in the mouth and 0.7 s outside make 2.2 s since the first meal, just past the
    // two-second wait. The final score of 300 is two soldiers at 150 each.
    Seconds(0.7f);
    second->transform().SetPosition({kCannibalAt.x, 0.8f, 0.0f});
    Frames(3);
    EXPECT_FALSE(Alive(second));
    EXPECT_EQ(game->score.playerScore, 300);
}

TEST_F(TreeSceneTest, ASoldierAlreadyRemovedIsNeitherEatenNorPaidAgain) {
    OpenMouth(*Cannibal());
    EnemyAIBase* soldier = Soldier(EnemyTypes::Soldier, 20.0f);
    // The soldier still exists while its removal plays, so it can be moved into the open mouth.
    // Both totals staying at zero also shows that this removal counts no kill of its own.
    level->RemoveEnemy(*soldier, false);  // playing its removal
    soldier->transform().SetPosition({kCannibalAt.x, 0.8f, 0.0f});
    Frames(3);
    EXPECT_EQ(game->score.playerScore, 0);
    EXPECT_EQ(game->score.enemiesKilled, 0);
}

// The time in leaveAfter runs from the end of the 0.6 s in which the tree notices the head. The
// attack begins somewhere between the 0.3 and 0.7 s of the cases.
struct EscapeCase {
    const char* label;
    float leaveAfter;  // seconds in the vacuum zone
    bool diesMeanwhile;
    int bonus;
};

class VacuumEscapeTest : public TreeSceneTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(VacuumEscapeTest, LeavingAfterTheAttackBeganPaysAHundredHalfASecondLater) {
    VacuumTree();
    PlaceHead(kNearVacuum);
    Seconds(0.6f);  // noticed: the vacuum zone is on
    ASSERT_EQ(player->CurrentZone(), ZoneType::Vacuum);
    // One step is one frame, so 0.7 s is about 42 frames. Left alone, the head would cover the 3.1
    // units to the mouth in about 0.62 s at five units a second and be eaten before it could
    // leave.
    for (float t = 0.0f; t < GetParam().leaveAfter; t += 1.0f / 60.0f) {
        PlaceHead(kNearVacuum);  // the test holds the head against the pull
        Frames(1);
    }
    PlaceHead(kFarAway);
    Frames(2);
    EXPECT_EQ(player->CurrentZone(), ZoneType::Normal);
    // The death falls between the exit and the payment, so this case shows that an escape already
    // made pays nothing to a head that dies before the bonus is due.
    if (GetParam().diesMeanwhile) player->Death(DeathType::BulletHitDeath);
    // With the two frames above this is about 0.43 s after the exit, still short of the half
    // second; the next 0.2 s brings it to about 0.63 s.
    Seconds(0.4f);
    EXPECT_EQ(game->score.playerScore, 0);
    Seconds(0.2f);
    EXPECT_EQ(game->score.playerScore, GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Exits, VacuumEscapeTest,
                         ::testing::Values(EscapeCase{"BeforeTheAttack", 0.3f, false, 0},
                                           EscapeCase{"AfterTheAttack", 0.7f, false, 100},
                                           EscapeCase{"AfterTheAttackButDying", 0.7f, true, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TreeSceneTest, AHeadThatComesBackBeforeTheTreeGivesUpKeepsItSucking) {
    TreeVacuumEnemyAIBase* tree = VacuumTree();
    // 80 frames are about 1.33 s, a little more than the 0.6 s of notice and 0.7 s of holding that
    // reach the attack in the escape cases.
    for (int frame = 0; frame < 80; ++frame) {  // noticed, sucked, attacked
        PlaceHead(kNearVacuum);
        Frames(1);
    }
    ASSERT_TRUE(tree->isAttack);
    PlaceHead(kFarAway);
    Seconds(1.0f);
    // The bonus for the first exit came at half a second, while the tree's three-second wait is
    // still running.
    EXPECT_EQ(game->score.playerScore, 100);
    // Back in 1 s after the exit and held there past the 3 s the tree would have waited.
    for (int frame = 0; frame < 150; ++frame) {
        PlaceHead(kNearVacuum);
        Frames(1);
    }
    EXPECT_TRUE(tree->enemyAnimator->GetBool("vacuum"));
    EXPECT_TRUE(tree->isAttack);
    // Compared with the score at this point, the second exit must pay its own 100, and 3.2 s
    // without the head must then end the sucking.
    const int before = game->score.playerScore;
    PlaceHead(kFarAway);
    Seconds(3.2f);
    EXPECT_EQ(game->score.playerScore, before + 100);
    EXPECT_FALSE(tree->enemyAnimator->GetBool("vacuum"));
}

TEST_F(TreeSceneTest, ThePullDrawsAStillHeadTowardTheMouthAtFiveUnitsASecond) {
    VacuumTree();
    PlaceHead(kNearVacuum);
    Seconds(0.6f);
    const Vec3 mouth = kVacuumAt + Vec3(0.0f, 2.4f, 0.0f);
    const float before = glm::length(player->transform().position() - mouth);
    // Measured briefly, because a full second of pull would be longer than the way to the mouth.
    // 0.2 s at five units a second is 1.0 unit, and the tolerance of 0.1 is a little more than one
    // frame's travel of 0.083.
    Seconds(0.2f);
    const float after = glm::length(player->transform().position() - mouth);
    EXPECT_NEAR(before - after, VacuumScript::kPullSpeed * 0.2f, 0.1f);
}

TEST_F(TreeSceneTest, AFlyingHeadEscapesThePull) {
    // Every head flies faster than the pull: the slowest character's speed is the bound.
    player->myRigidBody->SetBodyType(RigidbodyType2D::Dynamic);
    VacuumTree();
    PlaceHead(kNearVacuum);
    Seconds(0.6f);
    ASSERT_EQ(player->CurrentZone(), ZoneType::Vacuum);
    input.TouchDown(0, kLeft);
    // Nothing places the head during this time, so its own flight to the left has to beat the pull
    // and carry it more than three units away.
    Seconds(1.5f);
    input.TouchUp(0, kLeft);
    EXPECT_EQ(player->CurrentZone(), ZoneType::Normal);
    EXPECT_FALSE(player->IsDead());
    EXPECT_LT(player->transform().position().x, kVacuumAt.x - 3.0f);
}

TEST_F(TreeSceneTest, AZoneSwitchedOffOrRemovedWithTheHeadInsideLetsItGo) {
    TreeVacuumEnemyAIBase* tree = VacuumTree();
    PlaceHead(kNearVacuum);
    Seconds(0.6f);
    ASSERT_EQ(player->CurrentZone(), ZoneType::Vacuum);
    // The tree goes idle while the head is still in the zone, so the head has to be released
    // without moving out of it.
    tree->Idle();
    Frames(1);
    EXPECT_EQ(player->CurrentZone(), ZoneType::Normal);
    EXPECT_EQ(player->VacuumCenterPosition(), Vec3(0.0f));
    const Vec3 held = player->transform().position();
    Seconds(0.5f);
    // Exact equality is meant: after the release not even a small remainder of the pull may move
    // the head.
    EXPECT_EQ(player->transform().position(), held);
}

TEST_F(TreeSceneTest, AWindGustThatEndsOnTheHeadStopsPushingIt) {
    // The head is not placed first, so the test relies on the fixture's starting position being
    // within the gust.
    GameObject* gust = Instantiate(Template::Find("Enemy/wind"), kFarAway, Euler(0.0f, 0.0f, 90.0f));
    // The gust destroys itself during the test, so its end is asked of this reference and not of
    // the raw pointer, which would dangle.
    Ref<GameObject> gustRef = gust;
    Frames(2);
    EXPECT_EQ(player->CurrentZone(), ZoneType::Wind);
    Seconds(3.6f);
    EXPECT_FALSE(gustRef.IsAlive());
    EXPECT_EQ(player->CurrentZone(), ZoneType::Normal);
    EXPECT_EQ(player->WindDirection(), IdentityQuat());
}

// The pull reads on the field: its reach blinks around the mouth for a wind-up before the pull
// starts, and while the tree sucks the reach holds and chevrons run in toward the mouth.
TEST_F(TreeSceneTest, TheVacuumTreeWindsUpItsReachBeforeThePullAndShowsWhichWayItPulls) {
    TreeVacuumEnemyAIBase* tree = VacuumTree();
    Soldier(EnemyTypes::Big, -8.0f);
    Frames(1);
    auto* telegraph = tree->gameObject().GetComponent<VacuumTelegraph>();
    ASSERT_NE(telegraph, nullptr);
    const SpriteRenderer& reach = *telegraph->reach;
    const SpriteRenderer& pull = *telegraph->pull;
    EXPECT_FALSE(reach.gameObject().activeInHierarchy()) << "nothing shows before the head comes";
    PlaceHead(kNearVacuum);
    int reachFrom = -1, pullFrom = -1;
    // The starting values let the first sample replace them: an alpha lies between 0 and 1, and a
    // first chevron scale below 2 counts as a step inward.
    float lowest = 1.0f, highest = 0.0f, lastScale = 2.0f;
    int inward = 0, sucked = 0;
    for (int frame = 0; frame < 90; ++frame) {
        PlaceHead(kNearVacuum);
        Frames(1);
        if (reach.gameObject().activeInHierarchy() && reachFrom < 0) reachFrom = frame;
        if (telegraph->sucking()) {
            if (pullFrom < 0) pullFrom = frame;
            ++sucked;
            EXPECT_TRUE(reach.gameObject().activeInHierarchy());
            EXPECT_TRUE(pull.gameObject().activeInHierarchy());
            const float scale = pull.transform().localScale().x;
            if (scale < lastScale) ++inward;
            lastScale = scale;
        } else if (reachFrom >= 0) {
            EXPECT_FALSE(pull.gameObject().activeInHierarchy()) << "no pull during the wind-up";
            lowest = std::min(lowest, reach.alpha());
            highest = std::max(highest, reach.alpha());
        }
    }
    ASSERT_GE(reachFrom, 0) << "the reach showed";
    ASSERT_GE(pullFrom, 0) << "the tree sucked";
    // 18 frames at 60 a second are 0.3 s.
    EXPECT_GE(pullFrom - reachFrom, 18) << "at least 0.3 s of wind-up before the pull";
    EXPECT_GT(highest - lowest, 0.3f) << "the reach blinks while the tree winds up";
    // Not every frame has to shrink, because the scale must jump back up whenever the chevrons
    // start over. With 40 sucking frames, more than 30 must run inward.
    EXPECT_GT(inward, sucked * 3 / 4) << "the chevrons run in toward the mouth";
    Vec3 corners[4];
    reach.WorldCorners(corners);
    // The difference in x between the first two corners is the drawn width: 6.4 for a radius of
    // 3.2.
    EXPECT_NEAR(corners[1].x - corners[0].x, 2.0f * 3.2f, 0.01f) << "drawn the size of the pull";
}

}  // namespace
}  // namespace skyrun::test
