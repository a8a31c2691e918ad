/*
 * Writes a saved currency balance to a label as digits, with comma grouping only for the "N0"
 * format.
 */
#include "game/economy/CurrencyBalance.h"

#include <cstdlib>

#include "engine/ui/Text.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void CurrencyBalance::Start() {
    UpdateBalance();
}

void CurrencyBalance::UpdateBalance() {
    if (balanceText)
        balanceText->SetText(Format(Saved().GetCurrencyBalance(currencyName), defaultStringFormat));
}

std::string CurrencyBalance::Format(int balance, const std::string& format) {
    // Widening comes first because the lowest int has no positive counterpart that fits an int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(balance)));
    std::string shown = balance < 0 ? "-" : "";
    const bool grouped = format == "N0";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 becomes 1,234,567, and i
        // > 0 keeps 123 from starting with one.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) shown += ',';
        shown += digits[i];
    }
    return shown;
}

}  // namespace skyrun
