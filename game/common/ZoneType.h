#pragma once
// The special zone the head is in.
#include <cstdint>

namespace skyrun {

enum class ZoneType : std::int32_t {
    Normal = 0,
    Vacuum = 1,
    Wind = 2,
};

}  // namespace skyrun
