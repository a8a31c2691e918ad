#pragma once
// Building blocks of every synthesised sound: oscillators, envelopes, filters and mixing on
// mono float buffers at 44.1 kHz (full scale is 1).
#include <functional>
#include <vector>

#include "tools/synth/Rng.h"

namespace skyrun::synth {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

using Samples = std::vector<float>;
// A value that changes over a sound's life: seconds since its start -> value.
using Curve = std::function<float(float)>;

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

int Frames(float seconds);
float Seconds(int frames);
// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(float midi);

// `wave` at `phase` (in cycles); `step` is the phase advance per sample, used to smooth the
// jumps of saw and square waves so high notes do not alias.
float Oscillator(Wave wave, double phase, double step = 0.0);
// A tone whose frequency and amplitude follow curves.
Samples Tone(float seconds, Wave wave, const Curve& hertz, const Curve& amplitude);
// White noise shaped by an amplitude curve.
Samples Noise(float seconds, Rng& rng, const Curve& amplitude);

// Envelopes.
Curve Constant(float value);
// Attack, then an exponential fall with the given time constant.
Curve Pluck(float attack, float decay);
// Linear attack-decay-sustain-release over a note held for `hold` seconds.
Curve Adsr(float attack, float decay, float sustain, float release, float hold);
// Moves from `from` to `to` over `seconds` along an exponential path, then stays.
Curve Glide(float from, float to, float seconds);
Curve Line(float from, float to, float seconds);

// Resonant state-variable filters; the cutoff may change over time.
enum class FilterMode { LowPass, HighPass, BandPass };
void Filter(Samples& samples, FilterMode mode, const Curve& cutoffHz, float resonance = 0.7f);
// Soft clipping; drive > 1 adds grit.
void Saturate(Samples& samples, float drive);
// Keeps every `hold`-th sample and rounds to `levels` steps (a lo-fi, robotic edge).
void Crush(Samples& samples, int hold, int levels);
void Gain(Samples& samples, float gain);
void Gain(Samples& samples, const Curve& gain);
// Scales so the loudest sample reaches `peak`.
void Normalize(Samples& samples, float peak);
// Short fades at both ends so nothing clicks.
void FadeEdges(Samples& samples, float fadeIn = 0.002f, float fadeOut = 0.01f);
// Adds `sound` into `into` at `atSeconds`, growing `into` when needed.
void Mix(Samples& into, const Samples& sound, float atSeconds, float gain = 1.0f);
// Repeats with feedback, for space around a sound.
void Echo(Samples& samples, float delaySeconds, float feedback, float wet);
// A loop of `loopSeconds` from a longer sound: its tail is cross-faded into its head.
Samples MakeLoop(const Samples& longer, float loopSeconds, float crossfadeSeconds);

}  // namespace skyrun::synth
