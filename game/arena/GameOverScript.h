#pragma once
// The results panel at the end of a run. For now it shows the score it is given; counting up,
// the coins for the score and the next character come with the full panel.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/DeathType.h"

namespace skyrun {

class Text;

class GameOverScript : public Component {
public:
    Ref<Text> scoreText;
    int score = 0;
    int erasers = 0;
    DeathType deathType = DeathType::BulletHitDeath;

    void Init(int playerScore, int erasersCollected, DeathType type);
    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace skyrun
