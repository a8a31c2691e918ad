#include "game/arena/LevelManager.h"

#include "engine/scene/GameObject.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

void LevelManager::Awake() {
    currentLevel_ = DataStorage::GetLastLevel();
}

void LevelManager::ResumeInvert() {
    // Only a countdown with time left comes back.
    invertCountDown = currentInvertTime >= 0.1f;
}

}  // namespace skyrun
