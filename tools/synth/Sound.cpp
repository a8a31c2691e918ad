#include "tools/synth/Sound.h"

#include <algorithm>
#include <cmath>

namespace skyrun::synth {

std::vector<std::int16_t> ToPcm(const Samples& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

Sound Effect(std::string name, Samples samples, float peak) {
    // No offset from the centre line: it would waste headroom and thump when the sound starts.
    Filter(samples, FilterMode::HighPass, Constant(25.0f));
    Normalize(samples, peak);
    FadeEdges(samples);
    return Sound{std::move(name), 1, std::move(samples)};
}

std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> recipes;
    AddPlayerAndStarRecipes(recipes);
    AddWeaponRecipes(recipes);
    AddNatureRecipes(recipes);
    AddMenuRecipes(recipes);
    AddTutorialRecipes(recipes);
    AddGreetingRecipes(recipes);
    AddMusicRecipes(recipes);
    return recipes;
}

}  // namespace skyrun::synth
