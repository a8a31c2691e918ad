// The daily reward's rules as tables: when it is due, the day wrap, the collected markers and
// which presses pay.
#include "game/rewards/DailyRewardRules.h"

#include <gtest/gtest.h>

namespace skyrun {
namespace {

TEST(DailyRewardRulesTest, DueOnALaterDateOrInTheTarvinoFirstSessionUntilCollected) {
    struct Case {
        int daysSince;
        TargetAppstore store;
        bool collected;
        int rewardDay;
        bool due;
    };
    // A positive day count makes the reward due in any row, even with collected set, as in the
    // second one. With zero days it is due just for the two Tarvino stores, and there both
    // conditions must hold: nothing collected yet and reward day 0. A negative count is not due.
    const Case cases[] = {
        {1, TargetAppstore::GooglePlay, false, 3, true},
        {5, TargetAppstore::Appstore, true, 6, true},  // skipped days: due once, not five times
        {0, TargetAppstore::GooglePlay, false, 0, false},
        {0, TargetAppstore::Appstore, false, 0, false},
        {0, TargetAppstore::Tarvino_iOS, false, 0, true},
        {0, TargetAppstore::Tarvino_Android, false, 0, true},
        {0, TargetAppstore::Tarvino_iOS, true, 0, false},      // collected this session
        {0, TargetAppstore::Tarvino_Android, false, 1, false},  // the first day is paid
        {-1, TargetAppstore::GooglePlay, false, 2, false},      // the clock went back
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyRewardRules::IsDue(c.daysSince, c.store, c.collected, c.rewardDay), c.due)
            << "days " << c.daysSince << ", store " << static_cast<int>(c.store) << ", collected "
            << c.collected << ", day " << c.rewardDay;
}

TEST(DailyRewardRulesTest, PastTheSeventhDayTheCycleStartsAgain) {
    // This is a reset and not a remainder: 40 gives 0, where 40 % 7 would give 5.
    const int cases[][2] = {{0, 0}, {3, 3}, {6, 6}, {7, 0}, {40, 0}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(DailyRewardRules::WrappedDay(stored), shown) << stored;
}

TEST(DailyRewardRulesTest, OnlyTheDaysBeforeTodayShowAsCollected) {
    for (int today = 0; today < DailyRewardRules::kDays; ++today)
        for (int day = 0; day < DailyRewardRules::kDays; ++day)
            EXPECT_EQ(DailyRewardRules::IsMarkedCollected(day, today), day < today)
                << "day " << day << ", today " << today;
}

TEST(DailyRewardRulesTest, APressPaysOnlyWhileCollectableAndNoVideoRuns) {
    // The first argument says whether the reward can be collected, the second whether a video is
    // running; one of the four combinations pays.
    EXPECT_TRUE(DailyRewardRules::AcceptsCollect(true, false));
    EXPECT_FALSE(DailyRewardRules::AcceptsCollect(true, true)) << "the video is under way";
    EXPECT_FALSE(DailyRewardRules::AcceptsCollect(false, false)) << "already paid today";
    EXPECT_FALSE(DailyRewardRules::AcceptsCollect(false, true));
}

}  // namespace
}  // namespace skyrun
