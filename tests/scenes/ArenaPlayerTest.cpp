// The head's jetpack flight, hits and immunity, in a real "Level" scene with scripted touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/EnergyBarController.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LevelManager.h"
#include "game/common/Tags.h"
#include "game/enemies/ProjectileBase.h"
#include "game/save/DataStorage.h"
#include "game/sound/AudioManager.h"

namespace skyrun::test {
namespace {

// Flies and hits the head in a real level and reads back its targets, speed, health and animation.
// Flight tests put fingers down through the scripted input and run frames, so the touches pass
// through the player's own update. Hit tests mostly skip the physics: Shot() builds a tagged
// projectile away from the head and HitWith() passes its collider to the contact hook. Time has to
// pass between hits, since a hit makes the head immune for two seconds. StartLevel() comes first
// in each test because the helpers reach through `player` and `game`.
class ArenaPlayerTest : public LevelFixture {
protected:
    Vec2 Velocity() const { return player->myRigidBody->velocity(); }
    Vec3 Target() const { return player->jetpackTargetPos; }

    // A shot with `tag` overlapping nothing: the test hands it to the head's contact hook.
    Collider2D* Shot(const char* tag) {
        // The tag also serves as the object's name. The tag is what tells the head which kind of
        // shot touched it.
        GameObject* shot = world().CreateObject(tag);
        shot->SetTag(tag);
        // Inside the arena, where shots live, but away from the head and still.
        shot->transform().SetPosition({8.0f, 15.0f, 0.0f});
        // With no speed the projectile stays where it was put, so it cannot drift into the head
        // and add a second hit.
        shot->AddComponent<ProjectileBase>()->bulletSpeed = 0.0f;
        auto* collider = shot->AddComponent<CircleCollider2D>(0.1f);
        collider->SetIsTrigger(true);
        return collider;
    }

    void HitWith(const char* tag = "Bullet") {
        // The hook is called directly and one frame follows, so the animators have taken up their
        // new states when a test reads them.
        player->OnTriggerEnter2D(*Shot(tag));
        Frames(1);
    }

