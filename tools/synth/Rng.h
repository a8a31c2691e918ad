#pragma once
// The synthesiser's random numbers: a fixed xorshift generator, so every build makes the same
// bytes (the standard library's distributions differ between implementations).
#include <cstdint>

namespace skyrun::synth {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(NextBits() >> 40) / static_cast<float>(1 << 24); }
    // In [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t state_;
};

}  // namespace skyrun::synth
