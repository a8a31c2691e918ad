#include "game/economy/CurrencyBalance.h"

#include <cstdlib>

#include "engine/ui/Text.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

void CurrencyBalance::Start() {
    UpdateBalance();
}

void CurrencyBalance::UpdateBalance() {
    if (balanceText)
        balanceText->SetText(Format(DataStorage::GetCurrencyBalance(currencyName), defaultStringFormat));
}

std::string CurrencyBalance::Format(int balance, const std::string& format) {
    std::string digits = std::to_string(std::llabs(static_cast<long long>(balance)));
    if (format == "N0")
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
    return balance < 0 ? "-" + digits : digits;
}

}  // namespace skyrun
