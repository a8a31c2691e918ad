/*
 * Leaves the catalogue for a named scene, once: the first call plays the sound, mutes the music,
 * shows the cover and starts a routine that asks for the load half a second later. Later calls
 * just play the sound.
 */
#include "game/catalogue/CatalogueTabsAndButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/sound/MusicManager.h"

namespace skyrun {

void CatalogueTabsAndButtons::Update() {
    if (Input::GetKeyDown(Key::Escape)) GoToScene("Main Menu");
}

void CatalogueTabsAndButtons::GoToScene(const std::string& sceneName) {
    if (myAudioSource && !buttonSound.empty()) myAudioSource->PlayOneShot(SoundBank::Get(buttonSound));
    // Once a load is on its way, later taps and Escape leave it be.
    if (leaving_) return;
    leaving_ = true;
    MusicManager::Ensure(gameObject().world()).SetMusicState(MainMenuMusicState::MuteMaster);
    if (loadingImage) {
        loadingImage->gameObject().SetActive(true);
        loadingImage->SetTrigger("show");
    }
    StartRoutine(LoadAfter(sceneName));
}

// The name is copied in because the routine runs on after GoToScene has returned, when the
// caller's string may be gone.
Routine CatalogueTabsAndButtons::LoadAfter(std::string sceneName) {
    co_await Seconds{kLeaveDelay};
    gameObject().world().RequestSceneLoad(sceneName);
}

}  // namespace skyrun
