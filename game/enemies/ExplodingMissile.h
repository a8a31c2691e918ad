#pragma once
// The big soldier's lobbed bomb: thrown under gravity, it bursts on its way down (or at once
// when it touches the head) into a short-lived blast that hurts whoever enters it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/ProjectileBase.h"

namespace skyrun {

class ExplodingMissile : public ProjectileBase {
public:
    static constexpr float kBlastRadius = 1.25f;
    static constexpr float kBlastSeconds = 0.75f;

    float explodRange = -5.0f;
    Ref<GameObject> bangEffect;
    Ref<GameObject> bulletSprite;
    bool isExploded = false;
    std::string explosionSound;
    Ref<Rigidbody2D> myRigidBody2D;

    void initBullet(Quat bulletRotation, EnemyAIBase* owner, float difficulty) override;
    void UpdateProjectile() override {}
    void Update() override;
    void Hit() override;
    void Explode();
};

}  // namespace skyrun
