#pragma once
// The game's one seedable random generator and its draws.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace skyrun {

class Random {
public:
    static void Seed(std::uint32_t seed) { engine().seed(seed); }
    // Uniform integer from [a, b): includes a, excludes b; with a > b it draws from (b, a].
    static int RandInt(int a, int b);
    // Uniform real from [a, b], both ends included (either order).
    static float Rand(float a, float b);
    // Uniform real in [0, 1].
    static float Value() { return Rand(0.0f, 1.0f); }
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[RandInt(0, i + 1)]);
    }

private:
    static std::mt19937& engine();
};

}  // namespace skyrun
