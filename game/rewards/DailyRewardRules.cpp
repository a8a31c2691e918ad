/*
 * Pure decisions on plain values: nothing here reads a clock or storage, so the caller passes in
 * the day gap, store and flags.
 */
#include "game/rewards/DailyRewardRules.h"

namespace skyrun {

bool DailyRewardRules::IsDue(int daysSinceLastCollection, TargetAppstore store,
                             bool collectedThisSession, int rewardDay) {
    if (daysSinceLastCollection >= 1) return true;
    const bool firstSessionOffer =
        store == TargetAppstore::Tarvino_iOS || store == TargetAppstore::Tarvino_Android;
    return firstSessionOffer && !collectedThisSession && rewardDay == 0;
}

// Days count from 0, so a stored 7 becomes 0 while 6 stays 6.
int DailyRewardRules::WrappedDay(int storedDay) {
    return storedDay > kDays - 1 ? 0 : storedDay;
}

bool DailyRewardRules::IsMarkedCollected(int day, int today) {
    return day < today;
}

bool DailyRewardRules::AcceptsCollect(bool collectable, bool videoUnderWay) {
    return collectable && !videoUnderWay;
}

}  // namespace skyrun
