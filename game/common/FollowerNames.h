#pragma once
// The ten followers, by the number the saved data uses; None (-1) is the stored "no follower".
#include <cstdint>

namespace skyrun {

enum class FollowerNames : std::int32_t {
    None = -1,
    Alien = 0,
    Happy = 1,
    Pirate = 2,
    Ghost = 3,
    Cool = 4,
    Devil = 5,
    Cute = 6,
    Poop = 7,
    Kiss = 8,
    Dumb = 9,
};

inline constexpr int kFollowerCount = 10;

}  // namespace skyrun
