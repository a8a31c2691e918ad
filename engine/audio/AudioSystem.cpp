#include "engine/audio/AudioSystem.h"

namespace skyrun {

namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem() { g_current = this; }
AudioSystem::~AudioSystem() {
    if (g_current == this) g_current = nullptr;
}
AudioSystem* AudioSystem::Current() { return g_current; }
void AudioSystem::Update(float realSeconds) { (void)realSeconds; }

}  // namespace skyrun
