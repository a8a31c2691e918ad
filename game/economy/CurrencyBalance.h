#pragma once
// A label showing one currency's balance.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/CurrencyName.h"

namespace skyrun {

class Text;

class CurrencyBalance : public Component {
public:
    CurrencyName currencyName = CurrencyName::KiroCoin;
    Ref<Text> balanceText;
    // Empty: the plain decimal form; "N0": thousands grouped with commas.
    std::string defaultStringFormat;

    void Start() override;
    void UpdateBalance();
    // `balance` in `format`; an unknown format gives the plain form.
    static std::string Format(int balance, const std::string& format);
};

}  // namespace skyrun
