// The heart bar beside the head in a real "Level" scene: hearts lost from the last one down,
// the regeneration countdown and its end, pause, the hide timing and the revive.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/EnergyBarController.h"
#include "game/arena/LevelFixture.h"
#include "game/enemies/ProjectileBase.h"
#include "game/save/DataStorage.h"

namespace skyrun::test {
namespace {

class HeartBarTest : public LevelFixture {
protected:
    // Looked up on each call, because a test may start several levels and the bar has to be the
    // current one's.
    EnergyBarController& Bar() const { return *game->wiring.energyBarController; }
    // An index past the last heart throws here instead of reading beyond the list.
    std::string Heart(int j) const {
        return Bar().hearts.at(static_cast<std::size_t>(j))->gameObject().GetComponent<Animator>()
            ->currentStateName();
    }
    std::string BarState() const { return Bar().myAnimator->currentStateName(); }
    std::string Countdown() const { return Bar().regenerationText->text(); }
    bool CountdownShown() const { return Bar().regenerationText->gameObject().activeSelf(); }

    // The contact is made by calling the head's trigger handler directly, so neither flight nor
    // physics is involved and the shot can stand far off at (30, 30). The frame at the end lets
    // the bar take the hit in.
    void HitWith(const char* tag = "Bullet") {
        GameObject* shot = world().CreateObject(tag);
        shot->SetTag(tag);
        shot->transform().SetPosition({30.0f, 30.0f, 0.0f});
        shot->AddComponent<ProjectileBase>();
        auto* collider = shot->AddComponent<CircleCollider2D>(0.1f);
        collider->SetIsTrigger(true);
        player->OnTriggerEnter2D(*collider);
        Frames(1);
    }
    // Loses every heart, two seconds apart (the immunity), and waits for the last deduction.
    void LoseAllHearts() {
        // When this returns, the countdown has been running for about 1.55 s: the last hit's two
        // seconds less the 0.45 s before its deduction.
        for (int i = 0; i < player->maxHealth; ++i) {
            HitWith();
            Seconds(2.0f);
        }
    }
    // The test plays the advertisement's part: it calls the start and done callbacks itself, after
    // Revive has asked for the video. A test using this has to set ads->available first.
    void ReviveByVideo() {
        game->Revive();
        ads->start(true);
        ads->done(true);
    }
};

TEST_F(HeartBarTest, HeartsGoFromTheLastOneDownAndTheLastStartsTheCountdown) {
    struct Case {
        const char* name;
        // The value of the follower in FollowerNames; -1 means none and skips the purchase.
        int follower;
        int hearts;
        const char* countdown;
    };
    for (const Case c : {Case{"no follower", -1, 3, "12.00"}, Case{"Devil", 5, 4, "5.40"}}) {
        SCOPED_TRACE(c.name);
        if (c.follower >= 0) Saved().PurchaseFollower(static_cast<FollowerNames>(c.follower));
        Saved().SaveSelectedFollower(c.follower);
        // The follower has to be saved before this, as the number of hearts is settled for the
        // level that starts here.
        StartLevel();
        Seconds(0.2f);
        ASSERT_EQ(static_cast<int>(Bar().hearts.size()), c.hearts);
        // Hearts are lost from the highest index down. With three, hit 1 empties heart 2, hit 2
        // heart 1 and hit 3 heart 0.
        for (int hit = 1; hit <= c.hearts; ++hit) {
            HitWith();
            EXPECT_EQ(Heart(c.hearts - hit), "Full") << "the deduction waits 0.45 s";
            // Half a second takes the test just past the 0.45 s delay. With the 1.5 s at the end
            // of the round it makes up the two seconds of immunity, without which the next hit
            // would not count.
            Seconds(0.5f);
            EXPECT_NE(Heart(c.hearts - hit), "Full") << "hit " << hit;
            for (int kept = 0; kept < c.hearts - hit; ++kept) EXPECT_EQ(Heart(kept), "Full");
            EXPECT_EQ(Bar().isRegenerating, hit == c.hearts);
            Seconds(1.5f);
        }
        EXPECT_EQ(Heart(0), "Regenerate");
        EXPECT_TRUE(CountdownShown());
        EXPECT_EQ(Bar().hits, c.hearts);
        EXPECT_EQ(player->hits, c.hearts);
    }
}

TEST_F(HeartBarTest, TheCountdownEndsWhenItWouldShowTenHundredthsAndGivesHeartZeroBack) {
    StartLevel();
    LoseAllHearts();
    ASSERT_TRUE(Bar().isRegenerating);
    // Kept before the loop and measured against the level clock, so the time already spent in
    // LoseAllHearts is part of the result.
    const float started = Bar().startTime;
    while (Bar().isRegenerating) Frames(1);
    const float took = Time::timeSinceLevelLoad() - started;
    // The expected 11.9 s may be off by one frame, since the loop sees the end only at a frame's
    // edge.
    EXPECT_NEAR(took, 12.0f - 0.1f, 1.0f / 60.0f) << "ends at 0.10, not at 0";
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(Heart(0), "CompleteRegeneration");
    // One of the three lost hearts is back, and the bar and the head must agree on that count.
    EXPECT_EQ(Bar().hits, 2);
    EXPECT_EQ(player->hits, 2);
    // The extra 0.4 s beyond the two-second hide leaves room for the hiding itself.
    Seconds(2.4f);
    EXPECT_EQ(Heart(0), "Full");
    EXPECT_EQ(BarState(), "Hidden") << "hidden 2 s after the heart came back";
}

TEST_F(HeartBarTest, APauseHoldsTheCountdownWhereItStands) {
    StartLevel();
    LoseAllHearts();
    game->pauseGame();
    const std::string shown = Countdown();
    Seconds(3.0f);
    EXPECT_EQ(Countdown(), shown);
    game->resumeGame();
    Frames(1);
    // One frame of 1/60 s may have passed, not the three paused seconds. The tolerance also covers
    // the rounding of the text to hundredths.
    EXPECT_NEAR(std::stof(Countdown()), std::stof(shown) - 1.0f / 60.0f, 0.02f);
}

TEST_F(HeartBarTest, AHitWithinTwoSecondsOfARegenerationKeepsTheBarUp) {
    StartLevel();
    LoseAllHearts();
    while (Bar().isRegenerating) Frames(1);
    // The hit lands 1 s after the regeneration and the check comes at 2.5 s, past the 2 s mark
    // where the bar would have hidden.
    Seconds(1.0f);
    HitWith();
    Seconds(1.5f);
    EXPECT_EQ(BarState(), "Shown") << "the regeneration's hide was cancelled";
    EXPECT_TRUE(Bar().isRegenerating) << "the hit took the last heart again";
}

TEST_F(HeartBarTest, ARevivedHeadHasOnlyHeartZeroWhateverKilledIt) {
    struct Case {
        const char* name;
        DeathType death;
        int hitsBefore;
    };
    for (const Case c : {Case{"eaten with every heart", DeathType::EatenDeath, 0},
                         Case{"eaten with one heart lost", DeathType::EatenDeath, 1},
                         Case{"shot with none left", DeathType::BulletHitDeath, 3}}) {
        SCOPED_TRACE(c.name);
        ads->available = true;
        StartLevel();
        game->AddScore(600);
        Seconds(2.5f);
        for (int i = 0; i < c.hitsBefore; ++i) {
            HitWith();
            Seconds(2.0f);
        }
        // Three hits have already emptied the bar in this case, so this fourth one kills. The
        // other cases die by a direct call, with hearts still left.
        if (c.death == DeathType::BulletHitDeath)
            HitWith();
        else
            player->Death(DeathType::EatenDeath);
        ASSERT_TRUE(player->IsDead());
        ReviveByVideo();
        Frames(1);
        EXPECT_FALSE(player->IsDead());
        EXPECT_TRUE(player->gameObject().activeSelf());
        EXPECT_EQ(player->HearthsRemained(), 1);
        // With three hearts the bar counts two as lost, even for the head that was eaten with all
        // of them full.
        EXPECT_EQ(Bar().hits, player->maxHealth - 1);
        EXPECT_EQ(Heart(0), "CompleteRegeneration");
        for (int j = 1; j < player->maxHealth; ++j) EXPECT_NE(Heart(j), "Full") << j;
        EXPECT_NE(BarState(), "Hidden") << "the bar shows the revive";
        Seconds(2.4f);
        EXPECT_EQ(BarState(), "Hidden");
        // The next case starts another level in the same test, so the panel is closed by hand.
        game->wiring.revivePanel->SetActive(false);
    }
}

}  // namespace
}  // namespace skyrun::test
