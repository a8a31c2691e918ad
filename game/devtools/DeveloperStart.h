#pragma once
// The developer start panel: toggles for god mode, unlimited currency and a fresh game, and
// a start control that loads the main menu.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class Toggle;

class DeveloperStart : public Component {
public:
    // Scene-configured; a missing toggle counts as off.
    Ref<Toggle> godModeToggle;
    Ref<Toggle> unlimitedToggle;
    Ref<Toggle> freshGameToggle;
    Ref<Animator> loadingImage;

    // Raises the flags of the toggles that are on and, on a first launch or with the
    // fresh-game toggle on, writes the developer first-launch contents.
    void SetOptions();
    // Shows the loading overlay and loads "Main Menu" 0.5 s later.
    void StartGame();
    // Placeholders of the panel's ad test buttons; there is nothing to test without a service.
    void TestRewardedAds() {}
    void TestSplashAds() {}

private:
    static void MarkFirstSession();
    Routine LoadMainMenu();
};

}  // namespace skyrun
