/*
 * Stateless answers shared by the lever, which asks about the wait, and the machine, which asks
 * about payment and leaving.
 */
#include "game/rewards/SpinnerRules.h"

#include <cmath>

namespace skyrun {

std::optional<CurrencyName> SpinnerRules::PaidCurrency(LootItemType type) {
    switch (type) {
        case LootItemType::Eraser: return CurrencyName::Eraser;
        case LootItemType::Score: return CurrencyName::KiroCoin;
        default: return std::nullopt;
    }
}

// Part seconds are dropped: 10.9 s into a 60 s wait leaves 50. The result goes negative after the
// wait.
int SpinnerRules::SecondsRemained(int waitSeconds, double secondsSinceSpin) {
    return waitSeconds - static_cast<int>(std::trunc(secondsSinceSpin));
}

bool SpinnerRules::IsSpinReady(int secondsRemained) {
    return secondsRemained <= 0;
}

bool SpinnerRules::MayLeave(bool spinStarted, bool wheelStopped) {
    return !spinStarted && wheelStopped;
}

}  // namespace skyrun
