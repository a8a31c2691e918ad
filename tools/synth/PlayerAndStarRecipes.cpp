// The head's hits and death, stars, erasers, coins and the mystery box.
#include <cmath>

#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

Sound Hit() {
    Rng rng(11);
    Samples out = Tone(0.25f, Wave::Sine, Glide(420.0f, 90.0f, 0.12f), Pluck(0.002f, 0.06f));
    Samples smack = Noise(0.08f, rng, Pluck(0.001f, 0.018f));
    Filter(smack, FilterMode::LowPass, Constant(3200.0f));
    Mix(out, smack, 0.0f, 0.9f);
    // Saturating after the mix drives tone and smack together, so they are shaped as one blow.
    Saturate(out, 2.0f);
    return Effect("hit", out, SoundKind::Hit);
}

Sound Die() {
    Samples wah = Tone(
        0.95f, Wave::Square,
        [](float t) {
            // The pitch falls two octaves in 0.9 s: 480 Hz at the start, 240 Hz at 0.45 s, 120 Hz
            // at 0.9 s. The last factor adds a vibrato of 4 percent either way, seven times a
            // second.
            return 480.0f * std::pow(0.25f, t / 0.9f) * (1.0f + 0.04f * std::sin(2 * kPi * 7 * t));
        },
        Adsr(0.01f, 0.1f, 0.8f, 0.25f, 0.7f));
    Filter(wah, FilterMode::LowPass, Glide(3200.0f, 350.0f, 0.9f), 2.0f);
    Samples thud = Tone(0.35f, Wave::Sine, Glide(140.0f, 45.0f, 0.2f), Pluck(0.003f, 0.09f));
    // The thud starts while the wah is fading and ends at 1.05 s, 0.1 s after it.
    Mix(wah, thud, 0.7f, 1.2f);
    return Effect("die", wah, SoundKind::Hit);
}

// A sparkling arpeggio climbing from `root`; each star variant has its own root and steps.
Sound StarReveal(int variant, float root, std::vector<float> steps) {
    Samples out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // `root` and `steps` are in semitones on the MIDI scale: root 79 with step 12 gives note
        // 91.
        const float hz = NoteHz(root + steps[i]);
        Samples ping = Tone(0.3f, Wave::Triangle, Constant(hz), Pluck(0.002f, 0.08f));
        Mix(ping, Tone(0.3f, Wave::Sine, Constant(hz * 2.0f), Pluck(0.001f, 0.04f)), 0.0f, 0.4f);
        // Pings start 55 ms apart and each is 0.1 quieter: the fifth starts at 0.22 s with gain
        // 0.6. The gain reaches zero at the eleventh step and would turn negative after it, so
        // step lists must stay short.
        Mix(out, ping, 0.055f * static_cast<float>(i), 1.0f - 0.1f * static_cast<float>(i));
    }
    Echo(out, 0.09f, 0.35f, 0.5f);
    // Gives every variant the same length, whatever its number of steps. It comes after the echo,
    // whose tail it may cut, and before mastering, which then gets the final length.
    out.resize(Frames(0.75f));
    return Effect("star_reveal_" + std::to_string(variant), out, SoundKind::Pickup);
}

Sound StarEating() {
    // A wobbling whirr while the star is being drained; looped by the star's source.
    Rng rng(23);
    // The pitch wobbles between 305 and 355 Hz and the level between 0.2 and 1.0.
    Samples whirr = Tone(
        1.15f, Wave::Saw, [](float t) { return 330.0f + 25.0f * std::sin(2 * kPi * 6 * t); },
        [](float t) { return 0.6f + 0.4f * std::sin(2 * kPi * 12 * t); });
    Filter(whirr, FilterMode::LowPass, Constant(1800.0f), 1.5f);
    Samples fizz = Noise(1.15f, rng, Constant(0.25f));
    Filter(fizz, FilterMode::BandPass, Constant(5000.0f), 2.0f);
    Mix(whirr, fizz, 0.0f);
    // The source is longer than the 1.0 s and 0.1 s asked for here. Both wobbles, at 6 and 12 Hz,
    // complete whole cycles in one second, so they are in the same phase on both sides of the
    // join; another loop length or rate must keep that.
    Samples loop = MakeLoop(whirr, 1.0f, 0.1f);
    return Loop("star_eating", 1, loop, SoundKind::Ambience);
}

