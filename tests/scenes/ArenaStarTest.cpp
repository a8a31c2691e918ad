// Stars in a real "Level" scene: eaten by resting on them, running back when left, their
// sounds, score and pointer; and the head's star and hit contacts.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/StarManager.h"
#include "game/arena/TutorialManager.h"
#include "game/enemies/ProjectileBase.h"
#include "game/save/DataStorage.h"

namespace skyrun::test {
namespace {

// Plays single stars in a level scene and checks how contact with the head turns into a fill, a
// burst, a score and the next star. Most tests call StartLevel, take the star through Current,
// then drive it by placing the head on it, by calling the head's trigger handlers, or by
// SetOnStar. Time moves only through Seconds and Frames, so each check states what must hold at
// that moment of the fill. Level settings such as starEatTime, the saved level and the level list
// are set before StartLevel.
class ArenaStarTest : public LevelFixture {
protected:
    // One second is the default for each test; a test that wants another time overwrites it before
    // StartLevel.
    ArenaStarTest() { starEatTime = 1.0f; }

    // Looks the star up afresh on each call, because the level swaps in a new one when a star is
    // removed. A reference kept from an earlier call still means the earlier star. There must be a
    // current star, as the result is not checked for null.
    StarManager& Current() const { return *level->Star()->GetComponent<StarManager>(); }
    std::string StarState(StarManager& star) const { return star.myAnimator->currentStateName(); }
    // Puts the current star on the head, which holds still near the ground.
    void StarOnHead() {
        player->transform().SetPosition({0.0f, 1.5f, 0.0f});
        // Clears any speed the head has picked up, which would otherwise carry it off the star
        // before the fill ends.
        player->myRigidBody->SetVelocity({0.0f, 0.0f});
        level->Star()->transform().SetPosition({0.0f, 1.5f, 0.0f});
    }
    Collider2D& Contact(StarManager& star) const { return *star.contactArea; }
};

TEST_F(ArenaStarTest, RestingOnAStarEatsItInOneSecondAndPaysTheLevelsStarPoints) {
    struct Case {
        int level;
        int pays;
    };
    // Both cases fit 50 points times the level index plus one: index 0 pays 50 and index 4 pays 50
    // * 5 = 250.
    for (const Case c : {Case{0, 50}, Case{4, 250}}) {
        SCOPED_TRACE(c.level);
        Saved().SaveLastLevel(c.level);
        // Six copies of the same quiet level make index 4 valid, and leave the saved level as the
        // only difference between the cases.
        levels.assign(6, QuietLevels().front());
        StartLevel();
        EXPECT_EQ(Current().indexText->text(), "3");
        StarOnHead();
        // A Ref can be asked whether its object still lives, which a plain pointer could not
        // answer after the burst removes the star.
        Ref<GameObject> first = level->Star();
        // Taken before the fill, so the later subtraction counts the bursts of this case alone.
        const int bursts = heard->CountStarts("star_burst");
        // The checks straddle the one-second mark: at 0.9 s nothing is paid yet, at 0.9 + 0.2 =
        // 1.1 s the burst has paid.
        Seconds(0.9f);
        EXPECT_TRUE(Current().isOnStar());
        EXPECT_EQ(game->PlayerScore(), 0);
        Seconds(0.2f);
        EXPECT_EQ(game->PlayerScore(), c.pays) << "the burst pays";
        EXPECT_EQ(heard->CountStarts("star_burst") - bursts, 1);
        Seconds(0.7f);
        EXPECT_FALSE(first.IsAlive()) << "gone after its burst";
        EXPECT_EQ(level->starRemoved, 1);
        ASSERT_NE(level->Star(), nullptr);
        EXPECT_EQ(Current().indexText->text(), "2") << "the next star shows the stars left";
    }
}

TEST_F(ArenaStarTest, TheLevelsEatTimeSetsHowLongAStarTakesAndNoneMeansOneSecond) {
    struct Case {
        float levelEatTime;
        float eats;
    };
    // The last case has no eating time of its own and must behave as one second.
    for (const Case c : {Case{2.0f, 2.0f}, Case{0.5f, 0.5f}, Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(c.levelEatTime);
        starEatTime = c.levelEatTime;
        StartLevel();
        StarManager& star = Current();
        star.SetOnStar(true);
        // Looks at 90% and then 110% of the expected time. For 2.0 that is 1.8 s, still filling,
        // and 2.2 s, bursting.
        Seconds(c.eats * 0.9f);
        EXPECT_EQ(StarState(star), "Fill");
        Seconds(c.eats * 0.2f);
        EXPECT_EQ(StarState(star), "Burst");
    }
}

TEST_F(ArenaStarTest, AContactAfterTheBurstStartsNoFillAgain) {
    StartLevel();
    StarOnHead();
    Ref<StarManager> star = &Current();
    Seconds(1.1f);
    ASSERT_EQ(StarState(*star), "Burst");
    // Both baselines are read once the burst has begun, so they already hold the first hum and the
    // payment; any later change would be a second one.
    const int hums = heard->CountStarts("star_eating");
    const int score = game->PlayerScore();
    // The head leaves the bursting star and comes straight back.
    const Vec3 at = star->transform().position();
    player->transform().SetPosition({at.x + 5.0f, at.y, 0.0f});
    // Frames have to run between the two moves, or the head would never be seen to leave and no
    // new contact would begin.
    Frames(2);
    player->transform().SetPosition(at);
    player->myRigidBody->SetVelocity({0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(heard->CountStarts("star_eating"), hums) << "the eating hum did not start again";
    EXPECT_EQ(StarState(*star), "Burst");
    Seconds(0.7f);
    EXPECT_FALSE(star) << "gone after its burst";
    EXPECT_EQ(game->PlayerScore(), score) << "paid once";
}

TEST_F(ArenaStarTest, ALeftStarRunsBackThreeTimesSlowerAndStopsAtIdle) {
    StartLevel();
    StarManager& star = Current();
    star.SetOnStar(true);
    Seconds(0.5f);
    star.SetOnStar(false);
    // Negative speed plays the fill backwards at a third of the pace, so 0.5 s of filling needs
    // 0.5 * 3 = 1.5 s to undo. The checks fall at 1.4 s and 1.6 s.
    EXPECT_FLOAT_EQ(star.myAnimator->GetFloat("speed"), -1.0f / 3.0f);
    Seconds(1.4f);
    EXPECT_EQ(StarState(star), "Fill") << "half the fill takes 1.5 s to run back";
    Seconds(0.2f);
    EXPECT_EQ(StarState(star), "Idle");
    EXPECT_FLOAT_EQ(star.myAnimator->GetFloat("speed"), 0.0f);
    // Touching it again starts over from the empty fill.
    star.SetOnStar(true);
    // Fill left over from the first touch would make the star burst before this point.
    Seconds(0.9f);
    EXPECT_EQ(StarState(star), "Fill");
    Seconds(0.2f);
    EXPECT_EQ(StarState(star), "Burst");
}

TEST_F(ArenaStarTest, AStarIsRevealedWithASoundAndHummsWhileEaten) {
    StartLevel();
    int reveals = 0;
    // Adds up the starts of all four clips, so the test holds whichever one is played, but fails
    // on none or on two.
    for (const char* clip : {"star_reveal_1", "star_reveal_2", "star_reveal_3", "star_reveal_4"})
        reveals += heard->CountStarts(clip);
    EXPECT_EQ(reveals, 1);
    Current().SetOnStar(true);
    Frames(1);
    EXPECT_EQ(heard->CountStarts("star_eating"), 1);
    EXPECT_TRUE(heard->Last("star_eating")->current.loop);
}

TEST_F(ArenaStarTest, AStarOutOfViewIsPointedAtFromTheTopEdge) {
    StartLevel();
    GameObject& pointer = *level->pointIndicator;
    level->Star()->transform().SetPosition({4.0f, 11.1f, 0.0f});
    Frames(1);
    ASSERT_TRUE(pointer.activeSelf()) << "the camera is low with the head near the ground";
    // The expected x comes from a point 0.65 below the star's centre, projected to the viewport,
    // where y = 1 is the top edge.
    const Vec3 seen = Camera::main()->WorldToViewportPoint({4.0f, 11.1f - 0.65f, 0.0f});
    auto* rect = pointer.GetComponent<RectTransform>();
    // The camera follows after the pointer is placed, so it may have moved on a little.
    EXPECT_NEAR(rect->anchorMin().x, seen.x, 0.01f);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 1.0f);
    // Moving the star onto the head brings it into view, which must switch the pointer off again.
    level->Star()->transform().SetPosition(player->transform().position());
    Frames(1);
    EXPECT_FALSE(pointer.activeSelf());
}

TEST_F(ArenaStarTest, TheHeadTalksToTheStarItTouches) {
    StartLevel();
    StarManager& old = Current();
    // Calls the handler directly, so the order of contact starts and ends is set by the test and
    // not by physics.
    player->OnTriggerEnter2D(Contact(old));
    EXPECT_TRUE(old.isOnStar());
    player->OnTriggerExit2D(Contact(old));
    EXPECT_FALSE(old.isOnStar());
    // The old star's late contact end reaches the old star, not the one now under the head.
    player->OnTriggerEnter2D(Contact(old));
    // From here on old and the current star differ. No frame is run before old is used again,
    // since a plain reference cannot tell when its star is gone.
    level->RemoveStar();
    StarManager& next = Current();
    player->OnTriggerEnter2D(Contact(next));
    player->OnTriggerExit2D(Contact(old));
    EXPECT_TRUE(next.isOnStar());
}

TEST_F(ArenaStarTest, ADeadHeadStartsNoEatingButItsContactEndStillLeavesTheStar) {
    StartLevel();
    StarManager& star = Current();
    player->OnTriggerEnter2D(Contact(star));
    // The head dies while still in contact, so the end that follows must clear the star, while a
    // new start must be ignored.
    game->DebugKill();
    player->OnTriggerExit2D(Contact(star));
    EXPECT_FALSE(star.isOnStar());
    player->OnTriggerEnter2D(Contact(star));
    EXPECT_FALSE(star.isOnStar());
}

TEST_F(ArenaStarTest, TheTutorialsStarIsEatenByTheSameContactAndFinishesTheTutorial) {
    StartLevel();
    auto* tutorial = world().CreateObject("Tutorial")->AddComponent<TutorialManager>();
    StarManager& star = Current();
    // The head and the star belong to a tutorial run.
    player->run.isTutorial = true;
    // The link is needed both ways: the star reports its end to its owner, and the tutorial knows
    // which star is its point.
    star.owner = tutorial;
    tutorial->point = &star;
    player->OnTriggerEnter2D(Contact(star));
    EXPECT_TRUE(star.isOnStar());
    player->OnTriggerExit2D(Contact(star));
    EXPECT_FALSE(star.isOnStar());
    // Ends the star directly instead of waiting for the fill and burst.
    star.DestroyMe();
    EXPECT_TRUE(tutorial->finished);
    EXPECT_EQ(level->starRemoved, 0) << "no level advances in the tutorial";
}

TEST_F(ArenaStarTest, AFatalHitStillSoundsBleedsAndStopsTheShotButCountsNoHeart) {
    StartLevel();
    // Hits count upwards to maxHealth, so the next one is fatal.
    player->hits = player->maxHealth;
    GameObject* shot = world().CreateObject("Bullet");
    shot->SetTag("Bullet");
    // Far from the head, so the only contact is the one handed over below and the hit sound is
    // counted once.
    shot->transform().SetPosition({30.0f, 30.0f, 0.0f});
    auto* projectile = shot->AddComponent<ProjectileBase>();
    auto* collider = shot->AddComponent<CircleCollider2D>(0.1f);
    collider->SetIsTrigger(true);
    player->OnTriggerEnter2D(*collider);
    // The shot is told at once; it goes away within the frame.
    EXPECT_TRUE(projectile->hasHit());
    Frames(1);
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(player->hits, player->maxHealth) << "a dead head counts no more hits";
    EXPECT_EQ(heard->CountStarts("hit"), 1);
    EXPECT_TRUE(player->bloodParticle->isPlaying());
}

TEST_F(ArenaStarTest, InTheContestTheStandingPlayersTimerRisesAndTheOtherFalls) {
    StartLevel();
    StarManager& star = Current();
    star.gametype = StarManager::GameType::Multiplayer;
    // With 100 as the full time, a timer of 30 must show as a fill of 30 / 100 = 0.3.
    level->starEatTime = 100.0f;  // the bars fill by timer over the eating time
    star.blueProgressbar = world().CreateObject("Blue")->AddComponent<Image>();
    star.redProgressbar = world().CreateObject("Red")->AddComponent<Image>();
    struct Step {
        int player;
        int frames;
        float blue, red;
    };
    // The steps build on each other, as the timers are not reset between them: blue goes 30, 30 -
    // 10 = 20, then 20 - 10 * 0.2 = 18. Reordering them changes the expected values. The first
    // step also shows that a falling timer stops at zero.
    const Step steps[] = {
        {1, 30, 30.0f, 0.0f},   // blue stands: +1 a frame, red stays at 0
        {2, 10, 20.0f, 10.0f},  // red stands: +1 a frame, blue falls by 1
        {0, 10, 18.0f, 8.0f},   // nobody: both fall by 0.2 a frame
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.player);
        star.playerNumber = step.player;
        Frames(step.frames);
        // Compared with a tolerance because repeated steps of 0.2 do not add up exactly in
        // floating point.
        EXPECT_NEAR(star.onStarTimerBlue, step.blue, 1e-3f);
        EXPECT_NEAR(star.onStarTimerRed, step.red, 1e-3f);
        EXPECT_NEAR(star.blueProgressbar->fillAmount(), step.blue / level->starEatTime, 1e-3f);
        EXPECT_NEAR(star.redProgressbar->fillAmount(), step.red / level->starEatTime, 1e-3f);
    }
}

}  // namespace
}  // namespace skyrun::test
