#pragma once
// How the head died: swallowed by a tree, or shot, struck or otherwise hit.
#include <cstdint>

namespace skyrun {

enum class DeathType : std::int32_t {
    EatenDeath = 0,
    BulletHitDeath = 1,
};

}  // namespace skyrun
