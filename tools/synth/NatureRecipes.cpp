// Thunder, the trees (bite, eating, snoring, suction) and the wind gust.
#include <cmath>

#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

// A crack followed by a rolling rumble that swells and fades `rolls` times.
Samples Thunder(std::uint64_t seed, float seconds, int rolls) {
    // The fixed seed makes the noise the same on each run, so a recipe keeps its sound until its
    // seed or numbers change.
    Rng rng(seed);
    Samples crack = Noise(0.25f, rng, Pluck(0.001f, 0.05f));
    Filter(crack, FilterMode::HighPass, Constant(1200.0f));
    Saturate(crack, 2.0f);
    Samples rumble = Noise(seconds, rng, [seconds, rolls](float t) {
        // The factor stays between 0.1 and 1.0, and the sine covers `rolls` half-cycles over the
        // length. With rolls = 2 it peaks at a quarter of the length and is lowest at three
        // quarters.
        const float roll = 0.55f + 0.45f * std::sin(kPi * static_cast<float>(rolls) * t / seconds);
        // The decay scales with the length, so short and long thunder fade alike: at t = seconds
        // it has fallen to exp(-1 / 0.45), about 0.11.
        return roll * std::exp(-t / (seconds * 0.45f));
    });
    Filter(rumble, FilterMode::LowPass, Glide(900.0f, 90.0f, seconds * 0.7f), 1.2f);
    Filter(rumble, FilterMode::LowPass, Constant(400.0f));
    // The two filters change the rumble's level, so it is normalised before the crack joins. The
    // crack's 0.8 and the drive of the last saturation then mean the same for any seed or length.
    Normalize(rumble, 1.0f);
    Mix(rumble, crack, 0.0f, 0.8f);
    Saturate(rumble, 1.8f);
    return rumble;
}

// Returns a raw 0.12 s bite of filtered noise over a falling sine. It is not mastered here, so
// callers can layer several bites and pass the sum to Effect once.
Samples Chomp(std::uint64_t seed) {
    Rng rng(seed);
    Samples out = Noise(0.12f, rng, Pluck(0.001f, 0.025f));
    Filter(out, FilterMode::LowPass, Constant(1400.0f), 1.4f);
    Mix(out, Tone(0.12f, Wave::Sine, Glide(220.0f, 80.0f, 0.06f), Pluck(0.001f, 0.03f)), 0.0f,
        1.0f);
    return out;
}

Sound TreeBite() {
    Samples out = Chomp(301);
    // A second seed keeps this bite from being a copy of the first. It starts at 0.14 s, 20 ms
    // after the first one ends.
    Mix(out, Chomp(302), 0.14f, 0.9f);
    Saturate(out, 1.5f);
    return Effect("tree_bite", out, SoundKind::Hit);
}

Sound TreeEat() {
    Samples out;
    // The bites start at 0, 0.13, 0.26 and 0.39 s with gains 1.0, 0.85, 0.7 and 0.55. Each start
    // is 10 ms past the end of the bite before, so they stay distinct.
    for (int i = 0; i < 4; ++i)
        Mix(out, Chomp(310 + static_cast<std::uint64_t>(i)), 0.13f * static_cast<float>(i),
            1.0f - 0.15f * static_cast<float>(i));
    Samples gulp = Tone(0.35f, Wave::Triangle, Glide(420.0f, 110.0f, 0.3f), Pluck(0.01f, 0.1f));
    Filter(gulp, FilterMode::LowPass, Constant(900.0f), 2.5f);
    // The last bite ends at 0.39 + 0.12 = 0.51 s, so the gulp follows after a gap of 70 ms and
    // ends at 0.93 s.
    Mix(out, gulp, 0.58f, 1.2f);
    return Effect("tree_eat", out, SoundKind::Hit);
}

Sound TreeSleep() {
    // One snore: a buzzing inhale, then a whistling exhale.
    Rng rng(321);
    // The half-sine envelope starts and ends at zero, which avoids clicks. Its 0.8 has to equal
    // the tone's length, as a longer tone would run into the sine's negative half.
    Samples inhale = Tone(
        0.8f, Wave::Saw, [](float t) { return 70.0f + 10.0f * t; },
        [](float t) { return std::sin(kPi * t / 0.8f); });
    Filter(inhale, FilterMode::LowPass, Constant(500.0f), 2.0f);
    Samples breath = Noise(0.8f, rng, [](float t) { return 0.5f * std::sin(kPi * t / 0.8f); });
    Filter(breath, FilterMode::BandPass, Constant(700.0f), 1.5f);
    Mix(inhale, breath, 0.0f);
    Samples whistle = Tone(0.7f, Wave::Sine, Glide(1300.0f, 800.0f, 0.7f),
                           [](float t) { return 0.4f * std::sin(kPi * t / 0.7f); });
    // The inhale ends at 0.8 s, so 50 ms of silence separate it from the whistle.
    Mix(inhale, whistle, 0.85f);
    return Effect("tree_sleep", inhale, SoundKind::Ambience);
}

