#pragma once
// The way the head faces.
#include <cstdint>

namespace skyrun {

enum class Direction : std::int32_t {
    right = 0,
    left = 1,
};

}  // namespace skyrun
