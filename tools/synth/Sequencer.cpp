/*
 * Turns text melodies and drum patterns into timed notes and renders a song's tracks into one
 * interleaved stereo buffer. Melody and Hits only place notes in beats; RenderLoop converts beats
 * to frames, has the track's instrument make each note, and adds it to a mono buffer as long as
 * the loop. Echo and panning then work on that buffer, track by track. All writing past the end
 * goes round to the start, so the buffer length is fixed before any note is rendered.
 */
#include "tools/synth/Sequencer.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace skyrun::synth {
namespace {

// Gives the MIDI number of a note such as "A4": (4 + 1) * 12 + 9 = 69. The letter must be a
// capital from A to G, and stoi throws if no octave number follows.
float ParsePitch(std::string_view name) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note '" + std::string(name) + "'");
    int semitone = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    // The semitone may leave 0 to 11 here, which the sum below absorbs: "Cb4" gives 59, the same
    // as "B3".
    if (at < name.size() && name[at] == '#') ++semitone, ++at;
    if (at < name.size() && name[at] == 'b') --semitone, ++at;
    const int octave = std::stoi(std::string(name.substr(at)));
    return static_cast<float>((octave + 1) * 12 + semitone);
}

// With a loop of 10 samples, a sound of 4 starting at 8 lands on 8, 9, 0 and 1. A sound longer
// than the loop goes round several times and adds to itself. The loop must not be empty, as its
// size is the divisor.
void AddWrapped(Samples& loop, const Samples& sound, std::size_t start, float gain) {
    for (std::size_t i = 0; i < sound.size(); ++i)
        loop[(start + i) % loop.size()] += sound[i] * gain;
}

// A feedback echo on a circular buffer, run until it settles into its periodic state.
void WrappedEcho(Samples& loop, std::size_t delay, float feedback, float wet) {
    const Samples dry = loop;
    Samples tail(loop.size(), 0.0f);
    // Early samples read the tail's end, which is only known from the pass before, so the echo is
    // repeated until it agrees with itself. What is still wrong shrinks at least by `feedback`
    // each pass: 0.35 to the eighth power is about 0.0002. The feedback must stay below 1.
    for (int pass = 0; pass < 8; ++pass)
        for (std::size_t n = 0; n < loop.size(); ++n) {
            // Adding the size first keeps the unsigned subtraction from wrapping below zero: size
            // 10, delay 3 and n = 1 read sample 8.
            const std::size_t from = (n + loop.size() - delay % loop.size()) % loop.size();
            tail[n] = (dry[from] + tail[from]) * feedback;
        }
    for (std::size_t n = 0; n < loop.size(); ++n) loop[n] = dry[n] + tail[n] * wet;
}

}  // namespace

std::vector<Note> Melody(std::string_view text, float startBeat, float velocity) {
    std::vector<Note> notes;
    float beat = startBeat;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '|'))
            ++at;
        if (at >= text.size()) break;
        const std::size_t end = std::min(text.find_first_of(" |", at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end;
        const std::size_t colon = token.find(':');
        // Without a colon, npos + 1 is 0 and the whole token goes to stof, so "C4" throws.
        const float beats = std::stof(std::string(token.substr(colon + 1)));
        std::string_view pitches = token.substr(0, colon);
        // All notes of a chord get the same beat, since `beat` moves on only after this loop. A
        // rest skips the loop but still takes its time.
        while (pitches != "-" && !pitches.empty()) {
            const std::size_t plus = std::min(pitches.find('+'), pitches.size());
            notes.push_back(Note{beat, beats, ParsePitch(pitches.substr(0, plus)), velocity});
            pitches = plus < pitches.size() ? pitches.substr(plus + 1) : std::string_view{};
        }
        beat += beats;
    }
    return notes;
}

std::vector<Note> Hits(std::string_view pattern, int times, float step) {
    std::vector<Note> notes;
    for (int t = 0; t < times; ++t)
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != 'x' && pattern[i] != 'o') continue;
            // "x..o" played twice at step 0.25 hits at beats 0, 0.75, 1 and 1.75.
            const float beat = step * static_cast<float>(t * pattern.size() + i);
            notes.push_back(Note{beat, step, 60.0f, pattern[i] == 'x' ? 1.0f : 0.55f});
        }
    return notes;
}

Samples RenderLoop(const Song& song) {
    const float beatSeconds = 60.0f / song.bpm;
    const std::size_t frames = Frames(beatSeconds * 4.0f * static_cast<float>(song.bars));
    Samples left(frames, 0.0f);
    Samples right(frames, 0.0f);
    for (const Track& track : song.tracks) {
        Samples mono(frames, 0.0f);
        for (const Note& note : track.notes) {
            const Samples sound =
                track.instrument(NoteHz(note.midi), note.beats * beatSeconds, note.velocity);
            AddWrapped(mono, sound, Frames(note.beat * beatSeconds), track.gain);
        }
        if (track.echoWet > 0.0f)
            WrappedEcho(mono, Frames(beatSeconds * 0.75f), 0.35f, track.echoWet);
        // Maps pan -1..1 to an angle of 0 to a quarter turn. The squares of cosine and sine add up
        // to 1, so power stays even across the field; the centre gets about 0.707 on each side.
        const float angle = (track.pan + 1.0f) * 0.25f * kPi;
        for (std::size_t i = 0; i < frames; ++i) {
            left[i] += mono[i] * std::cos(angle);
            right[i] += mono[i] * std::sin(angle);
        }
    }
    Samples stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        stereo[2 * i] = left[i];
        stereo[2 * i + 1] = right[i];
    }
    return stereo;
}

}  // namespace skyrun::synth
