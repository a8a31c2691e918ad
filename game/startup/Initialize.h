#pragma once
// The start-up object of the first scene: fixes the frame rate, builds the service registry,
// publishes the debug flags, writes the first-launch saved data and, after the splash, loads
// the main menu.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/common/TargetAppstore.h"

namespace skyrun {

class Animator;
class GameObject;

class Initialize : public Component {
public:
    // Scene-configured.
    TargetAppstore targetAppStore = TargetAppstore::Appstore;
    // Wipes the saved data at every start and writes the first-launch data again.
    bool isFreshGame = false;
    bool isGodMode = false;
    bool isUnlimited = false;
    bool debugBuild = false;
    // The loading overlay fired before the main menu loads.
    Ref<Animator> loadingImage;
    // Shown through the splash when the saved data cannot be kept (the file could not be
    // opened), so the player knows that this session's progress will not be saved.
    Ref<GameObject> savedDataNotice;
    // Lengthens the splash after a version check from 1 s to 3 s.
    bool has3rdPartyLogo = false;

    void Start() override;
    // Publishes the flags and, on a first launch or a forced fresh game, writes the
    // first-launch contents of the saved data in one commit; a later launch completes any
    // first-launch key an interrupted one left out.
    void SetOptions();
    // After `delay` s shows the loading overlay; `delay` + 0.1 s later loads "Main Menu".
    Routine StartGame(float delay);
    // The update notice's continue control.
    void GoToGame();
    // After 1 s asks the version check; unless it showed the notice, starts the game.
    Routine CheckLatestVersion();
};

}  // namespace skyrun
