/*
 * Maps the linear volume setting to mixer decibels and decibels to output gain; NaN and too-quiet
 * input end up as silence.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace skyrun {

float Decibels::FromVolume(float volume) {
    // A volume of 0.5 gives about -12 dB.
    if (static_cast<double>(volume) > kLowestAudibleVolume)
        return static_cast<float>(40.0 * std::log10(static_cast<double>(volume)));
    return kSilence;
}

float Decibels::ToGain(float decibels) {
    if (!(decibels > kSilence)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float Decibels::Clamp(float decibels) {
    if (std::isnan(decibels)) return kSilence;
    return std::clamp(decibels, kSilence, kMax);
}

}  // namespace skyrun
