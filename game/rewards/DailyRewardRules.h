#pragma once
// The daily reward's rules, apart from its panel: when it is due, the day the cycle shows, which
// day markers show as collected and when a collect press pays.
#include "game/common/TargetAppstore.h"

namespace skyrun {

class DailyRewardRules {
public:
    static constexpr int kDays = 7;

    // Due on a later calendar date than the last collection; on the two Tarvino stores also in
    // the first session, until its first day is collected.
    static bool IsDue(int daysSinceLastCollection, TargetAppstore store, bool collectedThisSession,
                      int rewardDay);
    // The day shown for the stored one: past the seventh the cycle starts again at the first.
    static int WrappedDay(int storedDay);
    // A day's marker shows as collected for every day before today's, never for today's.
    static bool IsMarkedCollected(int day, int today);
    // A collect press pays only while the reward is collectable and no video is under way.
    static bool AcceptsCollect(bool collectable, bool videoUnderWay);
};

}  // namespace skyrun
