#pragma once
// The enemy-catalogue pages whose "already shown" flags the saved data keeps.
#include <cstdint>

namespace skyrun {

enum class CatalogueObjects : std::int32_t {
    AirPlane = 0,
    Cloud = 1,
    Tree = 2,
    Invert = 3,
};

}  // namespace skyrun
