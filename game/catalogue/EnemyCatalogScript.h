#pragma once
// A catalogue page's model: names the animator parameters its tap plays and plays its sounds
// from its animation events.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AudioSource;
class CatalogManager;

class EnemyCatalogScript : public Component {
public:
    Ref<Animator> myAnimator;
    Ref<AudioSource> myAudioSource;
    std::string danceSound;
    std::string otherSound;
    std::string interactionTriggerName;
    std::string defaultTriggerName;
    // The interaction is an animator bool rather than a trigger.
    bool isBooleanInteraction = false;
    // The page that shows this model; its dance ends after a while through it.
    Ref<CatalogManager> catalog;

    void Awake() override;

    // Animation events.
    void PlayDanceAnimation();
    void PlayOtherSound();
    void Remove();

private:
    void PlayOnce(const std::string& clip);
};

}  // namespace skyrun
