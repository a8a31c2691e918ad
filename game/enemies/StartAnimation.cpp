/*
 * Routes two named animation events to the head's animator and to whatever can play the snore.
 */
#include "game/enemies/StartAnimation.h"

#include "engine/anim/Animator.h"

namespace skyrun {

void StartAnimation::Awake() {
    RegisterEvent("StartSleepAnim", [this](const AnimationEventArg&) { StartSleepAnim(); });
    RegisterEvent("PlaySleepSound", [this](const AnimationEventArg&) { PlaySleepSound(); });
}

void StartAnimation::StartSleepAnim() {
    if (Animator* head = tree1HeadAnimator.Get()) head->SetTrigger("Sleep");
}

void StartAnimation::PlaySleepSound() {
    if (Component* tree = TreeAI.Get()) {
        // Called by name on a plain Component, so the tree must offer an operation with exactly
        // this name.
        tree->CallEvent("PlaySleepSound");
        return;
    }
    // Calling an empty std::function would throw, hence the test.
    if (treeCatalog) treeCatalog();
}

}  // namespace skyrun
