#pragma once
// What a start-up writes into the saved data on a first launch, and the repair of a profile
// whose first launch was cut short.
#include <span>
#include <string_view>

namespace skyrun {

class FirstSessionContents {
public:
    // The normal start-up's contents and the developer panel's (other Robot items, fewer
    // coins, no progress keys).
    static const FirstSessionContents kNormal;
    static const FirstSessionContents kDeveloper;

    // Writes every key in the start-up's order; the caller groups this with the first-launch
    // key so that both reach the disk together.
    void Write() const;
    // Writes only the keys a complete first launch would have written and the store lacks,
    // so a profile cut short by an older build becomes whole while everything the player
    // earned since (a balance, a worn item, a level) stays as it is.
    void CompleteMissing() const;

    std::span<const std::string_view> robotItems;
    int coins = 0;
    // Last level, last session time and reward day.
    bool writesProgress = false;
};

}  // namespace skyrun
