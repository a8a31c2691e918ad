#pragma once
// Operations that animation clips call on the scene: destroying, hiding and re-parenting
// objects (the sniper's shot goes back to its gun this way) and driving the head's animators.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

class AnimationCustomEvents : public Component {
public:
    Ref<GameObject> objectToDestroy;
    Ref<GameObject> objectToDeactive;
    std::vector<Ref<GameObject>> objectsToDeactive;
    Ref<GameObject> newParent;
    Ref<Animator> eyesAnimator;
    Ref<Animator> playerAnimator;

    void DestroyObject();
    void DestroyOtherObject();
    void HitEye();
    void DieEye();
    void SetHitState1();
    void SetHitState2();
    void DeactiveObject();
    // Puts `objectToDeactive` back under `newParent` in the pose the next shot starts from.
    void DeactiveAndChangeParent();
    void DeactiveObjects();
    void DisableAnimator();

    // Offers its operations to animation events from creation on, even while inactive.
    AnimationCustomEvents();

private:
    void SetHitState(int state);
};

}  // namespace skyrun
