#include "engine/anim/AnimationSystem.h"

namespace skyrun {

namespace {
AnimationSystem* g_current = nullptr;
}

AnimationSystem::AnimationSystem() { g_current = this; }
AnimationSystem::~AnimationSystem() {
    if (g_current == this) g_current = nullptr;
}
AnimationSystem* AnimationSystem::Current() { return g_current; }
void AnimationSystem::Advance(float scaledSeconds, float realSeconds) {
    (void)scaledSeconds;
    (void)realSeconds;
}

}  // namespace skyrun
