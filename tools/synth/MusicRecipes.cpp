// The three music loops: the relaxed menu tune, the driving game tune and the faster, tenser
// tune of the inverted mode.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/synth/Sequencer.h"
#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

// Builds three looping tunes from small synthesised instruments. The instruments share one
// signature (hertz, seconds, velocity) so that any of them can sit in a Song track, and the drums
// leave the first two unnamed because their pitch and length are fixed. Arpeggio and BassLine turn
// chords and roots into notes timed in beats, four to a bar, while Melody and Hits read theirs
// from text. Each tune fills a Song, has RenderLoop turn it into samples and wraps them with Loop.
// The parts must cover the same number of bars, which is what Repeat is for.
Samples Kick(float, float, float velocity) {
    Samples out = Tone(0.3f, Wave::Sine, Glide(160.0f, 45.0f, 0.07f), Pluck(0.001f, 0.1f));
    Saturate(out, 1.8f);
    // Velocity comes after the clipping, so a soft hit is a quieter copy of a loud one, not a
    // cleaner one.
    Gain(out, velocity);
    return out;
}

Samples Snare(float, float, float velocity) {
    // Seeding anew on every call gives each hit the same noise, so a hit does not depend on how
    // many came before it.
    Rng rng(701);
    Samples out = Noise(0.22f, rng, Pluck(0.001f, 0.06f));
    Filter(out, FilterMode::BandPass, Constant(2200.0f), 0.8f);
    Mix(out, Tone(0.12f, Wave::Triangle, Glide(220.0f, 170.0f, 0.05f), Pluck(0.001f, 0.04f)), 0.0f,
        0.8f);
    Gain(out, velocity);
    return out;
}

Samples Hat(float, float, float velocity) {
    Rng rng(702);
    // Softer hits ring longer: velocity 1 decays in 0.012 s, velocity 0.5 in 0.022 s. Velocity
    // must stay below 1.6, where the decay would reach zero.
    Samples out = Noise(0.06f, rng, Pluck(0.0005f, 0.012f + 0.02f * (1.0f - velocity)));
    Filter(out, FilterMode::HighPass, Constant(7500.0f));
    Gain(out, velocity);
    return out;
}

Samples Bass(float hz, float seconds, float velocity) {
    // The extra 0.08 s leaves room for the 0.06 s release after the held part; without it the note
    // would be cut off at its end.
    Samples out =
        Tone(seconds + 0.08f, Wave::Saw, Constant(hz), Adsr(0.004f, 0.08f, 0.7f, 0.06f, seconds));
    // The cutoff starts at 1850 Hz, is near 840 Hz after 0.07 s and settles at 250 Hz, so each
    // note opens with a bite and turns round.
    Filter(
        out, FilterMode::LowPass, [](float t) { return 250.0f + 1600.0f * std::exp(-t / 0.07f); },
        1.3f);
    Gain(out, velocity);
    return out;
}

// Ignores the note's length and rings for 0.45 s. Fast arpeggios therefore overlap: at 124 BPM a
// sixteenth lasts about 0.12 s, so roughly four notes sound at once.
Samples PluckSynth(float hz, float, float velocity) {
    Samples out = Tone(0.45f, Wave::Pulse25, Constant(hz), Pluck(0.002f, 0.12f));
    Filter(out, FilterMode::LowPass, Glide(5000.0f, 900.0f, 0.25f));
    Gain(out, velocity);
    return out;
}

Samples Lead(float hz, float seconds, float velocity) {
    auto pitch = [hz](float t) {
        // Vibrato grows to 1.2 % of the pitch over the first 0.3 s. Half a beat at 124 BPM is held
        // for 0.24 s, so quick notes stay almost straight and only longer ones sing.
        return hz * (1.0f + 0.012f * std::min(1.0f, t / 0.3f) * std::sin(2 * kPi * 5.5f * t));
    };
    Samples out =
        Tone(seconds + 0.15f, Wave::Square, pitch, Adsr(0.01f, 0.1f, 0.75f, 0.12f, seconds));
    Filter(out, FilterMode::LowPass, Constant(3200.0f), 0.9f);
    Gain(out, velocity);
    return out;
}

Samples Pad(float hz, float seconds, float velocity) {
    Samples out;
    // Uneven detuning makes the three saws drift against each other at different rates: at 262 Hz
    // the outer two lie about 1.6 Hz below and 1.8 Hz above the middle one.
    for (float detune : {-0.006f, 0.0f, 0.007f})
        Mix(out,
            Tone(seconds + 0.4f, Wave::Saw, Constant(hz * (1.0f + detune)),
                 Adsr(0.25f, 0.3f, 0.7f, 0.4f, seconds)),
            0.0f);
    Filter(out, FilterMode::LowPass, Constant(1400.0f), 0.8f);
    // Divided by three because three copies were summed.
    Gain(out, velocity / 3.0f);
    return out;
}

