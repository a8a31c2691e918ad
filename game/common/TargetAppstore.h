#pragma once
// The app store a build is made for; prices, rating and a few screens depend on it.
#include <cstdint>

namespace skyrun {

enum class TargetAppstore : std::int32_t {
    Appstore = 0,
    GooglePlay = 1,
    CafeBazaar = 2,
    Amazon = 3,
    Charkhoone = 4,
    Tarvino_iOS = 5,
    Tarvino_Android = 6,
    Morvex = 7,
};

inline constexpr int kTargetAppstoreCount = 8;

}  // namespace skyrun
