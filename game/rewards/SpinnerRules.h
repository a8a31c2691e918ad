#pragma once
// The spinner's rules, apart from its machine: what a slot pays, when a spin is ready and when
// the screen may be left.
#include <optional>

#include "game/common/CurrencyName.h"
#include "game/economy/LootItemsClass.h"

namespace skyrun {

class SpinnerRules {
public:
    // The currency a slot's reward is paid in: erasers for an eraser slot, coins for a score
    // slot, none for an empty slot or a kind the strip never draws.
    static std::optional<CurrencyName> PaidCurrency(LootItemType type);
    // The whole seconds of the wait still to run, `secondsSinceSpin` after the last spin.
    static int SecondsRemained(int waitSeconds, double secondsSinceSpin);
    // A spin is ready once no second of the wait remains.
    static bool IsSpinReady(int secondsRemained);
    // The screen may be left once the wheel has stopped and the reward's lead-in is over.
    static bool MayLeave(bool spinStarted, bool wheelStopped);
};

}  // namespace skyrun
