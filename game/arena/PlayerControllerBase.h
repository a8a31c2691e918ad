#pragma once
// The flying head the player steers: jetpack thrust from touches on the two screen halves,
// floating, tilting flight inside the arena, the hit count against the hearts, contacts with
// shots, stars and mystery boxes, death and revival.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "game/arena/RunContext.h"
#include "game/common/CharacterNames.h"
#include "game/common/DeathType.h"
#include "game/common/Direction.h"
#include "game/common/EnemyTypes.h"
#include "game/common/Tags.h"
#include "game/common/ZoneType.h"

namespace skyrun {

class HeartBar;
class StarManager;

class PlayerControllerBase : public Component {
public:
    Ref<Rigidbody2D> myRigidBody;
    Ref<Animator> animator;
    CharacterNames characterName = CharacterNames::Robot;
    bool isDead = false;
    float boundXMin = -9.0f;
    float boundXMax = 9.0f;
    ZoneType currentZone = ZoneType::Normal;
    Vec3 vacuumCenterPosition{0.0f, 0.0f, 0.0f};
    Quat windDirection = IdentityQuat();
    // Tuning, set per character template; followers change some at spawn.
    float acceleration = 1.0f;
    float speed = 12.0f;
    float riseMultiplier = 1.0f;
    int maxHealth = 3;
    float healthRegenerationTime = 12.0f;
    // The velocity the body is steered toward this frame.
    Vec3 jetpackTargetPos{0.0f, 0.0f, 0.0f};
    float targetRotation = 0.0f;
    bool isRightPressed = false;
    bool isLeftPressed = false;
    float horizontalTargetPos = 0.0f;
    float verticalTargetPos = 0.0f;
    Direction direction = Direction::left;
    // A hit is being shown; further shots are ignored meanwhile.
    bool hit = false;
    // Hearts lost.
    int hits = 0;
    // The kind of enemy whose shot, strike or bite ended the head; none for a debug kill.
    std::optional<EnemyTypes> killer;
    // Handed by the run manager as it spawns the head.
    RunContext run;
    Ref<ParticleSystem> bloodParticle;
    Ref<HeartBar> energyBar;
    std::string hitSound;
    std::string dieSound;

    bool IsDead() const { return isDead; }
    ZoneType CurrentZone() const { return currentZone; }
    void SetCurrentZone(ZoneType zone) { currentZone = zone; }
    Vec3 VacuumCenterPosition() const { return vacuumCenterPosition; }
    void SetVacuumCenterPosition(Vec3 position) { vacuumCenterPosition = position; }
    Quat WindDirection() const { return windDirection; }
    void SetWindDirection(Quat rotation) { windDirection = rotation; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnApplicationFocus(bool hasFocus) override;

    void Death(DeathType deathType, std::optional<EnemyTypes> by = std::nullopt);
    void Revive();
    void RestoreFromDanger();
    void FreeController();
    void PlayDieAnimation();
    void HandleHits(int hitNumber);
    int HearthsRemained() const { return maxHealth - hits; }
    void ApplyFollowerParameters(int selectedFollower);
    static std::string GetCharacterName(CharacterNames character);
    // After `delay` scaled seconds the hit is over and the head can be hit again.
    void restoreHit(float delay);

private:
    void ReadTouches(std::span<const Touch> touches);
    void Fly();
    void setRightTrigger();
    void setLeftTrigger();
    void HandleShot(GameObject& shot, const Tags::ShotTag& kind);
    void ReactToHit(bool thunder, std::optional<EnemyTypes> by);
    static std::optional<EnemyTypes> Shooter(GameObject& shot);
    void Shake(bool danger);
    StarManager* CurrentStar() const;
    StarManager* TouchedStar(GameObject& contact) const;
    void PlaySound(const std::string& clip);
    Routine RestoreHitAfter(float delay);
};

}  // namespace skyrun
