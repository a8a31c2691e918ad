// The nine characters' greetings: short cartoon voices (a buzzing source through vowel formants)
// with an instrument touch that fits each character.
#include <cmath>
#include <utility>

#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

// Each greeting is built as one mono buffer: usually a voice from Voice, then other layers added
// with Mix, then effects, and last a call to Effect that names the result. Voice and several
// recipes take their changing pitch from Path, a curve through points in time. AddGreetingRecipes
// only lists the functions under their names, so adding an entry renders nothing. The recipes
// share no state, and Yokozu seeds its own noise source, so their order does not matter.
struct Vowel {
    float f1, f2, f3;
};
// Hertz, because Voice passes them to Filter as cutoffs. The second value separates the vowels
// most: a glide from kI to kU drops it from 2300 to 700.
constexpr Vowel kA{800, 1200, 2500};
constexpr Vowel kE{500, 1800, 2500};
constexpr Vowel kI{300, 2300, 3000};
constexpr Vowel kO{500, 900, 2400};
constexpr Vowel kU{350, 700, 2400};

using Points = std::vector<std::pair<float, float>>;

// Straight lines through (time, value) points, flat outside them.
Curve Path(Points points) {
    // Points must be non-empty and in rising time order. From (0, 660) to (0.5, 880), t = 0.25
    // gives 660 + 220 * 0.5 = 770. A single point makes a constant curve, which Robot relies on
    // for its one-vowel words.
    return [points = std::move(points)](float t) {
        if (t <= points.front().first) return points.front().second;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto [t1, v1] = points[i];
            const auto [t0, v0] = points[i - 1];
            if (t <= t1) return v0 + (v1 - v0) * (t - t0) / std::max(1e-6f, t1 - t0);
        }
        return points.back().second;
    };
}

// A voice saying the vowels at their times (seconds), at the pitch curve.
Samples Voice(float seconds, const Curve& pitch, const std::vector<std::pair<float, Vowel>>& vowels,
              const Curve& level, Wave source = Wave::Saw) {
    // The level is shaped before the filters, so they can ring on a little through a dip in it.
    const Samples buzz = Tone(seconds, source, pitch, level);
    Samples out(buzz.size(), 0.0f);
    const float gains[] = {1.0f, 0.6f, 0.3f};
    for (int f = 0; f < 3; ++f) {
        Points points;
        for (const auto& [at, vowel] : vowels)
            points.push_back({at, f == 0 ? vowel.f1 : f == 1 ? vowel.f2 : vowel.f3});
        // Every band filters a fresh copy of the buzz. Run one after another on the same buffer,
        // the three narrow bands would cancel nearly everything.
        Samples band = buzz;
        Filter(band, FilterMode::BandPass, Path(points), 6.0f);
        Mix(out, band, 0.0f, gains[f]);
    }
    return out;
}

Sound Alien() {
    Samples out = Voice(
        0.7f, [](float t) { return 520.0f + 180.0f * std::sin(2 * kPi * 9 * t); },
        {{0.0f, kI}, {0.3f, kU}, {0.6f, kI}}, Adsr(0.02f, 0.1f, 0.8f, 0.1f, 0.6f), Wave::Square);
    // Multiplying by a 70 Hz sine replaces each partial with two, 70 Hz below and above it: 520 Hz
    // becomes 450 and 590, which sounds unnatural.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= std::sin(2 * kPi * 70.0f * Seconds(static_cast<int>(i)));
    return Effect("greeting_alien", out, SoundKind::Ui);
}

Sound Angel() {
    Samples out =
        Voice(0.9f, Path({{0.0f, 660.0f}, {0.5f, 880.0f}, {0.9f, 880.0f}}),
              {{0.0f, kA}, {0.9f, kA}}, Adsr(0.08f, 0.2f, 0.7f, 0.3f, 0.6f), Wave::Triangle);
    // The start time comes from the pitch, so wider steps wait longer: the notes enter at 0, 0.08,
    // 0.14 and 0.24 s.
    for (float note : {84.0f, 88.0f, 91.0f, 96.0f})
        Mix(out, Tone(0.5f, Wave::Sine, Constant(NoteHz(note)), Pluck(0.002f, 0.15f)),
            0.08f * (note - 84.0f) / 4.0f, 0.3f);
    Echo(out, 0.12f, 0.35f, 0.5f);
    // Fixes the length at 1.3 s whatever Echo leaves, cutting the excess or padding with silence.
    out.resize(Frames(1.3f));
    return Effect("greeting_angel", out, SoundKind::Ui);
}

Sound Cezar() {
    // "A-ve!": proud and low.
    Samples out =
        Voice(0.75f, Path({{0.0f, 120.0f}, {0.3f, 135.0f}, {0.4f, 150.0f}, {0.75f, 110.0f}}),
              {{0.0f, kA}, {0.3f, kA}, {0.4f, kE}, {0.75f, kE}}, [](float t) {
                  // The dip to 0.3 makes the "v" between the vowels. The second factor starts to
                  // fall at 0.625 s and reaches zero at 0.75 s, the voice's length; change both
                  // together or the end clicks or goes silent early.
                  return (t < 0.3f || t > 0.36f ? 1.0f : 0.3f) * std::min(1.0f, (0.75f - t) * 8.0f);
              });
    return Effect("greeting_cezar", out, SoundKind::Ui);
}

Sound Cowboy() {
    // "Yee-haw!"
    Samples out =
        Voice(0.85f, Path({{0.0f, 220.0f}, {0.3f, 420.0f}, {0.42f, 300.0f}, {0.85f, 180.0f}}),
              {{0.0f, kI}, {0.3f, kI}, {0.42f, kA}, {0.85f, kO}}, [](float t) {
                  // The dip is the "h", and the vowel moves from kI to kA around it, between 0.3
                  // and 0.42 s.
                  return (t > 0.32f && t < 0.4f ? 0.2f : 1.0f) * std::min(1.0f, (0.85f - t) * 6.0f);
              });
    return Effect("greeting_cowboy", out, SoundKind::Ui);
}