Sound Vacuum() {
    Rng rng(331);
    // The envelope's 1.5 and 0.5 add up to the 2 s length. The motor below uses the same times, so
    // air and motor rise and stop together.
    Samples out = Noise(2.0f, rng, Adsr(0.3f, 0.3f, 0.8f, 0.5f, 1.5f));
    Filter(out, FilterMode::BandPass, Glide(300.0f, 3200.0f, 1.6f), 1.6f);
    Samples motor =
        Tone(2.0f, Wave::Saw, Glide(80.0f, 140.0f, 1.2f), Adsr(0.3f, 0.3f, 0.7f, 0.5f, 1.5f));
    Filter(motor, FilterMode::LowPass, Constant(600.0f));
    Mix(out, motor, 0.0f, 0.5f);
    return Effect("vacuum", out, SoundKind::Threat);
}

Sound Wind() {
    Rng rng(341);
    // pow with a fractional exponent gives NaN for a negative base, so the sine must not drop
    // below zero. It stays in its positive half only while the length and the divisor are both
    // 2.5.
    Samples out =
        Noise(2.5f, rng, [](float t) { return std::pow(std::sin(kPi * t / 2.5f), 1.5f); });
    // The band's centre swings between 200 and 1100 Hz, 1.75 times in 2.5 s, and so does not end
    // where it began.
    Filter(
        out, FilterMode::BandPass,
        [](float t) { return 650.0f + 450.0f * std::sin(2 * kPi * 0.7f * t); }, 2.2f);
    Samples howl = Tone(
        2.5f, Wave::Sine, [](float t) { return 520.0f + 120.0f * std::sin(2 * kPi * 0.5f * t); },
        [](float t) { return 0.15f * std::sin(kPi * t / 2.5f); });
    Mix(out, howl, 0.0f);
    return Effect("wind", out, SoundKind::Ambience);
}

// The field enemies' smaller moments: a tree waking, the head bumping a cloud, a shot on the
// plane, a mystery box hitting the ground.
Sound TreeWake() {
    Rng rng(351);
    Samples rustle = Noise(0.45f, rng, Pluck(0.02f, 0.18f));
    Filter(rustle, FilterMode::BandPass, Constant(2400.0f), 1.2f);
    Samples growl = Tone(0.5f, Wave::Saw, Glide(90.0f, 140.0f, 0.4f), Pluck(0.05f, 0.2f));
    Filter(growl, FilterMode::LowPass, Constant(700.0f), 2.0f);
    // The growl enters 80 ms after the rustle and lasts until 0.58 s, past the rustle's own 0.45
    // s.
    Mix(rustle, growl, 0.08f, 0.9f);
    return Effect("tree_wake", rustle, SoundKind::Threat);
}

Sound CloudBump() {
    Rng rng(361);
    Samples puff = Noise(0.3f, rng, Pluck(0.005f, 0.09f));
    Filter(puff, FilterMode::LowPass, Constant(900.0f));
    Mix(puff, Tone(0.3f, Wave::Sine, Glide(180.0f, 320.0f, 0.2f), Pluck(0.005f, 0.1f)), 0.0f, 0.8f);
    return Effect("cloud_bump", puff, SoundKind::Hit);
}

Sound PlaneHit() {
    Samples clank = Tone(0.25f, Wave::Square, Glide(1500.0f, 900.0f, 0.2f), Pluck(0.001f, 0.05f));
    Filter(clank, FilterMode::BandPass, Constant(1800.0f), 3.0f);
    // The steady sine has the longer decay, 0.08 against 0.05, so it rings on after the gliding
    // clank.
    Mix(clank, Tone(0.25f, Wave::Sine, Constant(2450.0f), Pluck(0.001f, 0.08f)), 0.0f, 0.4f);
    return Effect("plane_hit", clank, SoundKind::Hit);
}

Sound BoxLand() {
    Rng rng(371);
    Samples thud = Tone(0.2f, Wave::Sine, Glide(160.0f, 70.0f, 0.12f), Pluck(0.001f, 0.06f));
    Samples knock = Noise(0.08f, rng, Pluck(0.001f, 0.02f));
    Filter(knock, FilterMode::LowPass, Constant(1800.0f));
    Mix(thud, knock, 0.0f, 0.6f);
    return Effect("box_land", thud, SoundKind::Hit);
}

}  // namespace

// Each name given here must equal the one its function passes to Effect, because WriteSound
// refuses a recipe whose sound has another name. The order of the calls is the order of listing
// and writing.
void AddNatureRecipes(std::vector<Recipe>& recipes) {
    // Recipe::make takes no arguments, so a lambda fixes the seed, length and rolls of each
    // thunder.
    recipes.push_back(
        {"thunder_1", [] { return Effect("thunder_1", Thunder(401, 1.6f, 2), SoundKind::Hit); }});
    recipes.push_back(
        {"thunder_2", [] { return Effect("thunder_2", Thunder(402, 1.9f, 3), SoundKind::Hit); }});
    recipes.push_back({"thunder_long", [] {
                           return Effect("thunder_long", Thunder(403, 3.8f, 5), SoundKind::Hit);
                       }});
    recipes.push_back({"tree_bite", TreeBite});
    recipes.push_back({"tree_eat", TreeEat});
    recipes.push_back({"tree_sleep", TreeSleep});
    recipes.push_back({"vacuum", Vacuum});
    recipes.push_back({"wind", Wind});
    recipes.push_back({"tree_wake", TreeWake});
    recipes.push_back({"cloud_bump", CloudBump});
    recipes.push_back({"plane_hit", PlaneHit});
    recipes.push_back({"box_land", BoxLand});
}

}  // namespace skyrun::synth
