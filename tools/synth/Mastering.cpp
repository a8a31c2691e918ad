#include "tools/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/Loudness.h"

namespace skyrun::synth {
namespace {

// Below this the harmonic layer is taken from (a thud's body).
constexpr float kBodyHz = 250.0f;
constexpr int kLevelPasses = 8;
constexpr int kPresenceRounds = 4;
constexpr float kLimiterRelease = 0.06f;

// Runs `process` on each channel of interleaved samples; for a loop it runs over the loop
// twice and keeps the second turn, so filters start from the state the loop's end leaves.
void PerChannel(Sound& sound, bool loop, const std::function<void(Samples&)>& process) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = sound.samples.size() / channels;
    for (std::size_t c = 0; c < channels; ++c) {
        Samples channel(loop ? frames * 2 : frames);
        for (std::size_t i = 0; i < channel.size(); ++i)
            channel[i] = sound.samples[(i % frames) * channels + c];
        process(channel);
        const std::size_t from = loop ? frames : 0;
        for (std::size_t i = 0; i < frames; ++i)
            sound.samples[i * channels + c] = channel[from + i];
    }
}

void Butterworth4(Samples& samples, FilterMode mode, float hertz) {
    // The two pole pairs of a fourth-order Butterworth filter.
    Filter(samples, mode, Constant(hertz), 0.5412f);
    Filter(samples, mode, Constant(hertz), 1.3066f);
}

double Energy(const Samples& samples) {
    double sum = 0.0;
    for (float s : samples) sum += double(s) * s;
    return sum;
}

// Overtones of the sound's body: its low band rectified and bent, which makes the second,
// third and further harmonics of every low partial with the body's own envelope; a small
// speaker plays those and the ear hears the missing fundamental. Added just strongly enough
// that the share above kPresenceHz reaches kMinPresenceShare.
void AddPresence(Samples& samples) {
    Samples body = samples;
    Butterworth4(body, FilterMode::LowPass, kBodyHz);
    Samples overtones(body.size());
    for (std::size_t i = 0; i < body.size(); ++i)
        overtones[i] = std::abs(body[i]) + 0.5f * std::tanh(4.0f * body[i]);
    Butterworth4(overtones, FilterMode::HighPass, kPresenceHz * 1.2f);
    Butterworth4(overtones, FilterMode::LowPass, kBandLimitHz);
    const double layer = Energy(overtones);
    const double layerHigh = layer * Loudness::ShareAbove(overtones, 1, kRate, kPresenceHz);
    // The layer and the sound are nearly unrelated, so their energies add; a second look
    // makes up for what they share.
    for (int look = 0; look < 3; ++look) {
        const double total = Energy(samples);
        const double high = total * Loudness::ShareAbove(samples, 1, kRate, kPresenceHz);
        const double missing = kMinPresenceShare * total - high;
        const double perUnit = layerHigh - kMinPresenceShare * layer;
        if (missing <= 0.0 || perUnit <= 0.0) return;
        const auto gain = static_cast<float>(std::sqrt(1.05 * missing / perUnit));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += overtones[i] * gain;
    }
}

double TruePeakDb(const Sound& sound) {
    return Loudness::ToDecibels(Loudness::TruePeak(sound.samples, sound.channels));
}

double LoudnessOf(const Sound& sound) {
    return Loudness::Integrated(sound.samples, sound.channels, kRate);
}

void GainDb(Sound& sound, double decibels) {
    Gain(sound.samples, static_cast<float>(std::pow(10.0, decibels / 20.0)));
}

// Holds the peaks under `ceiling` (linear) with one gain for all channels that dips just
// before each peak (a minimum over a few milliseconds either side, smoothed) and recovers over
// 60 ms. A loop is limited as a circle: its windows wrap, and the recovery runs round twice so
// its start carries the state its end leaves.
void LimitPeaks(Sound& sound, float ceiling, bool loop) {
    const int channels = sound.channels;
    const int frames = static_cast<int>(sound.samples.size()) / channels;
    const int reach = Frames(0.0015f);
    const auto at = [&](int frame) {
        return loop ? ((frame % frames) + frames) % frames : std::clamp(frame, 0, frames - 1);
    };
    std::vector<float> need(frames);
    for (int f = 0; f < frames; ++f) {
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::abs(sound.samples[f * channels + c]));
        // The samples' own peaks understate those between them; aim a little lower.
        need[f] = std::min(1.0f, ceiling / (1.12f * peak + 1e-9f));
    }
    std::vector<float> lowest(frames);
    for (int f = 0; f < frames; ++f) {
        float m = 1.0f;
        for (int j = f - reach; j <= f + reach; ++j) m = std::min(m, need[at(j)]);
        lowest[f] = m;
    }
    std::vector<float> smooth(frames);
    for (int f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int j = f - reach; j <= f + reach; ++j) sum += lowest[at(j)];
        smooth[f] = sum / static_cast<float>(2 * reach + 1);
    }
    const float recover = 1.0f - std::exp(-1.0f / (kLimiterRelease * kRate));
    float gain = 1.0f;
    for (int turn = loop ? 0 : 1; turn < 2; ++turn) {
        for (int f = 0; f < frames; ++f) {
            gain = std::min(smooth[f], gain + (1.0f - gain) * recover);
            if (turn == 0) continue;
            for (int c = 0; c < channels; ++c) sound.samples[f * channels + c] *= gain;
        }
    }
}

double PresenceOf(const Sound& sound) {
    return Loudness::ShareAbove(sound.samples, sound.channels, kRate, kPresenceHz);
}

}  // namespace

void Master(Sound& sound, bool loop) {
    if (sound.samples.empty() || sound.channels < 1) return;
    PerChannel(sound, loop, [](Samples& channel) {
        // No offset from the centre line: it would waste headroom and thump when it starts.
        Filter(channel, FilterMode::HighPass, Constant(25.0f));
        Butterworth4(channel, FilterMode::LowPass, kBandLimitHz);
        Butterworth4(channel, FilterMode::LowPass, kBandLimitHz);
    });
    const SoundLevel level = LevelOf(sound.kind);
    const float ceilingDb = std::min(kTruePeakCeilingDb, level.loudness + level.peakAbove);
    const float ceiling = std::pow(10.0f, ceilingDb / 20.0f);
    // The limiter takes most from the loudest part, often the new overtones, so presence and
    // level are settled together.
    for (int round = 0; round < kPresenceRounds; ++round) {
        if (sound.channels == 1) PerChannel(sound, loop, AddPresence);
        for (int pass = 0; pass < kLevelPasses; ++pass) {
            GainDb(sound, level.loudness - LoudnessOf(sound));
            if (TruePeakDb(sound) <= ceilingDb) break;
            LimitPeaks(sound, ceiling, loop);
        }
        if (sound.channels != 1 || PresenceOf(sound) >= kMinPresenceShare) break;
    }
    // Whatever the limiter left over the ceiling costs loudness rather than headroom.
    const double over = TruePeakDb(sound) - ceilingDb;
    if (over > 0.0) GainDb(sound, -over - 0.05);
    if (!loop) FadeEdges(sound.samples);
}

}  // namespace skyrun::synth
