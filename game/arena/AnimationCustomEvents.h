#pragma once
// Operations the head's animations call; for now the two the head itself needs (its eyes).
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AnimationCustomEvents : public Component {
public:
    Ref<Animator> eyesAnimator;
    Ref<Animator> playerAnimator;

    void HitEye();
    void DieEye();
    void Awake() override;
};

}  // namespace skyrun
