/*
 * Moves a simple enemy back and forth and, when it has a bullet template and may shoot, fires at
 * the head on a countdown. Update paces first and then runs the timer; Shoot aims once, at the
 * moment of firing, and the bullet flies on by itself.
 */
#include "game/templates/StandInEnemy.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/templates/StandInBullet.h"

namespace skyrun {

namespace {

// Height of the muzzle above the enemy's feet.
constexpr float kMuzzle = 0.9f;

}  // namespace

void StandInEnemy::Start() {
    direction_ = Random::RandInt(0, 2) == 0 ? -1.0f : 1.0f;
    // A random first wait keeps enemies that appear together from firing in step.
    untilShot_ = Random::Rand(1.0f, shootDelay);
}

void StandInEnemy::Update() {
    if (IsDead()) return;
    const float dt = Time::deltaTime();
    Pace(dt);
    if (!shoots || !bullet) return;
    const LevelManager* level = gameManager ? gameManager->levelManager.Get() : nullptr;
    const float frenzy = reversed_ && level ? level->reverseShootDelayMult : 1.0f;
    untilShot_ -= dt;
    if (untilShot_ > 0.0f) return;
    // The wait is restarted before the shot, even if Shoot then finds no living head. With a delay
    // of 4, a multiplier of 0.5 and difficulty 2, it is 4 * 0.5 / 2 = 1 second.
    untilShot_ = shootDelay * frenzy / difficulty;
    Shoot();
}

void StandInEnemy::Pace(float dt) {
    const LevelManager* level = gameManager ? gameManager->levelManager.Get() : nullptr;
    const float run = reversed_ && level ? level->reverseRunSpeedMult : 1.0f;
    Vec3 at = transform().position();
    at.x += direction_ * runSpeed * run * dt;
    if (std::abs(at.x) > patrolReach) {
        // Put back on the limit and turned towards the middle: at 8.6 with a reach of 8.5, x
        // becomes 8.5 and the direction -1.
        at.x = std::copysign(patrolReach, at.x);
        direction_ = -std::copysign(1.0f, at.x);
    }
    transform().SetPosition(at);
}

void StandInEnemy::Shoot() {
    const PlayerControllerBase* head = gameManager ? gameManager->playerController.Get() : nullptr;
    if (!head || head->IsDead()) return;
    Vec3 from = transform().position();
    from.y += kMuzzle;
    const Vec3 to = head->transform().position();
    Vec2 aim{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
    // With the head almost on the muzzle there is no usable direction, and the division below
    // would blow up.
    if (length < 1e-3f) return;
    GameObject* shot = Instantiate(bullet, from, IdentityQuat());
    if (auto* flight = shot->GetComponent<StandInBullet>())
        flight->velocity = {aim.x / length * bulletSpeed, aim.y / length * bulletSpeed};
    PlayAttackSound();
}

}  // namespace skyrun
