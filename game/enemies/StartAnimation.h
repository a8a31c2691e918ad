#pragma once
// Receives a tree head's animation events: "StartSleepAnim" puts the head to sleep and
// "PlaySleepSound" snores through the tree it belongs to, or through the catalogue's model.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;

class StartAnimation : public Component {
public:
    // The cannibal tree this head belongs to (its "PlaySleepSound" operation snores), or none
    // (a catalogue model).
    Ref<Component> TreeAI;
    // The catalogue model's own sound, used when there is no tree; empty plays nothing.
    std::function<void()> treeCatalog;
    Ref<Animator> tree1HeadAnimator;

    void Awake() override;
    void StartSleepAnim();
    void PlaySleepSound();
};

}  // namespace skyrun
