/*
 * Renders mono sounds by sampling time curves, then reshapes the buffers in place. Tone and Noise
 * turn Frames(seconds) into a buffer length and ask their curves for a value at each sample's
 * time. Envelope builders return closures that hold copies of their settings, so a curve outlives
 * the call that made it. Filter and Echo start from silent state on each call, so a sound must be
 * passed whole, not in chunks. Mix grows its target, which lets callers build a sound from an
 * empty buffer.
 */
#include "tools/synth/Dsp.h"

#include <algorithm>
#include <cmath>

namespace skyrun::synth {
namespace {

// Polynomial band-limited step: softens a waveform's jump at phase 0.
double PolyBlep(double t, double dt) {
    // A zero step, Oscillator's default, leaves the jump hard and avoids dividing by zero.
    if (dt <= 0.0) return 0.0;
    // Just after the wrap the correction rises from -1 to 0; just before it, from 0 to 1. Added to
    // a jump from -1 to 1, both sides meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The rise at phase 0 adds the correction and the fall at `width` subtracts it. Adding 1 before
// fmod keeps its argument positive: t 0.1 with width 0.25 gives 0.85.
double Pulse(double t, double width, double dt) {
    double value = t < width ? 1.0 : -1.0;
    value += PolyBlep(t, dt);
    value -= PolyBlep(std::fmod(t + 1.0 - width, 1.0), dt);
    return value;
}

}  // namespace

// Negative times become 0 frames, so buffer sizes and Mix offsets cannot go negative.
int Frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}
float Seconds(int frames) {
    return static_cast<float>(frames) / kRate;
}
float NoteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

float Oscillator(Wave wave, double phase, double step) {
    // Only the fraction counts, so callers may let the phase grow without wrapping it.
    const double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * kPi * t));
        case Wave::Triangle:
            return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        case Wave::Saw:
            return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, step));
        case Wave::Square:
            return static_cast<float>(Pulse(t, 0.5, step));
        case Wave::Pulse25:
            // Centred: a quarter-duty pulse averages -0.5.
            return static_cast<float>(Pulse(t, 0.25, step) + 0.5);
    }
    // Reached only if `wave` holds none of the listed values.
    return 0.0f;
}

