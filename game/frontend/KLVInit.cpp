#include "game/frontend/KLVInit.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "game/economy/DataStorage.h"
#include "game/economy/PrefsNames.h"
#include "game/frontend/FirstSessionContents.h"
#include "game/frontend/Initialize.h"

namespace skyrun {

namespace {
bool IsOn(const Ref<Toggle>& toggle) {
    return toggle && toggle->isOn();
}
}  // namespace

void KLVInit::SetOptions() {
    // Toggles that are off leave the flags as they were.
    if (IsOn(godModeToggle)) IS_GOD_MODE = true;
    if (IsOn(unlimitedToggle)) Initialize::IS_UNLIMITED = true;
    // The first-launch key and the contents it vouches for reach the disk together.
    PreferenceTransaction group(Platform::Prefs());
    MarkFirstSession();
    if (!IsOn(freshGameToggle) && !IS_FIRST_SESSION)
        return FirstSessionContents::kDeveloper.CompleteMissing();
    if (!IS_FIRST_SESSION) DataStorage::DeleteAll();
    // Re-reading the key here would call a genuine first launch "not first" (step one just
    // wrote it), so the flag is raised outright for every launch that writes the contents.
    IS_FIRST_SESSION = true;
    Platform::Prefs().SetInt(PrefsNames::IS_FIRST_SESSION, 1);
    FirstSessionContents::kDeveloper.Write();
}

void KLVInit::MarkFirstSession() {
    IPreferenceStore& prefs = Platform::Prefs();
    IS_FIRST_SESSION = prefs.GetInt(PrefsNames::IS_FIRST_SESSION, 0) == 0;
    prefs.SetInt(PrefsNames::IS_FIRST_SESSION, 1);
}

void KLVInit::StartGame() {
    if (Animator* overlay = loadinImage.Get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetTrigger("show");
    }
    StartRoutine(LoadMainMenu());
}

Routine KLVInit::LoadMainMenu() {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad("Main Menu");
}

}  // namespace skyrun