    std::string HeadState() const { return player->animator->currentStateName(); }
    Animator& CameraAnimator() const { return *game->wiring.gameCamera; }
};

TEST_F(ArenaPlayerTest, HeldHalvesGiveTheThrustOfTheTable) {
    StartLevel();
    struct Case {
        const char* name;
        std::vector<Vec2> fingers;
        Vec2 target;
    };
    // A held half asks for 12 sideways toward its side and 12 up. With both held the sideways
    // parts cancel, 12 - 12 = 0, while the lift stays 12 and does not double.
    const Case cases[] = {
        {"right half", {kRight}, {12.0f, 12.0f}},
        {"left half", {kLeft}, {-12.0f, 12.0f}},
        {"both halves", {kRight, kLeft}, {0.0f, 12.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The index doubles as the finger id, so the same loop shape can lift exactly the fingers
        // it put down.
        for (std::size_t i = 0; i < c.fingers.size(); ++i)
            input.TouchDown(static_cast<int>(i), c.fingers[i]);
        Frames(1);
        EXPECT_EQ(Vec2(Target()), c.target);
        EXPECT_EQ(player->horizontalTargetPos, c.target.x);
        EXPECT_EQ(player->verticalTargetPos, c.target.y);
        Frames(20);
        // Steered toward the target: sideways speed follows the held half.
        if (c.target.x != 0.0f)
            EXPECT_GT(Velocity().x * c.target.x, 0.5f * c.target.x * c.target.x);
        else
            EXPECT_NEAR(Velocity().x, 0.0f, 0.5f);
        for (std::size_t i = 0; i < c.fingers.size(); ++i)
            input.TouchUp(static_cast<int>(i), c.fingers[i]);
        Frames(1);
        EXPECT_EQ(Vec2(Target()), Vec2(0.0f, 0.0f)) << "letting go leaves the head to gravity";
        // Position and speed are put back so that the next case is not measured with the motion
        // left by this one.
        player->transform().SetPosition({0.0f, 5.0f, 0.0f});
        player->myRigidBody->SetVelocity({0.0f, 0.0f});
    }
}

TEST_F(ArenaPlayerTest, RiseSpeedIsSpeedTimesRiseMultiplier) {
    StartLevel();
    player->riseMultiplier = 1.5f;
    input.TouchDown(0, kRight);
    input.TouchDown(1, kLeft);
    Frames(1);
    // Both halves cancel sideways, and the lift is 12 * 1.5 = 18. The multiplier leaves the
    // sideways part alone.
    EXPECT_EQ(Vec2(Target()), Vec2(0.0f, 18.0f));
}

TEST_F(ArenaPlayerTest, MiddlePixelIsLeftAndOddWidthsSplitAbove540) {
    struct Case {
        int width;
        float x;
        float expectedX;
    };
    // The middle is half the width in whole pixels, and a touch on it is left: 1920 / 2 = 960, so
    // 960 is left and 961 right; 1081 / 2 = 540, so 540 is left and 541 right.
    const Case cases[] = {
        {1920, 960.0f, -12.0f},
        {1920, 961.0f, 12.0f},
        {1081, 540.0f, -12.0f},
        {1081, 541.0f, 12.0f},
    };
    StartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, touch at " << c.x);
        input.Resize(c.width, 608);
        input.TouchDown(0, {c.x, 300.0f});
        Frames(1);
        ASSERT_EQ(Screen::width(), c.width);
        EXPECT_EQ(Target().x, c.expectedX);
        input.TouchUp(0, {c.x, 300.0f});
        Frames(1);
    }
}

// A lifted finger clears both halves, and fingers read after it in the same frame set theirs
// again. The result for that frame therefore depends on the order in which the touches are listed,
// and the test goes through both orders.
TEST_F(ArenaPlayerTest, LiftingOneOfTwoFingersClearsBothUntilTheOtherIsReadAgain) {
    StartLevel();
    // Finger 0 (right) is listed before finger 1 (left).
    input.TouchDown(0, kRight);
    input.TouchDown(1, kLeft);
    Frames(1);
    ASSERT_TRUE(player->isRightPressed && player->isLeftPressed);
    // The lifted finger comes first: the left finger, read after it, holds its half again.
    input.TouchUp(0, kRight);
    Frames(1);
    EXPECT_FALSE(player->isRightPressed);
    EXPECT_TRUE(player->isLeftPressed);
    EXPECT_EQ(Vec2(Target()), Vec2(-12.0f, 12.0f));

    input.TouchDown(0, kRight);
    Frames(1);
    // Finger 0 touched down again, so it is now listed after finger 1.
    ASSERT_EQ(Input::touchCount(), 2);
    ASSERT_EQ(Input::GetTouch(1).fingerId, 0);
    // The lifted finger comes last: both halves stay clear for this frame...
    input.TouchUp(0, kRight);
    Frames(1);
    EXPECT_FALSE(player->isRightPressed);
    EXPECT_FALSE(player->isLeftPressed);
    EXPECT_EQ(Vec2(Target()), Vec2(0.0f, 0.0f));
    // ...and the left finger sets its half again in the next one.
    Frames(1);
    EXPECT_TRUE(player->isLeftPressed);
    EXPECT_FALSE(player->isRightPressed);
    EXPECT_EQ(Vec2(Target()), Vec2(-12.0f, 12.0f));
}

TEST_F(ArenaPlayerTest, AboveTheCeilingHoldingPushesSidewaysButNoLongerLifts) {
    StartLevel();
    input.TouchDown(0, kRight);
    input.TouchDown(1, kLeft);
    float highest = 0.0f;
    // 360 frames are six seconds, enough to climb to the ceiling and hover. The peak is kept
    // because the head overshoots 11 on its momentum before gravity takes it back.
    for (int frame = 0; frame < 360; ++frame) {
        Frames(1);
        highest = std::max(highest, player->transform().position().y);
    }
    const float hover = player->transform().position().y;
    EXPECT_GT(hover, 10.0f);
    EXPECT_LT(highest, 12.5f) << "no thrust above 11";
    // The left finger moves over to the right half, so the sideways target turns from 0 to 12.
    input.TouchUp(1, kLeft);
    Frames(1);
    input.TouchDown(1, kRight);
    // Starting at rest above 11 makes the speeds read below the work of these ten frames alone.
    player->transform().SetPosition({0.0f, 11.5f, 0.0f});
    player->myRigidBody->SetVelocity({0.0f, 0.0f});
    Frames(10);
    EXPECT_GT(Velocity().x, 3.0f) << "still pushed sideways";
    EXPECT_LT(Velocity().y, 0.0f) << "no lift above 11";
}

TEST_F(ArenaPlayerTest, BelowHeight2WithNoFingerTheHeadComesToRest) {
    StartLevel();
    // Falling from the spawn height: gravity stops at 2 and the blend toward zero stops it.
    Seconds(6.0f);
    const float restY = player->transform().position().y;
    EXPECT_LT(restY, 2.0f);
    EXPECT_GT(restY, 0.5f);
    EXPECT_NEAR(Velocity().y, 0.0f, 0.01f);
    // Below 2 the gravity scale itself is set to zero, so the head rests in the air with nothing
    // under it and stays at that height for the next two seconds.
    EXPECT_EQ(player->myRigidBody->gravityScale(), 0.0f);
    Seconds(2.0f);
    EXPECT_NEAR(player->transform().position().y, restY, 0.01f);
    // At 2 and above gravity pulls again.
    player->transform().SetPosition({0.0f, 3.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(player->myRigidBody->gravityScale(), player->acceleration);
    EXPECT_LT(Velocity().y, 0.0f);
}

TEST_F(ArenaPlayerTest, HorizontalLimitsHoldTheHeadInsideTheArena) {
    StartLevel();
    input.TouchDown(0, kRight);
    Seconds(3.0f);
    // Three seconds of holding right would carry the head well past 9, so a place between 8.8 and
    // 9 means that the limit stopped it.
    EXPECT_LE(player->transform().position().x, 9.0f);
    EXPECT_GT(player->transform().position().x, 8.8f);
    EXPECT_EQ(player->direction, Direction::right);
    EXPECT_TRUE(player->animator->GetBool("direction"));
    // Lean: moving right tilts the head clockwise (negative z angle).
    player->myRigidBody->SetVelocity({6.0f, 0.0f});
    Frames(1);
    EXPECT_LT(player->targetRotation, 0.0f);
}

TEST_F(ArenaPlayerTest, FacingTurnsOnlyAboveFiveUnitsPerSecondTheOtherWay) {
    StartLevel();
    ASSERT_EQ(player->direction, Direction::left);
    // Five itself does not turn; the touch is read before the frame's steering blend.
    player->myRigidBody->SetVelocity({5.0f, 0.0f});
    player->myRigidBody->SetGravityScale(0.0f);
    input.TouchDown(0, kRight);
    Frames(1);
    EXPECT_EQ(player->direction, Direction::left);
    player->myRigidBody->SetVelocity({5.5f, 0.0f});
    Frames(1);
    EXPECT_EQ(player->direction, Direction::right);
}

TEST_F(ArenaPlayerTest, WindAddsItsPushOnTopOfTheInputEachFrame) {
    StartLevel();
    player->SetCurrentZone(ZoneType::Wind);
    // Wind with no rotation blows to the right; 90 degrees about z turn it straight up.
    player->SetWindDirection(Euler(0.0f, 0.0f, 90.0f));
    player->transform().SetPosition({0.0f, 1.0f, 0.0f});
    Seconds(3.0f);
    // Straight up at 7.5 on top of no input; it does not accumulate.
    EXPECT_NEAR(Velocity().x, 0.0f, 0.05f);
    // The climb settles below the wind's 7.5 because gravity pulls again once the head is above 2.
    // About 2.5 is expected, give or take 0.6.
    EXPECT_NEAR(Velocity().y, 7.5f - 5.0f, 0.6f);
}

TEST_F(ArenaPlayerTest, TheFrameTargetCarriesTheCeilingAndTheWindAfreshEachFrame) {
    StartLevel();
    // One row of conditions with the target they must give. windDegrees turns the wind about z and
    // has no effect on the expected target while `wind` is false.
    struct Case {
        const char* name;
        float height;
        bool wind;
        float windDegrees;
        Vec2 target;  // with the right half held, the input asks for (12, 12)
    };
    // The ceiling takes away the input's lift first, then the wind adds 7.5 along its direction.
    // Blowing right gives 12 + 7.5 = 19.5, blowing down 12 - 7.5 = 4.5, and blowing up above the
    // ceiling 0 + 7.5 = 7.5.
    const Case cases[] = {
        {"low and calm", 5.0f, false, 0.0f, {12.0f, 12.0f}},
        {"above the ceiling", 11.5f, false, 0.0f, {12.0f, 0.0f}},
        {"wind toward the right", 5.0f, true, 0.0f, {19.5f, 12.0f}},
        {"wind downward", 5.0f, true, -90.0f, {12.0f, 4.5f}},
        {"wind upward above the ceiling", 11.5f, true, 90.0f, {12.0f, 7.5f}},
    };
    input.TouchDown(0, kRight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetCurrentZone(c.wind ? ZoneType::Wind : ZoneType::Normal);
        player->SetWindDirection(Euler(0.0f, 0.0f, c.windDegrees));
        player->myRigidBody->SetVelocity({0.0f, 0.0f});
        // Three frames under the same conditions must give the same target. If the wind piled up,
        // the second frame would read 12 + 7.5 + 7.5 = 27 instead of 19.5.
        for (int frame = 0; frame < 3; ++frame) {
            // The height is set again before each frame so that the head does not cross the
            // ceiling between checks.
            player->transform().SetPosition({0.0f, c.height, 0.0f});
            Frames(1);
            EXPECT_NEAR(Target().x, c.target.x, 1e-4);
            EXPECT_NEAR(Target().y, c.target.y, 1e-4);
        }
        EXPECT_EQ(player->horizontalTargetPos, 12.0f);
        EXPECT_EQ(player->verticalTargetPos, 12.0f) << "the inputs' own target keeps its lift";
    }
}

// What one hit must lead to: the head's animation state, and whether the camera's lasting danger
// shake is on.
struct HitStep {
    const char* headState;
    bool danger;
};

TEST_F(ArenaPlayerTest, ThreeHeartsShakeHitHitDangerAndTheFourthHitKills) {
    StartLevel();
    const HitStep steps[] = {{"Hit1", false}, {"Hit2", false}, {"Hit3", true}};
    for (const HitStep& step : steps) {
        SCOPED_TRACE(step.headState);
        HitWith();
        EXPECT_EQ(HeadState(), step.headState);
        EXPECT_EQ(CameraAnimator().GetBool("DangerShake"), step.danger);
        // The short shake and the danger shake exclude each other: the camera is in "HitShake"
        // exactly when the hit did not bring danger.
        EXPECT_EQ(CameraAnimator().currentStateName() == "HitShake", !step.danger);
        // Waits out the two seconds of immunity; without this the next hit would be ignored.
        Seconds(2.0f);
    }
    // Three hits use up three hearts, yet the head lives on with none left. It takes one more hit
    // to kill it.
    EXPECT_EQ(player->hits, 3);
    EXPECT_EQ(player->HearthsRemained(), 0);
    EXPECT_EQ(game->wiring.energyBarController->hits, 3);
    EXPECT_TRUE(game->wiring.energyBarController->isRegenerating);
    EXPECT_FALSE(game->wiring.levelManager->noHitFlag);
    HitWith();
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(game->deathType, DeathType::BulletHitDeath);
    EXPECT_FALSE(CameraAnimator().GetBool("DangerShake"));
}

TEST_F(ArenaPlayerTest, FourHeartsFromTheDevilShakeHitHitHitDangerAndTheFifthKills) {
    Saved().PurchaseFollower(FollowerNames::Devil);
    Saved().SaveSelectedFollower(FollowerNames::Devil);
    StartLevel();
    ASSERT_EQ(player->maxHealth, 4);
    EXPECT_NEAR(player->healthRegenerationTime, 5.4f, 1e-4);
    // Danger belongs to the last heart and not to the third hit, so with four hearts it moves to
    // the fourth step. "Hit3" serves for both the third and the fourth hit.
    const HitStep steps[] = {{"Hit1", false}, {"Hit2", false}, {"Hit3", false}, {"Hit3", true}};
    for (const HitStep& step : steps) {
        HitWith();
        EXPECT_EQ(HeadState(), step.headState);
        EXPECT_EQ(CameraAnimator().GetBool("DangerShake"), step.danger);
        Seconds(2.0f);
    }
    EXPECT_FALSE(player->IsDead());
    HitWith();
    EXPECT_TRUE(player->IsDead());
}

TEST_F(ArenaPlayerTest, AHitDuringTheTwoSecondImmunityDoesNothingNotEvenTheSound) {
    StartLevel();
    HitWith();
    // The counts are taken after the first hit, so equal counts later mean that the second one
    // added neither a voice nor a haptic.
    const std::size_t sounds = heard->voices().size();
    const std::size_t haptics = this->haptics.Played().size();
    // 1.9 s lies inside the immunity of 2 s; the further 0.2 s below brings the total to 2.1 s,
    // just past it.
    Seconds(1.9f);
    Collider2D* late = Shot("Rocket");
    player->OnTriggerEnter2D(*late);
    EXPECT_EQ(player->hits, 1);
    EXPECT_EQ(heard->voices().size(), sounds);
    EXPECT_EQ(this->haptics.Played().size(), haptics);
    // An ignored shot is not told that it hit, so it is left as if it had touched nothing.
    EXPECT_FALSE(late->gameObject().GetComponent<ProjectileBase>()->hasHit());
    Seconds(0.2f);
    EXPECT_FALSE(player->hit);
    HitWith("Sniper Bullet");
    EXPECT_EQ(player->hits, 2);
}

TEST_F(ArenaPlayerTest, ThunderElectrocutesAndIsNotToldItHit) {
    StartLevel();
    Collider2D* thunder = Shot("Thunder");
    player->OnTriggerEnter2D(*thunder);
    Frames(1);
    EXPECT_EQ(HeadState(), "Electrocution");
    // The head loses a heart as with other shots, but the projectile is left unaware of it.
    EXPECT_FALSE(thunder->gameObject().GetComponent<ProjectileBase>()->hasHit());
    EXPECT_EQ(player->hits, 1);
}

TEST_F(ArenaPlayerTest, EveryListedShotHitsTheHeadAndIsToldSoUnlessItElectrocutes) {
    for (const Tags::ShotTag& kind : Tags::kShots) {
        SCOPED_TRACE(kind.tag);
        // A new level for each kind gives a head with no hits and no immunity left from the kind
        // before.
        StartLevel();
        Collider2D* shot = Shot(std::string(kind.tag).c_str());
        player->OnTriggerEnter2D(*shot);
        Frames(1);
        EXPECT_EQ(player->hits, 1);
        EXPECT_EQ(shot->gameObject().GetComponent<ProjectileBase>()->hasHit(), !kind.electrocutes);
    }
    Collider2D* star = Shot(Tags::kStar);
    // The wait lets the last shot's immunity run out first. Otherwise the unchanged hit count
    // would prove nothing about the star's tag.
    Seconds(2.1f);
    player->OnTriggerEnter2D(*star);
    EXPECT_EQ(player->hits, 1) << "a tag that is not a shot does not hurt";
}

// Here the physics has to report the contact by itself, where the other hit tests call the hook by
// hand.
TEST_F(ArenaPlayerTest, ABulletThatReallyOverlapsTheHeadHitsIt) {
    StartLevel();
    GameObject* bullet = world().CreateObject("Bullet");
    bullet->SetTag("Bullet");
    auto* shot = bullet->AddComponent<ProjectileBase>();
    bullet->transform().SetPosition(player->transform().position());
    bullet->AddComponent<CircleCollider2D>(0.125f)->SetIsTrigger(true);
    // A few frames let the physics step and deliver the contact. The single "hit" sound and the
    // single hit show that a lasting overlap counts once.
    Frames(3);
    EXPECT_EQ(player->hits, 1);
    EXPECT_TRUE(shot->hasHit());
    EXPECT_EQ(heard->CountStarts("hit"), 1);
}

TEST_F(ArenaPlayerTest, RegeneratedLastHeartLetsTheHeadSurviveAnotherHit) {
    StartLevel();
    for (int i = 0; i < 3; ++i) {
        HitWith();
        Seconds(2.0f);
    }
    // The countdown starts with the last heart's deduction, 0.45 s after the hit.
    Seconds(10.5f);
    // Since the last hit 2 + 10.5 = 12.5 s have passed. The countdown of 12 s began 0.45 s after
    // that hit and so ended at 12.45 s, which gives back one heart: 3 hits become 2.
    EXPECT_EQ(player->hits, 2);
    EXPECT_FALSE(CameraAnimator().GetBool("DangerShake"));
    HitWith();
    EXPECT_FALSE(player->IsDead());
}

TEST_F(ArenaPlayerTest, LosingFocusReleasesBothHalves) {
    StartLevel();
    input.TouchDown(0, kRight);
    Frames(1);
    ASSERT_TRUE(player->isRightPressed);
    // No frame runs between this call and the checks, so the release is the hook's own doing
    // although the finger is still down.
    player->OnApplicationFocus(false);
    EXPECT_FALSE(player->isRightPressed);
    EXPECT_FALSE(player->isLeftPressed);
}

}  // namespace
}  // namespace skyrun::test
