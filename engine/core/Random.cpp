#include "engine/core/Random.h"

namespace skyrun {

std::mt19937& Random::engine() {
    static std::mt19937 generator(0x5EED5u);
    return generator;
}

int Random::RandInt(int a, int b) {
    if (a == b) return a;
    // The second bound is always the excluded end.
    const int lo = a < b ? a : b + 1;
    const int hi = a < b ? b - 1 : a;
    std::uniform_int_distribution<int> draw(lo, hi);
    return draw(engine());
}

float Random::Rand(float a, float b) {
    // Dividing by the largest draw makes both ends reachable.
    const double unit = static_cast<double>(engine()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

}  // namespace skyrun
