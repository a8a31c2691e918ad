#pragma once
// A suction or wind zone: while the head is inside it sets the head's zone (the wind pushes it
// along the zone's rotation; a vacuum tree's zone pulls it toward the zone's centre). A wind
// zone blows for `lifeTime` seconds and then plays its removal.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/ZoneType.h"

namespace skyrun {

class PlayerControllerBase;

class VacuumScript : public Component {
public:
    // Below the wind's 7.5 and every head's own speed, so a head always flies out.
    static constexpr float kPullSpeed = 5.0f;

    Ref<PlayerControllerBase> player;
    ZoneType zoneType = ZoneType::Normal;
    float lifeTime = 3.0f;
    Ref<Animator> myAnimator;
    std::string windSound;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    // A zone switched off or removed with the head inside lets it go, as if it had left.
    void OnDisable() override;
    void OnDestroy() override;
    void DestroyMe();

private:
    void Enter(PlayerControllerBase& head);
    void Leave();
    void Pull(PlayerControllerBase& head) const;
};

}  // namespace skyrun
