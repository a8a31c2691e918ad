/*
 * Keeps a list of plain pointers to the enabled animators and steps them in the order they were
 * added. It does not own them: each animator holds a pointer back, and whichever side goes first
 * clears the link. The newest system is the current one, which animators join when enabled.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace skyrun {

namespace {
AnimationSystem* g_current = nullptr;
}

AnimationSystem::AnimationSystem() {
    g_current = this;
    // Room for a busy scene's animators, so spawning in play does not grow the list.
    animators_.reserve(512);
}

AnimationSystem::~AnimationSystem() {
    for (Animator* animator : animators_)
        if (animator) animator->system_ = nullptr;
    // A newer system may have taken over, and it must stay current.
    if (g_current == this) g_current = nullptr;
}

AnimationSystem* AnimationSystem::Current() {
    return g_current;
}

void AnimationSystem::Advance(float scaledSeconds, float realSeconds) {
    advancing_ = true;
    // Events may add animators (they wait for the next frame) or remove them (slots go empty).
    const std::size_t count = animators_.size();
    // Goes by index because an animator added during the loop can move the vector's storage, which
    // would break an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (!animator) continue;
        const bool unscaled = animator->updateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? realSeconds : scaledSeconds);
    }
    advancing_ = false;
    if (anyRemoved_) std::erase(animators_, nullptr);
    anyRemoved_ = false;
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(),
                                          [](const Animator* a) { return a != nullptr; }));
}

void AnimationSystem::Add(Animator& animator) {
    animator.system_ = this;
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    animator.system_ = nullptr;
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing during Advance would shift later animators down a slot, and the loop would skip one.
    // Emptied slots are swept afterwards.
    if (advancing_) {
        *it = nullptr;
        anyRemoved_ = true;
    } else {
        animators_.erase(it);
    }
}

}  // namespace skyrun
