#pragma once
// Contacts of one thunder-cloud zone: lightning kills one ground soldier per bump (for score),
// and the head bumping the cloud's body orders a long thunder and pays a little.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class CloudAIBase;
class EnemyAIBase;

class CloudColliderManager : public Component {
public:
    enum class TriggerType : std::int32_t { Body = 0, Thunder = 1, LongThunder = 2 };

    TriggerType triggerType = TriggerType::Body;
    Ref<CloudAIBase> cloud;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Strike(EnemyAIBase& enemy);
    void Bump(Vec3 headPosition);
};

}  // namespace skyrun
