#pragma once
// Conversions between linear volume and the decibel levels mixers work in.

namespace skyrun {

class Decibels {
public:
    // The floor of every mixer level: at or below it a group is silent.
    static constexpr float kSilence = -80.0f;
    // The loudest level a mixer accepts.
    static constexpr float kMax = 20.0f;
    // The settings' lowest audible volume step; at or below it the volume maps to silence.
    static constexpr double kLowestAudibleVolume = 0.1666666;

    // The game's volume rule: 40 * log10(volume) above 0.1666666 (compared in double), else -80.
    static float FromVolume(float volume);
    // Linear gain of a level: 10^(dB / 20), exactly 0 at or below the floor.
    static float ToGain(float decibels);
    // Clamps a level into [kSilence, kMax].
    static float Clamp(float decibels);
};

}  // namespace skyrun
