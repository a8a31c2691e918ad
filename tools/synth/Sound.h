#pragma once
// One generated sound: a name (its file stem) and its samples, mono or interleaved stereo.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Dsp.h"

namespace skyrun::synth {

struct Sound {
    std::string name;
    int channels = 1;
    Samples samples;  // interleaved when stereo; full scale is 1
};

// A named way to make a sound.
struct Recipe {
    std::string name;
    std::function<Sound()> make;
};

// 16-bit PCM of the sound, clipped to full scale.
std::vector<std::int16_t> ToPcm(const Samples& samples);
// A mono sound normalised to the effects' peak, with click-free edges.
Sound Effect(std::string name, Samples samples, float peak = 0.89f);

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
