// The spinner's rules as tables: what each slot pays, the wait and when the screen may be left.
#include "game/rewards/SpinnerRules.h"

#include <gtest/gtest.h>

#include <optional>

namespace skyrun {
namespace {

TEST(SpinnerRulesTest, EachSlotPaysInItsOwnCurrency) {
    struct Case {
        LootItemType slot;
        std::optional<CurrencyName> paid;
    };
    // An empty optional means that the slot pays no currency at all, which differs from paying
    // zero. The caller has to handle that case for three of these five slots.
    const Case cases[] = {{LootItemType::Eraser, CurrencyName::Eraser},
                          {LootItemType::Score, CurrencyName::KiroCoin},
                          {LootItemType::Null, std::nullopt},
                          {LootItemType::Ticket, std::nullopt},
                          {LootItemType::CharacterItems, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(SpinnerRules::PaidCurrency(c.slot), c.paid) << static_cast<int>(c.slot);
}

TEST(SpinnerRulesTest, TheSpinIsReadyWhenNoWholeSecondOfTheWaitRemains) {
    struct Case {
        int wait;
        double since;
        int remained;
        bool ready;
    };
    // A started second counts as a whole one: 10800 - 10799.9 leaves 0.1, given as 1, and 3600 -
    // 0.99 leaves 3599.01, given as 3600. An overdue spin keeps its negative count, -3600 after
    // 14400 seconds, so readiness has to accept values below zero as well.
    const Case cases[] = {{10800, 0.0, 10800, false},   {10800, 10799.9, 1, false},
                          {10800, 10800.0, 0, true},    {10800, 14400.0, -3600, true},
                          {3600, 0.99, 3600, false}};
    for (const Case& c : cases) {
        const int remained = SpinnerRules::SecondsRemained(c.wait, c.since);
        EXPECT_EQ(remained, c.remained) << c.wait << " " << c.since;
        EXPECT_EQ(SpinnerRules::IsSpinReady(remained), c.ready) << c.wait << " " << c.since;
    }
}

TEST(SpinnerRulesTest, LeavingWaitsForTheWheelToStopAndTheRewardsLeadIn) {
    // Leaving needs the first argument false and the second true; either one alone is not enough.
    EXPECT_TRUE(SpinnerRules::MayLeave(false, true));
    EXPECT_FALSE(SpinnerRules::MayLeave(true, false)) << "the wheel is racing";
    EXPECT_FALSE(SpinnerRules::MayLeave(true, true)) << "stopped, the reward still leading in";
    EXPECT_FALSE(SpinnerRules::MayLeave(false, false));
}

}  // namespace
}  // namespace skyrun
