#pragma once
// Loudness and peaks of sample buffers the way broadcast and mobile games measure them
// (ITU-R BS.1770-4, EBU R128 and EBU Tech 3342): K-weighted, gated integrated loudness in LUFS,
// the loudness range in LU and the true peak of the signal between its samples (4x
// oversampled). Samples are interleaved floats with full scale at 1; every channel weighs 1.
// The synthesiser levels its sounds with it, the audio check and the tests measure with it.
#include <span>
#include <vector>

namespace skyrun {

class Loudness {
public:
    // Block lengths of the standard, in seconds.
    static constexpr double kMomentarySeconds = 0.4;
    static constexpr double kShortTermSeconds = 3.0;

    // Gated integrated loudness; -infinity when nothing rises above the -70 LUFS gate. A sound
    // shorter than one 400 ms block is measured as that block, padded with silence.
    static double Integrated(std::span<const float> samples, int channels, int rate);
    // Spread between the 10th and 95th percentile of the gated short-term loudness (LU); 0 for
    // a recording shorter than one short-term block.
    static double Range(std::span<const float> samples, int channels, int rate);
    // Loudness of windows of `windowSeconds`, one every `stepSeconds` (ungated; -infinity for
    // silent windows).
    static std::vector<double> Windows(std::span<const float> samples, int channels, int rate,
                                       double windowSeconds, double stepSeconds);
    // The largest magnitude of the signal reconstructed between the samples (linear).
    static double TruePeak(std::span<const float> samples, int channels);
    // Share (0..1) of the signal's energy at and above `hertz`, split by a fourth-order
    // high-pass; 0 for silence.
    static double ShareAbove(std::span<const float> samples, int channels, int rate, double hertz);
    // 20 log10 of a linear level; -infinity for 0.
    static double ToDecibels(double linear);
};

}  // namespace skyrun
