/*
 * Records requested clip names in call order, dropping empty ones.
 */
#include "game/arena/AudioManager.h"

namespace skyrun {

void AudioManager::PlaySound(const std::string& clip) {
    if (!clip.empty()) played_.push_back(clip);
}

}  // namespace skyrun
