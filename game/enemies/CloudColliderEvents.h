#pragma once
// Switches a thunder cloud's zones from its strike animations: its body between strikes, the
// lightning or the long lightning during one.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class CloudAIBase;
class GameObject;

class CloudColliderEvents : public Component {
public:
    Ref<GameObject> cloudBodyCollider;
    Ref<GameObject> thunderCollider;
    Ref<GameObject> longThunderCollider;
    Ref<CloudAIBase> cloud;

    void Awake() override;
    void TrunONcloudBodyCollider();
    void TrunONthunderCollider();
    void TurnOnlongThunderCollider();
    void TurnOffAllColliders();
    void LongThunderFinish();
};

}  // namespace skyrun
