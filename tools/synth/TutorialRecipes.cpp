// The tutorial's cues: a soft chime when a step asks for a touch, a rising pop when it is
// done, and a short cheer when the balloon is collected.
#include "tools/synth/Sound.h"

namespace skyrun::synth {
namespace {

Sound StepChime() {
    // Two bell tones a fifth apart: "look here".
    Samples out;
    Mix(out, Tone(0.5f, Wave::Sine, Constant(NoteHz(76.0f)), Pluck(0.004f, 0.25f)), 0.0f, 0.6f);
    Mix(out, Tone(0.6f, Wave::Sine, Constant(NoteHz(83.0f)), Pluck(0.004f, 0.3f)), 0.09f, 0.5f);
    Mix(out, Tone(0.4f, Wave::Triangle, Constant(NoteHz(95.0f)), Pluck(0.002f, 0.12f)), 0.09f,
        0.15f);
    Echo(out, 0.11f, 0.2f, 0.25f);
    return Effect("tutorial_step", out, SoundKind::Ui);
}

Sound StepDone() {
    // A quick upward glide with a bright tick at its top.
    Samples out = Tone(0.16f, Wave::Triangle, Glide(520.0f, 1250.0f, 0.12f), Pluck(0.003f, 0.08f));
    Mix(out, Tone(0.12f, Wave::Sine, Constant(NoteHz(91.0f)), Pluck(0.002f, 0.05f)), 0.1f, 0.5f);
    return Effect("tutorial_done", out, SoundKind::Ui);
}

Sound Cheer() {
    // An arpeggio up a major chord, the last note held.
    Samples out;
    const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f};
    for (int i = 0; i < 4; ++i) {
        const float length = i == 3 ? 0.6f : 0.12f;
        Mix(out,
            Tone(length + 0.1f, Wave::Triangle, Constant(NoteHz(notes[i])),
                 Adsr(0.005f, 0.05f, 0.7f, 0.1f, length)),
            0.09f * static_cast<float>(i), 0.55f);
    }
    Echo(out, 0.14f, 0.25f, 0.3f);
    return Effect("tutorial_cheer", out, SoundKind::Ui);
}

}  // namespace

void AddTutorialRecipes(std::vector<Recipe>& recipes) {
    recipes.push_back({"tutorial_step", StepChime});
    recipes.push_back({"tutorial_done", StepDone});
    recipes.push_back({"tutorial_cheer", Cheer});
}

}  // namespace skyrun::synth