Samples Tone(float seconds, Wave wave, const Curve& hertz, const Curve& amplitude) {
    Samples out(Frames(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const double step = hertz(t) / kRate;
        out[i] = Oscillator(wave, phase, step) * amplitude(t);
        // Summing steps keeps the wave continuous while the pitch moves; computing phase as
        // hertz(t) * t would make it jump.
        phase += step;
    }
    // A sound cut off mid-decay would click; its last few milliseconds fade to nothing.
    FadeEdges(out, 0.0f, 0.005f);
    return out;
}

Samples Noise(float seconds, Rng& rng, const Curve& amplitude) {
    Samples out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rng.Signed() * amplitude(Seconds(static_cast<int>(i)));
    FadeEdges(out, 0.0f, 0.005f);
    return out;
}

Curve Constant(float value) {
    return [value](float) { return value; };
}

Curve Pluck(float attack, float decay) {
    // The level is 1 at `attack` and about 0.37 one `decay` later. With attack 0 the first branch
    // is skipped, so nothing divides by zero.
    return [attack, decay](float t) {
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

Curve Adsr(float attack, float decay, float sustain, float release, float hold) {
    // `hold` counts from the note's start and includes attack and decay, so the buffer needs hold
    // + release seconds. With sustain 0.8, hold 0.6 and release 0.1, the level at 0.65 is 0.4.
    return [=](float t) {
        float level = sustain;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
        if (t < hold) return level;
        const float held = std::min(level, sustain);
        return std::max(0.0f, held * (1.0f - (t - hold) / release));
    };
}

Curve Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: 110 to 55 passes 77.8 halfway. Both ends must be non-zero and
    // share a sign.
    return [=](float t) {
        if (t >= seconds) return to;
        return from * std::pow(to / from, t / seconds);
    };
}

Curve Line(float from, float to, float seconds) {
    return [=](float t) { return t >= seconds ? to : from + (to - from) * t / seconds; };
}

void Filter(Samples& samples, FilterMode mode, const Curve& cutoffHz, float resonance) {
    // Zero-delay-feedback state-variable filter: stable however fast the cutoff moves.
    double ic1 = 0.0;
    double ic2 = 0.0;
    // Damping is the inverse of resonance, so the band-pass output is boosted by `resonance` at
    // its centre.
    const double k = 1.0 / std::max(0.5f, resonance);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The upper limit stays below half the sample rate, 22050, where tan would blow up.
        const double fc = std::clamp(cutoffHz(Seconds(static_cast<int>(i))), 20.0f, 20000.0f);
        const double g = std::tan(kPi * fc / kRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v0 = samples[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both states are updated last because v1 and v2 need their old values.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        const double out = mode == FilterMode::LowPass    ? v2
                           : mode == FilterMode::BandPass ? v1
                                                          : v0 - k * v1 - v2;
        samples[i] = static_cast<float>(out);
    }
}

void Saturate(Samples& samples, float drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1; drive must not be 0.
    const float norm = std::tanh(drive);
    for (float& s : samples) s = std::tanh(s * drive) / norm;
}

void Crush(Samples& samples, int hold, int levels) {
    float held = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % static_cast<std::size_t>(std::max(1, hold)) == 0)
            held = std::round(samples[i] * levels) / static_cast<float>(levels);
        samples[i] = held;
    }
}

void Gain(Samples& samples, float gain) {
    for (float& s : samples) s *= gain;
}

void Gain(Samples& samples, const Curve& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= gain(Seconds(static_cast<int>(i)));
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer is left alone, since there is no peak to divide by.
    if (loudest > 0.0f) Gain(samples, peak / loudest);
}

void FadeEdges(Samples& samples, float fadeIn, float fadeOut) {
    // Capping at the buffer size keeps short sounds in bounds; a zero-length fade skips its loop
    // and the division.
    const int in = std::min<int>(Frames(fadeIn), static_cast<int>(samples.size()));
    const int out = std::min<int>(Frames(fadeOut), static_cast<int>(samples.size()));
    for (int i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Mix(Samples& into, const Samples& sound, float atSeconds, float gain) {
    const std::size_t start = Frames(atSeconds);
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += sound[i] * gain;
}

void Echo(Samples& samples, float delaySeconds, float feedback, float wet) {
    // At least one frame, or tail[i] would read itself.
    const std::size_t delay = std::max(1, Frames(delaySeconds));
    Samples line = samples;
    // Room for six more repeats; callers wanting a shorter sound trim it afterwards.
    line.resize(samples.size() + delay * 6, 0.0f);
    Samples tail(line.size(), 0.0f);
    for (std::size_t i = delay; i < line.size(); ++i)
        tail[i] = (line[i - delay] + tail[i - delay]) * feedback;
    samples.resize(line.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = line[i] + tail[i] * wet;
}

Samples MakeLoop(const Samples& longer, float loopSeconds, float crossfadeSeconds) {
    const std::size_t length = Frames(loopSeconds);
    const std::size_t fade = std::min<std::size_t>(Frames(crossfadeSeconds), length);
    Samples loop(longer.begin(),
                 longer.begin() + static_cast<long>(std::min(length, longer.size())));
    loop.resize(length, 0.0f);
    // Sample 0 becomes longer[length], the natural successor of the loop's last sample, so the
    // wrap is seamless. `longer` needs loopSeconds + crossfadeSeconds of sound for a full fade.
    for (std::size_t i = 0; i < fade && length + i < longer.size(); ++i) {
        // Equal-power: the head fades in under the tail that ran past the loop's end.
        const float x = static_cast<float>(i) / static_cast<float>(fade);
        loop[i] =
            loop[i] * std::sin(0.5f * kPi * x) + longer[length + i] * std::cos(0.5f * kPi * x);
    }
    return loop;
}

}  // namespace skyrun::synth
