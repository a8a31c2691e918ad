// Enemy shots, missiles, rockets and bombs, the plane's drop and the soldiers' steps and dance.
#include <cmath>

#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

// A gunshot: a filtered noise crack over a low thump, with grit.
Samples Gunshot(std::uint64_t seed, float seconds, float decay, float cutoff, float thumpHz) {
    // The seed is the caller's fixed number, so each shot keeps its own repeatable noise.
    Rng rng(seed);
    Samples out = Noise(seconds, rng, Pluck(0.0005f, decay));
    // The cutoff falls to 30% over the shot, for example 5200 Hz to 1560 Hz for the rifle, so the
    // crack starts bright and ends dull.
    Filter(out, FilterMode::LowPass, Glide(cutoff, cutoff * 0.3f, seconds), 0.9f);
    // The thump drops to 45 Hz within 0.08 s and decays 1.4 times as slowly as the noise (0.084
    // against 0.06 for the rifle), so it outlasts the crack.
    Mix(out, Tone(seconds, Wave::Sine, Glide(thumpHz, 45.0f, 0.08f), Pluck(0.001f, decay * 1.4f)),
        0.0f, 0.9f);
    // Saturating after the mix drives crack and thump together, which binds them into one sound.
    Saturate(out, 3.0f);
    return out;
}

// A rushing jet: noise opened by a sweeping filter plus a whistle.
Samples Jet(std::uint64_t seed, float seconds, const Curve& cutoff, const Curve& whistleHz,
            const Curve& level) {
    Rng rng(seed);
    // The same level curve shapes noise and whistle, so both swell and fade together.
    Samples out = Noise(seconds, rng, level);
    Filter(out, FilterMode::BandPass, cutoff, 1.3f);
    Samples whistle = Tone(seconds, Wave::Sine, whistleHz, level);
    Mix(out, whistle, 0.0f, 0.25f);
    return out;
}

// Only the noise scales with the length: at 1.4 s its decay is 0.42 and its filter sweep lasts
// 0.84 s. The low boom under it keeps fixed times.
Samples Explosion(std::uint64_t seed, float seconds) {
    Rng rng(seed);
    Samples out = Noise(seconds, rng, Pluck(0.003f, seconds * 0.3f));
    Filter(out, FilterMode::LowPass, Glide(5000.0f, 180.0f, seconds * 0.6f), 0.8f);
    Mix(out, Tone(seconds, Wave::Sine, Glide(90.0f, 28.0f, 0.5f), Pluck(0.004f, 0.3f)), 0.0f, 1.3f);
    Saturate(out, 2.5f);
    return out;
}

// The variant picks both the noise seed and the name suffix, so variant 1 uses seed 101 and yields
// "footstep_1", the name it is registered under. Pitch scales the cutoff and the thump's start but
// not its 60 Hz end: 1.25 gives 1125 Hz and 137.5 Hz.
Sound Footstep(int variant, float pitch) {
    Rng rng(static_cast<std::uint64_t>(100 + variant));
    Samples out = Noise(0.14f, rng, Pluck(0.002f, 0.025f));
    Filter(out, FilterMode::LowPass, Constant(900.0f * pitch), 1.1f);
    Mix(out, Tone(0.12f, Wave::Sine, Glide(110.0f * pitch, 60.0f, 0.05f), Pluck(0.002f, 0.03f)),
        0.0f, 0.8f);
    return Effect("footstep_" + std::to_string(variant), out, SoundKind::Ambience);
}

Sound BigStep() {
    Rng rng(111);
    Samples out = Tone(0.45f, Wave::Sine, Glide(75.0f, 32.0f, 0.25f), Pluck(0.003f, 0.12f));
    Samples dust = Noise(0.3f, rng, Pluck(0.004f, 0.06f));
    // The dust is filtered on its own before mixing, so the cutoff leaves the tone alone.
    Filter(dust, FilterMode::LowPass, Constant(600.0f));
    Mix(out, dust, 0.0f, 0.7f);
    Saturate(out, 2.0f);
    return Effect("big_step", out, SoundKind::Ambience);
}

Sound SniperAim() {
    // Starts empty; the two beeps, at 0 and 0.11 s, and the rising tone under them are all laid in
    // by Mix.
    Samples out;
    for (int i = 0; i < 2; ++i)
        Mix(out,
            Tone(0.07f, Wave::Sine, Constant(1760.0f), Adsr(0.003f, 0.02f, 0.7f, 0.02f, 0.05f)),
            0.11f * static_cast<float>(i));
    Mix(out, Tone(0.4f, Wave::Triangle, Glide(900.0f, 2400.0f, 0.4f), Line(0.0f, 0.35f, 0.4f)),
        0.0f);
    return Effect("sniper_aim", out, SoundKind::Threat);
}

Sound Throw() {
    // Both curves are half sines over the sound's length: the filter goes from 500 Hz to 3000 Hz
    // at 0.21 s and back, while the level rises from 0 to 1 and returns. The 0.42 in each must
    // change along with the duration. A whistle of 0 Hz does not oscillate, leaving the rush of
    // noise without a pitch.
    Samples out = Jet(
        121, 0.42f, [](float t) { return 500.0f + 2500.0f * std::sin(kPi * t / 0.42f); },
        Constant(0.0f), [](float t) { return std::sin(kPi * t / 0.42f); });
    return Effect("throw", out, SoundKind::Threat);
}

