/*
 * Gives a catalogue model's animation events their handlers, which play sounds and set animator
 * triggers. Awake registers them under the names the animation clips fire, so renaming one here
 * cuts it off from its clips.
 */
#include "game/catalogue/EnemyCatalogScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "game/catalogue/CatalogManager.h"

namespace skyrun {

void EnemyCatalogScript::Awake() {
    RegisterEvent("PlayDanceAnimation", [this](const AnimationEventArg&) { PlayDanceAnimation(); });
    RegisterEvent("PlayOtherSound", [this](const AnimationEventArg&) { PlayOtherSound(); });
    RegisterEvent("Remove", [this](const AnimationEventArg&) { Remove(); });
}

void EnemyCatalogScript::PlayDanceAnimation() {
    PlayOnce(danceSound);
    if (myAnimator) myAnimator->SetTrigger("Celebrate");
    // The dance winds down by itself a few seconds later.
    if (catalog) catalog->ReturnToIdle();
}

void EnemyCatalogScript::PlayOtherSound() {
    PlayOnce(otherSound);
}

void EnemyCatalogScript::Remove() {
    if (myAnimator) myAnimator->SetTrigger("Destroy");
}

// An empty clip name means silence and is never looked up in the bank.
void EnemyCatalogScript::PlayOnce(const std::string& clip) {
    if (!clip.empty() && myAudioSource) myAudioSource->PlayOneShot(SoundBank::Get(clip));
}

}  // namespace skyrun
