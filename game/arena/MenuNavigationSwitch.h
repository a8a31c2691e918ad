#pragma once
// Keyboard menu navigation (arrows move the focus, Space / Enter press) shares its keys with
// the jetpack, so it is off while the head flies and on while the run waits for a choice on
// a panel (paused, or the head dead). Leaving the scene turns it back on for the menus.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameManager;

class MenuNavigationSwitch : public Component {
public:
    Ref<GameManager> gameManager;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // True while the run is waiting on a panel rather than flying.
    bool WantsNavigation() const;
};

}  // namespace skyrun
