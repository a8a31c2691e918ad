/*
 * Measures interleaved float samples and keeps nothing between calls except a constant
 * interpolation table. For loudness, PowerSums filters the channels into running power sums,
 * WindowPowers turns those into mean powers of windows, and Gated drops the quiet ones. Averages
 * and percentiles are taken on linear power, and PowerToLufs converts to a level only for
 * comparing or returning. TruePeak and ShareAbove work on the raw samples without K-weighting.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace skyrun {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kAbsoluteGateLufs = -70.0;
constexpr double kRelativeGateLu = -10.0;
constexpr double kRangeRelativeGateLu = -20.0;
constexpr double kBlockStepSeconds = 0.1;
constexpr double kPi = std::numbers::pi;

// Second-order filter section, scaled so that a0 is 1; the default coefficients pass the signal
// through unchanged. z1 and z2 carry the past of one signal, so each channel needs its own fresh
// instance.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    double Run(double x) {
        const double y = b0 * x + z1;
        // z1 has to take the old z2 before the next line overwrites it.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting: a high shelf of about +4 dB for the head, then the
// revised low-frequency B-curve high-pass, both derived for any rate from their analogue
// prototypes (at 48 kHz they give the standard's coefficients).
Biquad KShelf(int rate) {
    constexpr double f0 = 1681.974450955533;
    constexpr double gainDb = 3.999843853973347;
    constexpr double q = 0.7071752369554196;
    // tan() pre-warps the corner for the bilinear transform, so it lands on f0 whatever the rate;
    // f0 has to stay below half the rate.
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2.0 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad HighPass(int rate, double f0, double q) {
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = 1.0 / a0;
    f.b1 = -2.0 / a0;
    f.b2 = 1.0 / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad KHighPass(int rate) {
    return HighPass(rate, 38.13547087602444, 0.5003270373238773);
}

// Running sums of the K-weighted power summed over channels: sums[i] covers frames [0, i).
std::vector<double> PowerSums(std::span<const float> samples, int channels, int rate) {
    const std::size_t frames = channels > 0 ? samples.size() / channels : 0;
    std::vector<double> sums(frames + 1, 0.0);
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = KShelf(rate);
        Biquad highPass = KHighPass(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = highPass.Run(shelf.Run(samples[i * channels + c]));
            // Adding each channel's square into the same slot gives the channels equal weight. The
            // shift by one keeps sums[0] at 0: powers 1, 4, 9 end up as 0, 1, 5, 14, and frames 1
            // and 2 together are 14 - 1 = 13.
            sums[i + 1] += y * y;
        }
    }
    for (std::size_t i = 1; i <= frames; ++i) sums[i] += sums[i - 1];
    return sums;
}

double PowerToLufs(double power) {
    return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -kInfinity;
}

// Mean power of windows `window` frames long, one every `step` frames; a signal shorter than
// one window gives one window padded with silence.
std::vector<double> WindowPowers(const std::vector<double>& sums, std::size_t window,
                                 std::size_t step) {
    std::vector<double> powers;
    const std::size_t frames = sums.size() - 1;
    if (window == 0 || frames == 0) return powers;
    if (frames < window) {
        powers.push_back(sums[frames] / static_cast<double>(window));
        return powers;
    }
    // Only full windows are taken and a shorter tail is left out: 48000 frames with window 19200
    // and step 4800 give starts 0 to 28800, so 7 windows. The minimum of 1 keeps the loop moving
    // when the step rounds to 0.
    for (std::size_t start = 0; start + window <= frames; start += std::max<std::size_t>(1, step))
        powers.push_back((sums[start + window] - sums[start]) / static_cast<double>(window));
    return powers;
}

// Mean power of the windows that pass the absolute gate and the gate `relativeLu` below the
// mean of those.
std::vector<double> Gated(const std::vector<double>& powers, double relativeLu) {
    std::vector<double> loud;
    for (double p : powers)
        if (PowerToLufs(p) > kAbsoluteGateLufs) loud.push_back(p);
    if (loud.empty()) return loud;
    double mean = 0.0;
    for (double p : loud) mean += p;
    mean /= static_cast<double>(loud.size());
    // The mean is one of power, not of levels. If it comes to -20 LUFS and relativeLu is -10, a
    // window must be above -30 to stay. With a negative relativeLu the loudest window passes, so
    // the result is empty only when the absolute gate let nothing through.
    const double threshold = PowerToLufs(mean) + relativeLu;
    std::vector<double> kept;
    for (double p : loud)
        if (PowerToLufs(p) > threshold) kept.push_back(p);
    return kept;
}

std::size_t FramesOf(double seconds, int rate) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

// Windowed-sinc interpolator for 4x oversampling: kTaps input samples per output phase.
constexpr int kOversample = 4;
constexpr int kTaps = 48;

struct Interpolator {
    double taps[kOversample][kTaps];

    // Each row is a sinc centred on input k = 23 + phase / 4 and tapered by a Blackman window.
    // Phase 0 falls exactly on an input sample, where x is 0 and the quotient needs its limit of
    // 1.
    Interpolator() {
        for (int phase = 0; phase < kOversample; ++phase) {
            for (int k = 0; k < kTaps; ++k) {
                // Distance of input k from the output point, in input samples.
                const double x = static_cast<double>(k - kTaps / 2 + 1) -
                                 static_cast<double>(phase) / kOversample;
                const double sinc = x == 0.0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
                const double w = (x + kTaps / 2.0) / kTaps;  // 0..1 across the span
                const double blackman =
                    0.42 - 0.5 * std::cos(2 * kPi * w) + 0.08 * std::cos(4 * kPi * w);
                taps[phase][k] = sinc * blackman;
            }
        }
    }
};

}  // namespace

double Loudness::Integrated(std::span<const float> samples, int channels, int rate) {
    if (channels <= 0 || rate <= 0) return -kInfinity;
    const std::vector<double> sums = PowerSums(samples, channels, rate);
    const std::vector<double> kept = Gated(
        WindowPowers(sums, FramesOf(kMomentarySeconds, rate), FramesOf(kBlockStepSeconds, rate)),
        kRelativeGateLu);
    if (kept.empty()) return -kInfinity;
    double mean = 0.0;
    for (double p : kept) mean += p;
    return PowerToLufs(mean / static_cast<double>(kept.size()));
}

double Loudness::Range(std::span<const float> samples, int channels, int rate) {
    if (channels <= 0 || rate <= 0) return 0.0;
    const std::size_t window = FramesOf(kShortTermSeconds, rate);
    if (samples.size() / channels < window) return 0.0;
    const std::vector<double> sums = PowerSums(samples, channels, rate);
    std::vector<double> kept =
        Gated(WindowPowers(sums, window, FramesOf(kBlockStepSeconds, rate)), kRangeRelativeGateLu);
    if (kept.size() < 2) return 0.0;
    std::sort(kept.begin(), kept.end());
    // Picks the nearest rank without interpolating: a 5 s recording has 21 windows, and if all are
    // kept the 95% point is index 19 and the 10% point index 2.
    const auto at = [&](double share) {
        return kept[static_cast<std::size_t>(std::lround(share * (kept.size() - 1)))];
    };
    return PowerToLufs(at(0.95)) - PowerToLufs(at(0.10));
}

std::vector<double> Loudness::Windows(std::span<const float> samples, int channels, int rate,
                                      double windowSeconds, double stepSeconds) {
    std::vector<double> levels;
    if (channels <= 0 || rate <= 0) return levels;
    for (double p : WindowPowers(PowerSums(samples, channels, rate), FramesOf(windowSeconds, rate),
                                 FramesOf(stepSeconds, rate)))
        levels.push_back(PowerToLufs(p));
    return levels;
}

double Loudness::TruePeak(std::span<const float> samples, int channels) {
    static const Interpolator kInterpolator;
    if (channels <= 0) return 0.0;
    const std::size_t frames = samples.size() / channels;
    // Frames outside the signal read as 0, so the 48 taps may hang over either end. The index is
    // signed because it goes down to i - 23.
    const auto at = [&](long frame, int c) -> double {
        if (frame < 0 || frame >= static_cast<long>(frames)) return 0.0;
        return samples[static_cast<std::size_t>(frame) * channels + c];
    };
    double peak = 0.0;
    for (int c = 0; c < channels; ++c) {
        for (long i = 0; i < static_cast<long>(frames); ++i) {
            peak = std::max(peak, std::abs(at(i, c)));
            // Phase 0 would only repeat the sample measured just above; phases 1 to 3 are the
            // points 1/4, 1/2 and 3/4 of the way to the next sample.
            for (int phase = 1; phase < kOversample; ++phase) {
                double value = 0.0;
                for (int k = 0; k < kTaps; ++k)
                    value += kInterpolator.taps[phase][k] * at(i + k - kTaps / 2 + 1, c);
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return peak;
}

double Loudness::ShareAbove(std::span<const float> samples, int channels, int rate, double hertz) {
    if (channels <= 0 || rate <= 0) return 0.0;
    const std::size_t frames = samples.size() / channels;
    double total = 0.0;
    double high = 0.0;
    for (int c = 0; c < channels; ++c) {
        // Butterworth fourth order: two sections with the Q of its pole pairs.
        Biquad first = HighPass(rate, hertz, 0.5411961);
        Biquad second = HighPass(rate, hertz, 1.3065630);
        for (std::size_t i = 0; i < frames; ++i) {
            const double x = samples[i * channels + c];
            const double y = second.Run(first.Run(x));
            total += x * x;
            high += y * y;
        }
    }
    return total > 0.0 ? std::min(1.0, high / total) : 0.0;
}

double Loudness::ToDecibels(double linear) {
    // Amplitude takes the factor 20 where power takes 10: 0.5 gives about -6.02 dB.
    return linear > 0.0 ? 20.0 * std::log10(linear) : -kInfinity;
}

}  // namespace skyrun