// Chord tones (MIDI) repeated as an arpeggio of `perBeat` notes per beat over each bar.
std::vector<Note> Arpeggio(const std::vector<std::vector<int>>& chords, int perBeat,
                           float velocity) {
    std::vector<Note> notes;
    const float step = 1.0f / static_cast<float>(perBeat);
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const auto& tones = chords[bar];
        const int count = static_cast<int>(tones.size());
        // Leaves out the repeated top and bottom tones: four tones give a cycle of 6, played 0 1 2
        // 3 2 1. The max keeps a single tone from giving a cycle of zero and a division by zero
        // below.
        const int cycle = std::max(1, 2 * count - 2);  // up, then back down
        for (int i = 0; i < 4 * perBeat; ++i) {
            const int index = i % cycle;
            // Past the top the index is mirrored: with four tones, index 4 reads tone 6 - 4 = 2.
            // Every chord needs at least one tone, since an empty one would be read out of bounds.
            const int tone = tones[index < count ? index : cycle - index];
            // The pattern restarts with every bar, even in mid-cycle, so a chord change begins on
            // its first tone. Notes on the beat keep full velocity and the others get 0.7 of it.
            notes.push_back(Note{4.0f * static_cast<float>(bar) + step * static_cast<float>(i),
                                 step, static_cast<float>(tone),
                                 velocity * (i % perBeat == 0 ? 1.0f : 0.7f)});
        }
    }
    return notes;
}

// Root notes, `perBar` per bar, jumping an octave on the given steps.
std::vector<Note> BassLine(const std::vector<int>& roots, int perBar,
                           const std::string& octaveSteps) {
    std::vector<Note> notes;
    const float step = 4.0f / static_cast<float>(perBar);
    for (std::size_t bar = 0; bar < roots.size(); ++bar)
        for (int i = 0; i < perBar; ++i) {
            // The pattern wraps when shorter than a bar and must not be empty, as its size is the
            // divisor.
            const bool up = octaveSteps[static_cast<std::size_t>(i) % octaveSteps.size()] == 'x';
            // Notes last 0.8 of a step, leaving a gap that keeps repeated roots apart. The octave
            // jumps are softer, so the low root carries the line.
            notes.push_back(Note{4.0f * static_cast<float>(bar) + step * static_cast<float>(i),
                                 step * 0.8f, static_cast<float>(roots[bar] + (up ? 12 : 0)),
                                 up ? 0.8f : 1.0f});
        }
    return notes;
}

// Callers name T because it cannot be deduced from a braced list. Zero or negative `times` gives
// an empty result.
template <typename T>
std::vector<T> Repeat(const std::vector<T>& items, int times) {
    std::vector<T> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), items.begin(), items.end());
    return out;
}

Sound Menu() {
    // C - Am - F - G, twice: easy-going, with a plucked arpeggio and a simple tune.
    Song song{100.0f, 8, {}};
    // Four bars twice fill the song's eight. Four tones make a cycle of 6 against 8 notes a bar,
    // so each bar ends partway up its second climb.
    const std::vector<std::vector<int>> chords = Repeat<std::vector<int>>(
        {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}}, 2);
    song.tracks.push_back({Pad,
                           Melody("C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4 C4+E4+G4:4 "
                                  "A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4"),
                           0.5f, 0.0f, 0.0f});
    song.tracks.push_back({PluckSynth, Arpeggio(chords, 2, 0.6f), 0.5f, 0.35f, 0.3f});
    song.tracks.push_back(
        {Bass, BassLine(Repeat<int>({36, 33, 29, 31}, 2), 4, "..x."), 0.7f, 0.0f, 0.0f});
    // Each bar of the text must add up to four beats, as in 1 + 1 + 1.5 + 0.5; a wrong length
    // would shift all that follows against the chords.
    song.tracks.push_back(
        {Lead,
         Melody("E5:1 G5:1 A5:1.5 G5:0.5 | E5:2 C5:2 | F5:1 A5:1 C6:1.5 A5:0.5 | G5:3 -:1 |"
                " E5:1 G5:1 A5:1.5 C6:0.5 | B5:1 A5:1 E5:2 | F5:1 E5:1 D5:1 F5:1 | E5:1 D5:1 C5:2"),
         0.45f, -0.2f, 0.25f});
    song.tracks.push_back({Kick, Hits("x.......x.......", 8), 0.8f, 0.0f, 0.0f});
    song.tracks.push_back({Snare, Hits("....o.......o...", 8), 0.4f, 0.1f, 0.0f});
    song.tracks.push_back({Hat, Hits("..o...o...o...oo", 8), 0.35f, 0.3f, 0.0f});
    return Loop("music_menu", 2, RenderLoop(song), SoundKind::MenuMusic);
}