Sound Dance() {
    Samples out;
    // Read as MIDI note numbers, these are G5, B5, D6 and G6, a rising G major arpeggio.
    const float notes[] = {79.0f, 83.0f, 86.0f, 91.0f};
    for (int i = 0; i < 4; ++i) {
        const float hz = NoteHz(notes[i]);
        // Notes start 0.1 s apart but last 0.16 s, so neighbours overlap by 0.06 s. The pitch
        // wobbles by 2% nine times a second, and the lambda copies hz so that each note keeps its
        // own.
        Mix(out,
            Tone(
                0.16f, Wave::Pulse25,
                [hz](float t) { return hz * (1.0f + 0.02f * std::sin(2 * kPi * 9 * t)); },
                Adsr(0.005f, 0.05f, 0.6f, 0.05f, 0.1f)),
            0.1f * static_cast<float>(i));
    }
    Filter(out, FilterMode::LowPass, Constant(5000.0f));
    return Effect("dance", out, SoundKind::Ambience);
}

// A robot's tread step: a short servo whine over a metal clank.
Sound RobotStep() {
    Rng rng(141);
    Samples out = Tone(0.18f, Wave::Square, Glide(220.0f, 330.0f, 0.18f), Pluck(0.004f, 0.08f));
    // Filtering comes before the clank is mixed in, since a cutoff of 1800 Hz would dull a clank
    // centred on 2600 Hz.
    Filter(out, FilterMode::LowPass, Constant(1800.0f));
    Samples clank = Noise(0.12f, rng, Pluck(0.001f, 0.03f));
    Filter(clank, FilterMode::BandPass, Constant(2600.0f), 3.0f);
    Mix(out, clank, 0.0f, 0.8f);
    return Effect("robot_step", out, SoundKind::Ambience);
}

Sound PlaneDrop() {
    Rng rng(131);
    Samples out = Noise(0.06f, rng, Pluck(0.001f, 0.015f));
    Filter(out, FilterMode::BandPass, Constant(1200.0f), 2.0f);
    Mix(out, Tone(0.08f, Wave::Square, Glide(180.0f, 90.0f, 0.05f), Pluck(0.001f, 0.02f)), 0.0f,
        0.5f);
    // The falling whistle enters at 0.08 s, just as the release clunk's 0.08 s tone ends, and runs
    // until 0.88 s.
    Mix(out,
        Tone(0.8f, Wave::Sine, Glide(1900.0f, 450.0f, 0.8f), Adsr(0.05f, 0.1f, 0.6f, 0.2f, 0.6f)),
        0.08f, 0.45f);
    return Effect("plane_drop", out, SoundKind::Threat);
}

}  // namespace

// Appends to the list and keeps what it already holds. Each entry pairs a name with a function, so
// no sound is built here, only when that function is called. The name is repeated inside the
// Effect call, so rename both together.
void AddWeaponRecipes(std::vector<Recipe>& recipes) {
    recipes.push_back({"shot_rifle", [] {
                           return Effect("shot_rifle", Gunshot(201, 0.35f, 0.06f, 5200.0f, 140.0f),
                                         SoundKind::Threat);
                       }});
    recipes.push_back({"shot_assault", [] {
                           return Effect("shot_assault", Gunshot(202, 0.2f, 0.03f, 7000.0f, 180.0f),
                                         SoundKind::Threat);
                       }});
    recipes.push_back({"shot_sniper", [] {
                           Samples out = Gunshot(203, 0.5f, 0.05f, 9000.0f, 110.0f);
                           Echo(out, 0.13f, 0.35f, 0.45f);
                           // Set after the echo, so the result is 1.1 s long whatever length the
                           // echo leaves.
                           out.resize(Frames(1.1f));
                           return Effect("shot_sniper", out, SoundKind::Threat);
                       }});
    recipes.push_back({"sniper_aim", SniperAim});
    recipes.push_back({"throw", Throw});
    // Filter and whistle both climb here, while in the rocket launch both fall, which keeps the
    // two launches apart by ear.
    recipes.push_back({"missile_launch", [] {
                           Samples out = Jet(211, 0.85f, Glide(500.0f, 6000.0f, 0.6f),
                                             Glide(300.0f, 950.0f, 0.8f),
                                             Adsr(0.02f, 0.2f, 0.7f, 0.3f, 0.5f));
                           return Effect("missile_launch", out, SoundKind::Threat);
                       }});
    recipes.push_back({"rocket_launch", [] {
                           Samples out = Jet(212, 0.7f, Glide(4000.0f, 900.0f, 0.7f),
                                             Glide(1500.0f, 600.0f, 0.7f),
                                             Adsr(0.01f, 0.1f, 0.8f, 0.25f, 0.45f));
                           // A short, quieter gunshot at the very start gives the rocket a kick
                           // before the rush.
                           Mix(out, Gunshot(213, 0.15f, 0.03f, 3000.0f, 120.0f), 0.0f, 0.6f);
                           return Effect("rocket_launch", out, SoundKind::Threat);
                       }});
    recipes.push_back(
        {"bomb_bang", [] { return Effect("bomb_bang", Explosion(221, 1.4f), SoundKind::Hit); }});
    recipes.push_back({"plane_drop", PlaneDrop});
    recipes.push_back({"footstep_1", [] { return Footstep(1, 1.0f); }});
    recipes.push_back({"footstep_2", [] { return Footstep(2, 1.25f); }});
    recipes.push_back({"big_step", BigStep});
    recipes.push_back({"dance", Dance});
    recipes.push_back({"robot_step", RobotStep});
}

}  // namespace skyrun::synth
