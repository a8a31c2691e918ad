#pragma once
// Turns note lists into a seamless stereo music loop: every note, echo and tail that runs past
// the loop's end wraps round to its start, so the last sample leads straight into the first.
#include <string_view>
#include <vector>

#include "tools/synth/Dsp.h"

namespace skyrun::synth {

struct Note {
    float beat = 0.0f;   // start, in beats from the loop's start
    float beats = 1.0f;  // held length
    float midi = 60.0f;
    float velocity = 1.0f;
};

// Makes one note: frequency, held seconds, velocity -> samples (tails may run past the hold).
using Instrument = std::function<Samples(float hertz, float seconds, float velocity)>;

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1.0f;
    float pan = 0.0f;      // -1 left .. 1 right
    float echoWet = 0.0f;  // feedback echo of one dotted eighth
};

struct Song {
    float bpm = 120.0f;
    int bars = 8;  // of four beats
    std::vector<Track> tracks;
};

// Notes from text: "C4:1 -:0.5 E4+G4:0.5" (name and octave, or '-' for a rest, or '+'-joined
// chords, then ':' and the length in beats), placed from `startBeat` on.
std::vector<Note> Melody(std::string_view text, float startBeat = 0.0f, float velocity = 1.0f);
// Drum hits from a step pattern: 'x' loud, 'o' soft, anything else silent; `step` beats apart,
// the pattern repeated `times` times.
std::vector<Note> Hits(std::string_view pattern, int times, float step = 0.25f);

// Interleaved stereo samples of exactly `bars` bars (leveled later, with the other sounds).
Samples RenderLoop(const Song& song);

}  // namespace skyrun::synth
