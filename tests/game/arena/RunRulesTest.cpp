/*
 * Pins down the small pure rules of a run with tables of inputs and results, mostly at the values
 * where an answer flips. They cover the revive offer, panel placement, experience and coins, touch
 * halves and thrust, the reaction to a hit, and character names. The functions are called directly
 * with plain values, so no scene or frame is needed.
 */
#include <gtest/gtest.h>

#include "game/arena/GameOverScript.h"
#include "game/arena/HitReaction.h"
#include "game/arena/JetpackRules.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/arena/RunRules.h"

namespace skyrun {
namespace {

TEST(RunRulesTest, ReviveIsOfferedFromScore500WithAVideoAndOnlyOnce) {
    struct Case {
        bool available;
        bool used;
        int score;
        bool offered;
    };
    // The score limit is inclusive: 500 is offered and 499 is not. The last two rows each fail one
    // other condition at a score that would pass.
    const Case cases[] = {
        {true, false, 500, true},   {true, false, 499, false}, {true, false, 12000, true},
        {false, false, 500, false}, {true, true, 500, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunRules::OffersRevive(c.available, c.used, c.score), c.offered)
            << c.available << " " << c.used << " " << c.score;
}

// Left of the limit the panel moves by 7, so -4 becomes 3 and -9 becomes -2. At exactly -3.75 it
// stays put.
TEST(RunRulesTest, PausePanelMovesRightOnlyLeftOfMinus3_75) {
    EXPECT_FLOAT_EQ(RunRules::PausePanelX(-4.0f), 3.0f);
    EXPECT_FLOAT_EQ(RunRules::PausePanelX(-3.75f), -3.75f);
    EXPECT_FLOAT_EQ(RunRules::PausePanelX(-9.0f), -2.0f);
    EXPECT_FLOAT_EQ(RunRules::PausePanelX(6.0f), 6.0f);
}

TEST(RunRulesTest, ExperienceDropsWholeTenThousands) {
    EXPECT_EQ(RunRules::RemainedScore(9800, 700), 500);
    EXPECT_EQ(RunRules::RemainedScore(0, 10000), 0);
    EXPECT_EQ(RunRules::RemainedScore(9999, 1), 0);
    // The sum, 2147485000, is past the largest int, so it has to be made in a wider type; the
    // remainder is 5000.
    EXPECT_EQ(RunRules::RemainedScore(2147483000, 2000), (2147483000LL + 2000) % 10000);
}

TEST(RunRulesTest, DamagedExperienceAndScoresNeverCountOrPayBelowZero) {
    // The % operator keeps the sign of a negative number, so the remainder must be lifted into 0
    // to 9999: -1 gives 9999, and the lowest int leaves -3648, which becomes 6352.
    EXPECT_EQ(RunRules::RemainedScore(-1, 0), 9999);
    EXPECT_EQ(RunRules::RemainedScore(-2147483647 - 1, 0), 6352);
    EXPECT_EQ(GameOverScript::CoinsForScore(-966379462), 0);
    // Coins come to 0.12 a point, rounded down: 257698037.64 pays 257698037.
    EXPECT_EQ(GameOverScript::CoinsForScore(2147483647), 257698037);
}

TEST(RunRulesTest, RightHalfDeathUsesTheLeftPanel) {
    EXPECT_TRUE(RunRules::UsesLeftGameOverPanel(0.01f));
    EXPECT_FALSE(RunRules::UsesLeftGameOverPanel(0.0f));
    EXPECT_FALSE(RunRules::UsesLeftGameOverPanel(-5.0f));
}

TEST(JetpackRulesTest, MiddlePixelCountsAsLeftAndOddWidthsSplitAboveTheHalf) {
    EXPECT_FALSE(JetpackRules::IsRightHalf(960.0f, 1920));
    EXPECT_TRUE(JetpackRules::IsRightHalf(961.0f, 1920));
    // The half of 1081 is taken as 540, not 540.5, so 540.5 is already on the right.
    EXPECT_FALSE(JetpackRules::IsRightHalf(540.0f, 1081));
    EXPECT_TRUE(JetpackRules::IsRightHalf(540.5f, 1081));
}

TEST(JetpackRulesTest, ThrustTable) {
    EXPECT_EQ(JetpackRules::Thrust(true, false, 12, 15), Vec2(12, 15));
    // Both sides held cancel sideways, but the lift stays 15 and is not doubled.
    EXPECT_EQ(JetpackRules::Thrust(true, true, 12, 15), Vec2(0, 15));
    EXPECT_EQ(JetpackRules::Thrust(false, true, 12, 15), Vec2(-12, 15));
    EXPECT_EQ(JetpackRules::Thrust(false, false, 12, 15), Vec2(0, 0));
}

// hits is the number taken before this one, so the first hit of a run is row 0.
struct HitRow {
    int hits;
    bool kills;
    const char* trigger;
    HitReaction::Shake shake;
};

void ExpectPattern(int maxHealth, const std::vector<HitRow>& rows) {
    for (const HitRow& row : rows) {
        const HitReaction r = HitReaction::For(row.hits, maxHealth, false);
        EXPECT_EQ(r.kills, row.kills) << maxHealth << " hearts, hit " << row.hits;
        // The trigger and shake in a killing row are placeholders and are not compared.
        if (row.kills) continue;
        EXPECT_EQ(r.trigger, row.trigger) << maxHealth << " hearts, hit " << row.hits;
        EXPECT_EQ(r.shake, row.shake) << maxHealth << " hearts, hit " << row.hits;
    }
}

TEST(HitReactionTest, ThreeHeartsGoHitHitDangerThenKill) {
    using S = HitReaction::Shake;
    ExpectPattern(3, {{0, false, "hit_trigger", S::Hit},
                      {1, false, "hit_trigger2", S::Hit},
                      {2, false, "hit_trigger3", S::Danger},
                      {3, true, "", S::Hit}});
}

TEST(HitReactionTest, FourHeartsGoHitHitHitDangerThenKill) {
    using S = HitReaction::Shake;
    // The danger shake follows the last heart, not the animation: hits 2 and 3 share hit_trigger3,
    // and only hit 3 shakes as danger.
    ExpectPattern(4, {{0, false, "hit_trigger", S::Hit},
                      {1, false, "hit_trigger2", S::Hit},
                      {2, false, "hit_trigger3", S::Hit},
                      {3, false, "hit_trigger3", S::Danger},
                      {4, true, "", S::Hit}});
}

TEST(HitReactionTest, TwoHeartsNeverDangerShakeAndThunderElectrocutes) {
    using S = HitReaction::Shake;
    ExpectPattern(2, {{0, false, "hit_trigger", S::Hit},
                      {1, false, "hit_trigger2", S::Hit},
                      {2, true, "", S::Hit}});
    // Thunder replaces the trigger alone; the shake is still the one for the last of three hearts.
    EXPECT_EQ(HitReaction::For(2, 3, true).trigger, "electrocution");
    EXPECT_EQ(HitReaction::For(2, 3, true).shake, S::Danger);
}

TEST(PlayerControllerBaseTest, CharacterNamesGiveTheirKeyWordsWithCaezarAndNA) {
    struct Case {
        int character;
        const char* word;
    };
    for (const Case c : {Case{0, "Alien"}, Case{2, "Caezar"}, Case{5, "Robot"}, Case{8, "Yokozu"},
                         Case{9, "N/A"}, Case{-1, "N/A"}}) {
        EXPECT_EQ(PlayerControllerBase::GetCharacterName(static_cast<CharacterNames>(c.character)),
                  c.word)
            << c.character;
    }
}

}  // namespace
}  // namespace skyrun