Sound StarBurst() {
    Rng rng(31);
    Samples out = Noise(0.2f, rng, Pluck(0.001f, 0.04f));
    Filter(out, FilterMode::HighPass, Constant(1500.0f));
    Mix(out, Tone(0.25f, Wave::Sine, Glide(700.0f, 2600.0f, 0.1f), Pluck(0.002f, 0.07f)), 0.0f,
        0.8f);
    for (int i = 0; i < 9; ++i) {
        // Range stays below 5, so floor gives 0 to 4 and the note is 84, 87, 90, 93 or 96.
        const float hz = NoteHz(84.0f + std::floor(rng.Range(0.0f, 5.0f)) * 3.0f);
        // The nine sparkles start at 0.05 to 0.45 s, so they go on after the burst itself has
        // ended.
        Mix(out, Tone(0.15f, Wave::Sine, Constant(hz), Pluck(0.001f, 0.03f)),
            0.05f + 0.05f * static_cast<float>(i), 0.35f);
    }
    Mix(out, Tone(0.3f, Wave::Sine, Glide(160.0f, 60.0f, 0.15f), Pluck(0.002f, 0.08f)), 0.0f, 0.8f);
    return Effect("star_burst", out, SoundKind::Pickup);
}

Sound EraserSpawn() {
    Samples out = Tone(
        0.32f, Wave::Sine,
        [](float t) { return 320.0f + 260.0f * std::exp(-t / 0.08f) * std::cos(2 * kPi * 14 * t); },
        Pluck(0.002f, 0.09f));
    Saturate(out, 1.5f);
    return Effect("eraser_spawn", out, SoundKind::Pickup);
}

Sound EraserScratch() {
    // Three strokes of rubber on card.
    Rng rng(41);
    Samples out = Noise(0.48f, rng, [](float t) {
        // The position within the current stroke, from 0 up to 1. The length of 0.48 s holds
        // exactly three strokes of 0.16 s, and the sine silences the noise between them.
        const float stroke = std::fmod(t, 0.16f) / 0.16f;
        return std::sin(kPi * stroke) * (1.0f - 0.3f * t);
    });
    // 6.25 Hz is 1 / 0.16, so the filter makes one full sweep per stroke. Change it together with
    // the stroke length.
    Filter(
        out, FilterMode::BandPass,
        [](float t) { return 2200.0f + 900.0f * std::sin(2 * kPi * 6.25f * t); }, 1.2f);
    return Effect("eraser_scratch", out, SoundKind::Ui);
}

Sound Coin() {
    Samples out = Tone(0.07f, Wave::Square, Constant(NoteHz(83.0f)), Constant(0.5f));
    // The second note is five semitones higher and starts at 0.07 s, just as the first ends. Its
    // gain of 0.5 matches the first note's constant envelope.
    Mix(out, Tone(0.35f, Wave::Square, Constant(NoteHz(88.0f)), Pluck(0.001f, 0.1f)), 0.07f, 0.5f);
    Filter(out, FilterMode::LowPass, Constant(7000.0f));
    return Effect("coin", out, SoundKind::Pickup);
}

Sound BoxCollect() {
    Rng rng(53);
    Samples out;
    const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
    for (int i = 0; i < 5; ++i)
        Mix(out, Tone(0.4f, Wave::Triangle, Constant(NoteHz(notes[i])), Pluck(0.002f, 0.12f)),
            0.045f * static_cast<float>(i));
    Samples shimmer = Noise(0.6f, rng, Pluck(0.05f, 0.15f));
    Filter(shimmer, FilterMode::HighPass, Constant(6000.0f));
    Mix(out, shimmer, 0.0f, 0.4f);
    Echo(out, 0.11f, 0.3f, 0.4f);
    // Fixes the length at 0.9 s: the notes end by 0.58 s and the shimmer at 0.6 s, which leaves
    // 0.3 s for the echo.
    out.resize(Frames(0.9f));
    return Effect("box_collect", out, SoundKind::Pickup);
}

}  // namespace

// The names must match those passed to Effect or Loop, including the number StarReveal appends
// from its variant argument, or WriteSound reports the recipe as failed.
void AddPlayerAndStarRecipes(std::vector<Recipe>& recipes) {
    recipes.push_back({"hit", Hit});
    recipes.push_back({"die", Die});
    recipes.push_back({"star_reveal_1", [] { return StarReveal(1, 79.0f, {0, 4, 7, 12}); }});
    recipes.push_back({"star_reveal_2", [] { return StarReveal(2, 81.0f, {0, 3, 7, 10, 12}); }});
    recipes.push_back({"star_reveal_3", [] { return StarReveal(3, 76.0f, {0, 7, 12, 16}); }});
    // Unlike the others, this one starts at its top note: 96, 91, 88, then 96 again.
    recipes.push_back({"star_reveal_4", [] { return StarReveal(4, 84.0f, {12, 7, 4, 12}); }});
    recipes.push_back({"star_eating", StarEating});
    recipes.push_back({"star_burst", StarBurst});
    recipes.push_back({"eraser_spawn", EraserSpawn});
    recipes.push_back({"eraser_scratch", EraserScratch});
    recipes.push_back({"coin", Coin});
    recipes.push_back({"box_collect", BoxCollect});
}

}  // namespace skyrun::synth
