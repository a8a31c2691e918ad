/*
 * Uses the plane's x position as the clock for all it does. Start mounts the rockets and draws the
 * x thresholds, then Update moves the plane and calls Shoot and Delivery as it passes them. Update
 * and Shoot share `currentMissile` as the index of the next rocket, so `rocketScripts` has to stay
 * in mount order. Contacts play the hit reaction and end the bullet; they take nothing from the
 * plane here.
 */
#include "game/enemies/AirForceEnemyAI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/arena/LevelManager.h"
#include "game/arena/LootScript.h"
#include "game/common/Tags.h"
#include "game/enemies/IPlaneRocket.h"
#include "game/enemies/ProjectileBase.h"
#include "game/sound/AudioManager.h"

namespace skyrun {

void AirForceEnemyAI::Start() {
    // The upper bound is excluded, so this gives 0, 1 or 2: one rocket is a straight one on mount
    // 0, and a second adds a following one on mount 1.
    rocketCount = Random::RandInt(0, 3);
    if (rocketCount >= 1) MountRocket(0, IPlaneRocket::kStraight);
    if (rocketCount >= 2) MountRocket(1, IPlaneRocket::kFollow);
    deliveryPosition = static_cast<float>(Random::RandInt(6, -6));
    if (rocketCount > 0) firePosition = static_cast<float>(Random::RandInt(7, 2));
}

void AirForceEnemyAI::MountRocket(int mount, int missileType) {
    const auto index = static_cast<std::size_t>(mount);
    GameObject* point = index < rocketSpawnPoints.size() ? rocketSpawnPoints[index].Get() : nullptr;
    // Without a mount point the rocket hangs from the plane itself, so a short list still gives a
    // working rocket.
    GameObject* rocket = Instantiate(bulletTemplate, point ? &point->transform() : &transform());
    rocket->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    rocket->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* launcher = rocket->GetComponentInChildren<IPlaneRocket>();
    if (!launcher) Log::Warning("plane rocket template '" + bulletTemplate.name.str() + "' cannot be fired");
    if (launcher) launcher->initBullet(missileType, *this);
    // Pushed even when there is no launcher, so that list positions still match `currentMissile`.
    // It is held as a Component, and Shoot casts it back to IPlaneRocket.
    rocketScripts.push_back(Ref<Component>(dynamic_cast<Component*>(launcher)));
}

void AirForceEnemyAI::Update() {
    // A plane taken out of the level neither fires nor asks to be removed again.
    if (IsDead()) return;
    transform().Translate({-speed * Time::deltaTime(), 0.0f, 0.0f});
    if (transform().localPosition().x < -17.0f) {
        if (run.levelDirector)
            run.levelDirector->RemoveEnemy(*this, true);
        // Leaves before the firing and delivery checks, so a plane that has crossed the sky does
        // neither in this frame.
        return;
    }
    const float x = transform().position().x;
    if (currentMissile < rocketCount && x < firePosition) Shoot();
    if (!isDelivered && x < deliveryPosition) {
        // Set before the drop, as the plane stays past the point in the following frames and would
        // drop a box in each.
        isDelivered = true;
        Delivery();
    }
}

void AirForceEnemyAI::Shoot() {
    if (enemyAnimator) enemyAnimator->SetTrigger("Shoot");
    // Draws clip 0 or 1, so with fewer than two clips the shot is silent.
    if (attackSounds.size() >= 2 && run.audio)
        run.audio->PlaySound(attackSounds[static_cast<std::size_t>(Random::RandInt(0, 2))].str());
    const auto index = static_cast<std::size_t>(currentMissile);
    // A rocket that already hit the head on its mount is gone: the shot still counts.
    if (index < rocketScripts.size() && rocketScripts[index])
        if (auto* rocket = dynamic_cast<IPlaneRocket*>(rocketScripts[index].Get())) rocket->fire();
    currentMissile += 1;
    // The second rocket gets its own point: with 0.5 drawn it leaves once x is below 0.5, or in
    // the next frame if the plane is already past it.
    if (currentMissile < rocketCount) firePosition = Random::Rand(-1.0f, 1.65f);
}

void AirForceEnemyAI::Delivery() {
    if (!walkSounds.empty() && run.audio)
        run.audio->PlaySound(walkSounds.front().str());
    if (enemyAnimator) {
        enemyAnimator->SetTrigger("Delivery");
        // Clears a hit reaction still waiting in the animator, so that it does not cut into the
        // delivery.
        enemyAnimator->ResetTrigger("Hit");
    }
    GameObject* box = Instantiate(mysteryBoxTemplate, transform().position(), IdentityQuat());
    if (auto* loot = box->GetComponent<LootScript>()) loot->Init(run);
}

void AirForceEnemyAI::OnTriggerEnter2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    const bool bullet = object.CompareTag(Tags::kBullet);
    if (!bullet && !object.CompareTag(Tags::kThunder) && !object.CompareTag(Tags::kPlayer)) return;
    if (enemyAnimator) enemyAnimator->SetTrigger("Hit");
    if (run.audio && !hitSound.empty())
        run.audio->PlaySound(hitSound);
    // The collider may sit on a child of the bullet, so the projectile is looked up through the
    // parents.
    if (bullet)
        if (auto* projectile = object.GetComponentInParent<ProjectileBase>()) projectile->Hit();
}

}  // namespace skyrun
