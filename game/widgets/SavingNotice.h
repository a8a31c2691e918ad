#pragma once
// Shows its label while saved changes wait for the database (another program holds its lock):
// the game plays on and keeps them, and the player sees that saving is not finished yet.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class SavingNotice : public Component {
public:
    Ref<GameObject> label;

    void Update() override;
};

}  // namespace skyrun
