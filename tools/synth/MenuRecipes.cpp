// Menu clicks and the spinner machine: lever, ticks, snap, reward, empty and its running loop.
#include <cmath>

#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

// A filtered noise burst over a sine body at `hertz`. The length of six decays lets the body fall
// well below one percent before the buffer ends: decay 0.004 gives 24 ms. The noise dies twice as
// fast and sits half as high again, so it colours just the onset.
Samples Knock(std::uint64_t seed, float hertz, float decay) {
    Rng rng(seed);
    Samples out = Noise(decay * 6.0f, rng, Pluck(0.0005f, decay * 0.5f));
    Filter(out, FilterMode::BandPass, Constant(hertz * 1.5f), 1.5f);
    Mix(out, Tone(decay * 6.0f, Wave::Sine, Constant(hertz), Pluck(0.0005f, decay)), 0.0f, 0.8f);
    return out;
}

Sound ButtonClick() {
    Samples out = Tone(0.06f, Wave::Sine, Glide(1900.0f, 1100.0f, 0.03f), Pluck(0.001f, 0.015f));
    Mix(out, Knock(501, 2600.0f, 0.004f), 0.0f, 0.5f);
    return Effect("button_click", out, SoundKind::Ui);
}

Sound HandleDown() {
    // A ratchet that speeds up as the lever goes down, over a low creak.
    Samples out;
    float at = 0.0f;
    for (int i = 0; i < 7; ++i) {
        Mix(out,
            Knock(510 + static_cast<std::uint64_t>(i), 1800.0f - 80.0f * static_cast<float>(i),
                  0.006f),
            at, 0.8f);
        at += 0.07f - 0.006f * static_cast<float>(i);
    }
    Samples creak = Tone(0.45f, Wave::Saw, Glide(140.0f, 95.0f, 0.45f),
                         [](float t) { return 0.25f * std::sin(kPi * t / 0.45f); });
    Filter(creak, FilterMode::BandPass, Constant(800.0f), 3.0f);
    Mix(out, creak, 0.0f);
    return Effect("spinner_handle_down", out, SoundKind::Ui);
}

Sound HandleUp() {
    Samples out = Tone(
        0.4f, Wave::Triangle,
        [](float t) {
            return 260.0f + 220.0f * std::min(1.0f, t / 0.08f) + 30.0f * std::sin(2 * kPi * 22 * t);
        },
        Pluck(0.003f, 0.1f));
    Mix(out, Knock(520, 900.0f, 0.01f), 0.0f, 0.6f);
    return Effect("spinner_handle_up", out, SoundKind::Ui);
}

Sound Tick() {
    // A second, lower knock gives the tick a body: alone the bright one is a mere pin-prick.
    Samples out = Knock(530, 2400.0f, 0.005f);
    Mix(out, Knock(531, 1300.0f, 0.02f), 0.0f, 0.8f);
    return Effect("spinner_tick", out, SoundKind::Ui);
}

Sound Snap() {
    Samples out = Knock(540, 1500.0f, 0.01f);
    Mix(out, Knock(541, 700.0f, 0.02f), 0.045f, 1.0f);
    return Effect("spinner_snap", out, SoundKind::Ui);
}

Sound Reward() {
    // A bright fanfare ending on a held major chord.
    Samples out;
    const float run[] = {72.0f, 76.0f, 79.0f};
    for (int i = 0; i < 3; ++i)
        Mix(out,
            Tone(0.14f, Wave::Square, Constant(NoteHz(run[i])),
                 Adsr(0.005f, 0.04f, 0.7f, 0.04f, 0.1f)),
            0.12f * static_cast<float>(i), 0.5f);
    for (float note : {84.0f, 88.0f, 91.0f, 72.0f})
        Mix(out,
            Tone(0.9f, Wave::Square, Constant(NoteHz(note)), Adsr(0.01f, 0.15f, 0.6f, 0.35f, 0.5f)),
            0.36f, 0.3f);
    Filter(out, FilterMode::LowPass, Constant(4500.0f));
    Echo(out, 0.15f, 0.25f, 0.35f);
    out.resize(Frames(1.5f));
    return Effect("spinner_reward", out, SoundKind::Ui);
}

Sound Empty() {
    // The sad trombone: two falling steps and a wobbling low note.
    Samples out;
    const float notes[] = {67.0f, 66.0f, 65.0f};
    const float lengths[] = {0.22f, 0.22f, 0.6f};
    float at = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float hz = NoteHz(notes[i] - 12.0f);
        const float wobble = i == 2 ? 0.03f : 0.0f;
        Samples note = Tone(
            lengths[i] + 0.1f, Wave::Saw,
            [hz, wobble](float t) { return hz * (1.0f + wobble * std::sin(2 * kPi * 6 * t)); },
            Adsr(0.03f, 0.05f, 0.8f, 0.1f, lengths[i]));
        Filter(
            note, FilterMode::LowPass,
            [](float t) { return 600.0f + 1400.0f * std::min(1.0f, t / 0.08f); }, 1.5f);
        Mix(out, note, at);
        at += lengths[i];
    }
    return Effect("spinner_empty", out, SoundKind::Ui);
}

Sound Machine() {
    // The running machine, looped and pitched up while the strip races: a motor and a rattle.
    Rng rng(550);
    Samples motor = Tone(1.1f, Wave::Saw, Constant(92.0f), Constant(0.6f));
    Filter(motor, FilterMode::LowPass, Constant(700.0f), 1.8f);
    for (int i = 0; i < 14; ++i)
        Mix(motor,
            Knock(560 + static_cast<std::uint64_t>(i), 1700.0f + rng.Range(-150.0f, 150.0f),
                  0.004f),
            static_cast<float>(i) / 12.0f, 0.5f);
    Samples loop = MakeLoop(motor, 1.0f, 0.04f);
    // The spin is the screen's event, so the machine sounds as loud as a prize, not a backdrop.
    return Loop("spinner_machine", 1, loop, SoundKind::Pickup);
}

}  // namespace

// Each name is repeated in the sound its function returns, so rename both together.
void AddMenuRecipes(std::vector<Recipe>& recipes) {
    recipes.push_back({"button_click", ButtonClick});
    recipes.push_back({"spinner_handle_down", HandleDown});
    recipes.push_back({"spinner_handle_up", HandleUp});
    recipes.push_back({"spinner_tick", Tick});
    recipes.push_back({"spinner_snap", Snap});
    recipes.push_back({"spinner_reward", Reward});
    recipes.push_back({"spinner_empty", Empty});
    recipes.push_back({"spinner_machine", Machine});
}

}  // namespace skyrun::synth
