#pragma once
// The comfort settings a player may turn on; all are off until chosen, so the game plays as
// designed.
#include <cstdint>

namespace skyrun {

enum class ComfortOption : std::int32_t {
    ReduceShake,    // the camera's hit and danger shakes at a quarter
    ReduceFlashes,  // a steady dim head while hit, the inverted look fading in and out
    VibrationOff,   // no haptic feedback anywhere
};

}  // namespace skyrun
