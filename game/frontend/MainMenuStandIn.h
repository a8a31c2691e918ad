#pragma once
// The main menu until the real one is built: its Go control starts the tutorial while no run
// has been played yet, else the arena; two more open the spinner and the daily reward.
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/frontend/MainMenuMusicState.h"

namespace skyrun {

class Animator;

class MainMenuStandIn : public Component {
public:
    // The loading overlay fired before the next scene loads.
    Ref<Animator> loadingImage;

    // "Tutorial" while no round has been played, else "Level".
    static std::string NextSceneName();
    // The Go control: shows the loading overlay and loads the next scene 0.5 s later.
    void Go();
    // Shows the loading overlay and loads `sceneName` 0.5 s later.
    void Open(const std::string& sceneName);

private:
    void SetMusic(MainMenuMusicState state);
    void Load(const std::string& sceneName);
    Routine LoadAfterOverlay(std::string sceneName);
};

}  // namespace skyrun
