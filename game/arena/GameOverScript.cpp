#include "game/arena/GameOverScript.h"

#include <string>

#include "engine/ui/Text.h"

namespace skyrun {

void GameOverScript::Init(int playerScore, int erasersCollected, DeathType type) {
    score = playerScore;
    erasers = erasersCollected;
    deathType = type;
    initialized_ = true;
    if (scoreText) scoreText->SetText(std::to_string(playerScore));
}

}  // namespace skyrun