Sound Mozart() {
    // A harpsichord flourish.
    Samples out;
    const float notes[] = {67.0f, 71.0f, 74.0f, 79.0f, 74.0f, 79.0f};
    for (int i = 0; i < 6; ++i) {
        Samples pluck = Tone(0.5f, Wave::Saw, Constant(NoteHz(notes[i])), Pluck(0.001f, 0.12f));
        Filter(pluck, FilterMode::LowPass, Glide(6000.0f, 1200.0f, 0.2f));
        // Notes start 0.09 s apart but last 0.5 s, so they ring into each other; Mix grows the
        // empty buffer as they arrive.
        Mix(out, pluck, 0.09f * static_cast<float>(i), 0.6f);
    }
    return Effect("greeting_mozart", out, SoundKind::Ui);
}

Sound Robot() {
    Samples out;
    const float steps[] = {0.0f, 0.0f, 5.0f, -2.0f};
    for (int i = 0; i < 4; ++i) {
        // Words of 0.14 s in slots of 0.16 s leave 20 ms of silence between them. The vowels
        // alternate, starting with kE.
        Samples word = Voice(0.14f, Constant(NoteHz(55.0f + steps[i])), {{0.0f, i % 2 ? kO : kE}},
                             Adsr(0.005f, 0.02f, 0.9f, 0.02f, 0.12f), Wave::Square);
        Mix(out, word, 0.16f * static_cast<float>(i));
    }
    Crush(out, 4, 12);
    return Effect("greeting_robot", out, SoundKind::Ui);
}

Sound Vampire() {
    // "Bleh-heh-heh" over an organ chord.
    Samples out = Voice(
        1.0f, [](float t) { return 150.0f * (1.0f + 0.06f * std::sin(2 * kPi * 6 * t)); },
        {{0.0f, kE}, {1.0f, kE}},
        [](float t) {
            // Five pulses a second between 1 and 0.1 make the laugh, and the last 0.2 s fade to
            // zero.
            return (0.55f + 0.45f * std::cos(2 * kPi * 5.0f * t)) *
                   std::min(1.0f, (1.0f - t) * 5.0f);
        });
    for (float note : {50.0f, 53.0f, 57.0f, 62.0f})
        Mix(out,
            Tone(1.0f, Wave::Square, Constant(NoteHz(note)), Adsr(0.1f, 0.2f, 0.5f, 0.3f, 0.7f)),
            0.0f, 0.06f);
    return Effect("greeting_vampire", out, SoundKind::Ui);
}

Sound Viking() {
    // "Hoo-rah!" with a horn call.
    Samples out =
        Voice(0.9f, Path({{0.0f, 110.0f}, {0.35f, 100.0f}, {0.45f, 140.0f}, {0.9f, 120.0f}}),
              {{0.0f, kU}, {0.35f, kU}, {0.45f, kA}, {0.9f, kA}}, [](float t) {
                  return (t > 0.36f && t < 0.44f ? 0.3f : 1.0f) * std::min(1.0f, (0.9f - t) * 6.0f);
              });
    // Path stays flat after its last point, so the horn slides up for 0.1 s and then holds note
    // 50.
    Samples horn = Tone(0.9f, Wave::Saw, Path({{0.0f, NoteHz(45.0f)}, {0.1f, NoteHz(50.0f)}}),
                        Adsr(0.08f, 0.1f, 0.8f, 0.2f, 0.7f));
    Filter(horn, FilterMode::LowPass, Constant(1100.0f), 1.2f);
    Mix(out, horn, 0.0f, 0.35f);
    return Effect("greeting_viking", out, SoundKind::Ui);
}

Sound Yokozu() {
    // A sumo's "Hup!" on a big drum.
    Rng rng(601);
    Samples drum = Tone(0.6f, Wave::Sine, Glide(110.0f, 55.0f, 0.2f), Pluck(0.003f, 0.18f));
    Samples skin = Noise(0.1f, rng, Pluck(0.001f, 0.02f));
    Filter(skin, FilterMode::LowPass, Constant(1500.0f));
    Mix(drum, skin, 0.0f, 0.5f);
    Samples hup =
        Voice(0.3f, Glide(180.0f, 140.0f, 0.3f), {{0.0f, kU}, {0.3f, kO}}, Pluck(0.01f, 0.08f));
    // The shout runs from 0.12 to 0.42 s and ends just as the second drum hit lands, which also
    // lengthens the buffer to 0.92 s.
    Mix(drum, hup, 0.12f, 1.0f);
    Mix(drum, Tone(0.5f, Wave::Sine, Glide(100.0f, 50.0f, 0.2f), Pluck(0.003f, 0.15f)), 0.42f,
        0.8f);
    return Effect("greeting_yokozu", drum, SoundKind::Ui);
}

}  // namespace

// Each name repeats the one its function gives to Effect, so rename both together.
void AddGreetingRecipes(std::vector<Recipe>& recipes) {
    recipes.push_back({"greeting_alien", Alien});
    recipes.push_back({"greeting_angel", Angel});
    recipes.push_back({"greeting_cezar", Cezar});
    recipes.push_back({"greeting_cowboy", Cowboy});
    recipes.push_back({"greeting_mozart", Mozart});
    recipes.push_back({"greeting_robot", Robot});
    recipes.push_back({"greeting_vampire", Vampire});
    recipes.push_back({"greeting_viking", Viking});
    recipes.push_back({"greeting_yokozu", Yokozu});
}

}  // namespace skyrun::synth
