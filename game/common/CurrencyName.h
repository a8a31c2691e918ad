#pragma once
// The three currencies whose balances the saved data keeps.
#include <cstdint>

namespace skyrun {

enum class CurrencyName : std::int32_t {
    Eraser = 0,
    KiroCoin = 1,
    SpinnerTicket = 2,
};

}  // namespace skyrun