Sound Game() {
    // Am - F - C - G, four times: four-on-the-floor, driving bass, a hook and its answer.
    Song song{124.0f, 16, {}};
    const std::vector<int> roots = Repeat<int>({33, 29, 36, 31}, 4);
    // In the third bar the arpeggio starts on G, so the chord's root, C, comes first from the bass
    // (36).
    const std::vector<std::vector<int>> chords =
        Repeat<std::vector<int>>({{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}}, 4);
    song.tracks.push_back({Bass, BassLine(roots, 8, "..x...x."), 0.8f, 0.0f, 0.0f});
    song.tracks.push_back({PluckSynth, Arpeggio(chords, 4, 0.45f), 0.35f, 0.4f, 0.25f});
    const std::string hook =
        "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 D5:1 | C5:0.5 A4:0.5 F4:1 -:1 A4:0.5 C5:0.5 |"
        " E5:1 G5:1 E5:0.5 D5:0.5 C5:1 | D5:1.5 B4:0.5 G4:1 -:1 |";
    const std::string answer =
        "E5:0.5 A5:0.5 G5:1 E5:0.5 C5:0.5 E5:1 | F5:0.5 E5:0.5 C5:1 A4:1 -:1 |"
        " G5:1 E5:0.5 G5:0.5 C6:1 G5:1 | B5:1 A5:0.5 G5:0.5 D5:2 |";
    // Hook and answer are four bars each, so this order fills all 16.
    song.tracks.push_back({Lead, Melody(hook + hook + answer + hook), 0.4f, -0.2f, 0.2f});
    song.tracks.push_back({Kick, Hits("x...x...x...x...", 16), 0.9f, 0.0f, 0.0f});
    song.tracks.push_back({Snare, Hits("....x.......x..o", 16), 0.6f, 0.1f, 0.0f});
    song.tracks.push_back({Hat, Hits("o.x.o.x.o.x.o.xo", 16), 0.4f, 0.3f, 0.0f});
    return Loop("music_game", 2, RenderLoop(song), SoundKind::GameMusic);
}

Sound Invert() {
    // E Phrygian, 150 BPM: the flat second grinding against the root, sixteenth-note bass.
    Song song{150.0f, 16, {}};
    const std::vector<int> roots = Repeat<int>({28, 29, 28, 26, 28, 29, 31, 29}, 2);
    const std::vector<std::vector<int>> chords = Repeat<std::vector<int>>({{76, 79, 83},
                                                                           {77, 81, 84},
                                                                           {76, 79, 83},
                                                                           {74, 78, 81},
                                                                           {76, 79, 83},
                                                                           {77, 81, 84},
                                                                           {79, 83, 86},
                                                                           {77, 81, 84}},
                                                                          2);
    // A step is a quarter of a beat, 0.1 s at 150 BPM. The jumps fall on steps 3, 6, 11 and 14,
    // none of them on a beat.
    song.tracks.push_back({Bass, BassLine(roots, 16, "...x..x....x..x."), 0.75f, 0.0f, 0.0f});
    song.tracks.push_back({PluckSynth, Arpeggio(chords, 4, 0.5f), 0.35f, -0.4f, 0.3f});
    const std::string motif =
        "E5:0.5 F5:0.5 E5:0.5 B4:0.5 E5:0.5 F5:0.5 G5:1 | F5:0.5 E5:0.5 D5:1 E5:2 |";
    const std::string climb =
        "G5:0.5 A5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1 | E5:0.5 F5:0.5 G5:0.5 F5:0.5 E5:2 |";
    // Both phrases are two bars long, so eight of them make the 16 bars. Swap phrases freely, but
    // keep the count at eight.
    song.tracks.push_back({Lead,
                           Melody(motif + motif + climb + motif + motif + climb + climb + motif),
                           0.4f, 0.2f, 0.25f});
    // Only the first kick lands on a beat; those on steps 3 and 6 meet the bass's octave jumps.
    song.tracks.push_back({Kick, Hits("x..x..x...x..x..", 16), 0.9f, 0.0f, 0.0f});
    song.tracks.push_back({Snare, Hits("....x.......x.ox", 16), 0.6f, 0.1f, 0.0f});
    song.tracks.push_back({Hat, Hits("xoooxoooxoooxoxo", 16), 0.35f, 0.3f, 0.0f});
    return Loop("music_invert", 2, RenderLoop(song), SoundKind::GameMusic);
}

}  // namespace

// Appends to the list without rendering. Each name matches the one its function passes to Loop.
void AddMusicRecipes(std::vector<Recipe>& recipes) {
    recipes.push_back({"music_menu", Menu});
    recipes.push_back({"music_game", Game});
    recipes.push_back({"music_invert", Invert});
}

}  // namespace skyrun::synth
