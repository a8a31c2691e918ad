/*
 * Finishes raw samples into named sounds, holds the loudness targets of each kind, and gathers the
 * recipe groups into one list. Recipes end in Effect or Loop, which build the Sound and pass it
 * through Master, so callers get it already mastered. ToPcm is the last step, used when a sound is
 * written out.
 */
#include "tools/synth/Sound.h"

#include "tools/synth/Mastering.h"

#include <algorithm>
#include <cmath>

namespace skyrun::synth {

std::vector<std::int16_t> ToPcm(const Samples& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    // Clamping comes before the conversion because 1.2 * 32767 would not fit 16 bits. Scaling by
    // 32767 keeps both sides equal, so -1 becomes -32767.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

Sound Effect(std::string name, Samples samples, SoundKind kind) {
    Sound sound{std::move(name), 1, std::move(samples), kind};
    Master(sound, false);
    return sound;
}

// Unlike Effect, this takes the channel count, so stereo samples must come through here. The flag
// `true` tells Master that the end joins the start.
Sound Loop(std::string name, int channels, Samples samples, SoundKind kind) {
    Sound sound{std::move(name), channels, std::move(samples), kind};
    Master(sound, true);
    return sound;
}

// The ceiling is the sum of both numbers: a Hit may peak at -15.5 + 10 = -5.5 dB. With kFree the
// sum lies above full scale, so that limit never takes effect.
SoundLevel LevelOf(SoundKind kind) {
    // Only the true-peak ceiling holds the menus' sounds.
    constexpr float kFree = 40.0f;
    switch (kind) {
        case SoundKind::Ui:
            return {-19.0f, kFree};
        case SoundKind::Pickup:
            return {-16.5f, 10.0f};
        case SoundKind::Threat:
            return {-17.5f, 10.0f};
        case SoundKind::Hit:
            return {-15.5f, 10.0f};
        case SoundKind::Ambience:
            return {-22.5f, 10.0f};
        case SoundKind::MenuMusic:
            return {-15.5f, kFree};
        case SoundKind::GameMusic:
            return {-15.8f, 9.0f};
    }
    return {-19.0f, kFree};
}

const char* KindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Ui:
            return "ui";
        case SoundKind::Pickup:
            return "pickup";
        case SoundKind::Threat:
            return "threat";
        case SoundKind::Hit:
            return "hit";
        case SoundKind::Ambience:
            return "ambience";
        case SoundKind::MenuMusic:
            return "menu-music";
        case SoundKind::GameMusic:
            return "game-music";
    }
    return "hit";
}

// No sound is made here; each one is rendered when its `make` is called.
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
