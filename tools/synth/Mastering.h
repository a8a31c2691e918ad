#pragma once
// The last steps every generated sound takes, so that all of them hold on a phone's speaker
// and sit level with each other: overtones for thuds that live below what a small speaker
// plays, a band limit well below the Nyquist frequency, the loudness of the sound's kind and
// a true-peak ceiling with headroom for the mix.
#include "tools/synth/Sound.h"

namespace skyrun::synth {

// Highest true peak of any sound (dBTP); the mix of music and effects needs the rest.
inline constexpr float kTruePeakCeilingDb = -2.0f;
// Least share of a sound's energy at and above kPresenceHz.
inline constexpr float kMinPresenceShare = 0.35f;
inline constexpr float kPresenceHz = 300.0f;
// Everything above this is filtered out (steeply), so nothing reaches the Nyquist frequency.
inline constexpr float kBandLimitHz = 15000.0f;

// Masters `sound` in place for its kind. A loop is processed as a circle, so its last sample
// still leads into its first; other sounds get click-free edges.
void Master(Sound& sound, bool loop);

}  // namespace skyrun::synth
