#pragma once
// Mirrors a soldier's drawing when its "Flip" animation calls it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

class EnemyAnimFlip : public Component {
public:
    Ref<GameObject> otherTransform;

    // Offers its operations to animation events from creation on, even while inactive.
    EnemyAnimFlip();
    void Flip();
    void FlipOther();
};

}  // namespace skyrun
