#pragma once
// One generated sound: a name (its file stem) and its samples, mono or interleaved stereo.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Dsp.h"

namespace skyrun::synth {

// What a sound is for. Sounds of one kind share one loudness, so none of them stands out of
// the mix or drowns in it; the steps and loops under the action sit lowest.
enum class SoundKind { Ui, Pickup, Threat, Hit, Ambience, MenuMusic, GameMusic };

struct Sound {
    std::string name;
    int channels = 1;
    Samples samples;  // interleaved when stereo; full scale is 1
    SoundKind kind = SoundKind::Hit;
};

// How loud sounds of a kind are made: their integrated loudness (LUFS) and how far at most
// their true peak may rise above it (dB). The arena's sounds keep their peaks close, so the
// music and the effects can add up and still leave headroom.
struct SoundLevel {
    float loudness;
    float peakAbove;
};
SoundLevel LevelOf(SoundKind kind);
// The kind's name in `skyrun_synth --kinds`.
const char* KindName(SoundKind kind);

// A named way to make a sound.
struct Recipe {
    std::string name;
    std::function<Sound()> make;
};

// 16-bit PCM of the sound, clipped to full scale.
std::vector<std::int16_t> ToPcm(const Samples& samples);
// A mono one-shot, mastered for its kind (see Mastering.h).
Sound Effect(std::string name, Samples samples, SoundKind kind);
// A seamless loop, mastered for its kind without breaking the join of its end to its start.
Sound Loop(std::string name, int channels, Samples samples, SoundKind kind);

// Every recipe, in catalogue order (names are unique).
std::vector<Recipe> AllRecipes();
// The groups AllRecipes is made from.
void AddPlayerAndStarRecipes(std::vector<Recipe>& recipes);
void AddWeaponRecipes(std::vector<Recipe>& recipes);
void AddNatureRecipes(std::vector<Recipe>& recipes);
void AddMenuRecipes(std::vector<Recipe>& recipes);
void AddTutorialRecipes(std::vector<Recipe>& recipes);
void AddGreetingRecipes(std::vector<Recipe>& recipes);
void AddMusicRecipes(std::vector<Recipe>& recipes);

}  // namespace skyrun::synth
