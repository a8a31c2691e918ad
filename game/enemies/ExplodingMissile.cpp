/*
 * Throws a bomb upward and turns it into a blast. Update watches the fall and Hit handles contact;
 * both end in Explode, where isExploded keeps the bomb from bursting twice. Explode then swaps the
 * sprite for the bang and removes the object after the blast time.
 */
#include "game/enemies/ExplodingMissile.h"

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/World.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/arena/GameAudio.h"

namespace skyrun {

void ExplodingMissile::initBullet(Quat bulletRotation, EnemyAIBase* owner, float difficulty) {
    (void)difficulty;
    transform().SetRotation(bulletRotation);
    SetShooter(owner);
    if (myRigidBody2D)
        myRigidBody2D->SetVelocity(Vec2(transform().up()) * Random::Rand(16.0f, 21.0f));
    // Upward speed is positive, so with a limit of -6 the bomb climbs, passes its peak and bursts
    // once it falls faster than 6 units a second.
    explodRange = Random::Rand(-8.0f, -5.0f);
}

void ExplodingMissile::Update() {
    if (!isExploded && myRigidBody2D && myRigidBody2D->velocity().y < explodRange) Explode();
}

void ExplodingMissile::Explode() {
    if (isExploded) return;
    if (myRigidBody2D) {
        myRigidBody2D->SetGravityScale(0.0f);
        myRigidBody2D->SetVelocity({0.0f, 0.0f});
    }
    isExploded = true;
    if (bulletSprite) bulletSprite->SetActive(false);
    if (bangEffect) bangEffect->SetActive(true);
    if (auto* blast = gameObject().GetComponent<CircleCollider2D>()) blast->SetRadius(kBlastRadius);
    // The run, not the shooter, plays the bang: the thrower may be gone by now.
    if (run_.audio)
        run_.audio->PlaySound(explosionSound);
    Destroy(&gameObject(), kBlastSeconds);
}

void ExplodingMissile::Hit() {
    if (shooter) shooter->Celebrate();
    // Must come before Explode, which changes the blast's radius but enables no collider: a bomb
    // that has struck cannot strike again.
    DisableColliders();
    isHit = true;
    Explode();
}

}  // namespace skyrun
