#pragma once
// The catalogue's way out: its tabs load a scene by name behind the loading cover, and the
// back key (Escape) returns to the main menu.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AudioSource;

class CatalogueTabsAndButtons : public Component {
public:
    static constexpr float kLeaveDelay = 0.5f;

    Ref<Animator> loadingImage;
    Ref<AudioSource> myAudioSource;
    std::string buttonSound;

    void Update() override;
    void GoToScene(const std::string& sceneName);

private:
    Routine LoadAfter(std::string sceneName);

    bool leaving_ = false;
};

}  // namespace skyrun
