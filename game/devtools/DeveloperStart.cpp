#include "game/devtools/DeveloperStart.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "game/startup/FirstSessionContents.h"

namespace skyrun {

namespace {
bool IsOn(const Ref<Toggle>& toggle) {
    return toggle && toggle->isOn();
}
}  // namespace

void DeveloperStart::SetOptions() {
    // Toggles that are off leave the flags as they were.
    if (IsOn(godModeToggle)) Session().godMode = true;
    if (IsOn(unlimitedToggle)) Session().unlimitedCurrency = true;
    // The first-launch key and the contents it vouches for reach the disk together.
    PreferenceTransaction group = Saved().WritesTogether();
    MarkFirstSession();
    if (!IsOn(freshGameToggle) && !Session().developerFirstSession)
        return FirstSessionContents::kDeveloper.CompleteMissing();
    if (!Session().developerFirstSession) Saved().DeleteAll();
    // Re-reading the key here would call a genuine first launch "not first" (step one just
    // wrote it), so the flag is raised outright for every launch that writes the contents.
    Session().developerFirstSession = true;
    Saved().MarkFirstLaunch();
    FirstSessionContents::kDeveloper.Write();
}

void DeveloperStart::MarkFirstSession() {
    Session().developerFirstSession = !Saved().FirstLaunchMarkIsSet();
    Saved().MarkFirstLaunch();
}

void DeveloperStart::StartGame() {
    if (Animator* overlay = loadingImage.Get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetTrigger("show");
    }
    StartRoutine(LoadMainMenu());
}

Routine DeveloperStart::LoadMainMenu() {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad("Main Menu");
}

}  // namespace skyrun
