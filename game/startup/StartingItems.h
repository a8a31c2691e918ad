#pragma once
// The cosmetic items every character wears from the first launch on.
#include <array>
#include <span>
#include <string_view>

namespace skyrun {

class StartingItems {
public:
    // Robot's items in the normal and in the developer start-up.
    static constexpr std::array<std::string_view, 1> kRobotItems{"Propler"};
    static constexpr std::array<std::string_view, 3> kDeveloperRobotItems{"Anten", "Glasses02",
                                                                          "Electricity"};

    // Assigns (and so unlocks) each character's starting items in character order, Robot
    // getting `robotItems`.
    static void Give(std::span<const std::string_view> robotItems);
};

}  // namespace skyrun
