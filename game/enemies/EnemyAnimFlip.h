#pragma once
// Mirrors a soldier's drawing when its "Flip" animation calls it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

class EnemyAnimFlip : public Component {
public:
    Ref<GameObject> otherTransform;

    void Awake() override;
    void Flip();
    void FlipOther();
};

}  // namespace skyrun
