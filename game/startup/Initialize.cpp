#include "game/startup/Initialize.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/StoreProducts.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"
#include "game/settings/SettingsManager.h"
#include "game/startup/FirstSessionContents.h"
#include "game/startup/UpdateManager.h"

namespace skyrun {

void Initialize::Start() {
    Log::Info("Initializing...");
    Time::SetTargetFrameRate(60);
    PluginManager{targetAppStore, &StoreProducts::InitializeStoreProducts};
    SetOptions();
    // The menus' mixers live for the whole process: every screen hears the stored volumes.
    SettingsManager::ApplyStoredVolumes();
    if (savedDataNotice && !Saved().KeepsChanges()) savedDataNotice->SetActive(true);
    StartRoutine(StartGame(1.0f));
}

void Initialize::SetOptions() {
    DataStorage saved = Saved();
    Session().firstSession = !saved.HasFirstLaunchMark();
    Session().unlimitedCurrency = isUnlimited;
    Session().godMode = isGodMode;
    Session().developerBuild = debugBuild;
    // One commit: a kill part-way must not leave a profile that is marked as set up but lacks
    // its coins or its character.
    PreferenceTransaction group = saved.WritesTogether();
    if (!isFreshGame && !Session().firstSession)
        return FirstSessionContents::kNormal.CompleteMissing();
    // A forced fresh game on a device with saved data starts from an empty store.
    if (!Session().firstSession) saved.DeleteAll();
    Session().firstSession = true;
    saved.MarkFirstLaunch();
    FirstSessionContents::kNormal.Write();
}

Routine Initialize::StartGame(float delay) {
    co_await Seconds{delay};
    if (Animator* overlay = loadingImage.Get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetTrigger("show");
    }
    co_await Seconds{delay + 0.1f};
    gameObject().world().RequestSceneLoad("Main Menu");
}

void Initialize::GoToGame() {
    StartRoutine(StartGame(1.0f));
}

Routine Initialize::CheckLatestVersion() {
    co_await Seconds{1.0f};
    UpdateManager* updateManager = gameObject().GetComponent<UpdateManager>();
    if (updateManager && updateManager->CheckVersion()) co_return;
    StartRoutine(StartGame(has3rdPartyLogo ? 3.0f : 1.0f));
}

}  // namespace skyrun
