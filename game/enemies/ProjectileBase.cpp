/*
 * Carries a shot from launch to removal. initBullet sets its heading, speed and shooter, and
 * UpdateProjectile moves it each frame until it leaves the arena. Hit ends the flight early: isHit
 * stops Fly, and the object lingers for destroyDelay_ before it goes. The run is kept apart from
 * the shooter, so HeadPosition works after the shooter is gone.
 */
#include "game/enemies/ProjectileBase.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

void ProjectileBase::initBullet(Quat bulletRotation, EnemyAIBase* owner, float difficulty) {
    transform().SetRotation(bulletRotation);
    SetShooter(owner);
    // Difficulty 2 adds 0.4, taking the default speed of 3 to 3.4.
    bulletSpeed += difficulty / 5.0f;
}

void ProjectileBase::SetShooter(EnemyAIBase* owner) {
    shooter = owner;
    // Without an owner the shot keeps the run it had.
    if (!owner) return;
    run_ = owner->run;
}

ArenaEnemy* ProjectileBase::Shooter() const { return shooter.Get(); }

bool ProjectileBase::HeadPosition(Vec3& out) const {
    if (!run_.head) return false;
    out = run_.head->transform().position();
    return true;
}

void ProjectileBase::UpdateProjectile() {
    Fly();
    if (OutOfBounds()) Destroy(&gameObject());
}

void ProjectileBase::Fly() {
    // Any time scale other than exactly 1 holds the shot in place.
    if (Time::timeScale() == 1.0f && !isHit)
        transform().Translate({0.0f, bulletSpeed * Time::deltaTime(), 0.0f});
}

bool ProjectileBase::OutOfBounds() const {
    const Vec3 p = transform().position();
    return p.y > kTop || p.y < kBottom || p.x > kSide || p.x < -kSide;
}

void ProjectileBase::Hit() {
    // A shooter removed while its shot flew has no one left to celebrate.
    if (shooter) shooter->Celebrate();
    // Turned off at once because the object stays for a while after the hit and must not strike
    // again.
    DisableColliders();
    HideAllButLastChild();
    if (particle) particle->Stop();
    isHit = true;
    DestroyMe();
}

void ProjectileBase::DestroyMe() {
    Destroy(&gameObject(), destroyDelay_);
}

void ProjectileBase::DisableColliders() {
    gameObject().ForEachComponentInChildren<Collider2D>(
        [](Collider2D& collider) { collider.SetEnabled(false); }, true);
}

void ProjectileBase::HideAllButLastChild() {
    const int count = transform().childCount();
    // The last child stays visible after a hit, so the order of children matters; with one child
    // or none, nothing is hidden.
    for (int i = 0; i < count - 1; ++i) transform().GetChild(i)->gameObject().SetActive(false);
}

}  // namespace skyrun
