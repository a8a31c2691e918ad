/*
 * Steers the head and handles what it touches. While the head lives, Update turns touches into a
 * target velocity and Fly eases the body toward it. Trigger contacts start or stop eating a star,
 * open boxes, or pass a shot through HandleShot to ReactToHit, which either shows the hit or calls
 * Death. The hit flag blocks further shots until a delayed routine clears it, and isDead stops
 * flight and new contacts until Revive.
 */
#include "game/arena/PlayerControllerBase.h"

#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/AnimationCustomEvents.h"
#include "game/arena/ArenaShot.h"
#include "game/arena/GameAudio.h"
#include "game/arena/FollowerBonus.h"
#include "game/arena/HeartBar.h"
#include "game/arena/HitReaction.h"
#include "game/arena/JetpackRules.h"
#include "game/arena/LevelManager.h"
#include "game/arena/LootScript.h"
#include "game/arena/RunFlow.h"
#include "game/arena/RunHud.h"
#include "game/arena/StarManager.h"
#include "game/arena/TutorialManager.h"
#include "game/common/Blends.h"
#include "game/common/KeyWords.h"
#include "game/common/Tags.h"
#include "game/save/Vibration.h"

namespace skyrun {

void PlayerControllerBase::Start() {
    // The game manager spawns the head and wires itself in; a head without it cannot play.
    if (!SKYRUN_ASSERT(run.flow, "head started without its game manager")) SetEnabled(false);
    SKYRUN_ASSERT(myRigidBody, "head template did not wire its rigid body");
    SKYRUN_ASSERT(animator, "head template did not wire its animator");
    // Sideways limits for the clamp in Fly; values set before Start are overwritten here.
    boundXMin = -9.0f;
    boundXMax = 9.0f;
}

void PlayerControllerBase::Update() {
    if (isDead) return;
    ReadTouches(Input::touches());
    Fly();
}

void PlayerControllerBase::ReadTouches(std::span<const Touch> touches) {
    if (touches.empty()) {
        // No finger: keep steering toward what the fingers last asked for.
        jetpackTargetPos = {horizontalTargetPos, verticalTargetPos, 0.0f};
        return;
    }
    const float vx = myRigidBody ? myRigidBody->velocity().x : 0.0f;
    for (const Touch& touch : touches) {
        if (JetpackRules::IsRightHalf(touch.position.x, Screen::width())) {
            // The head turns only once the body really moves that way faster than kTurnSpeed, so a
            // brief tap against the current motion does not flip it.
            if (direction == Direction::left && vx > JetpackRules::kTurnSpeed) {
                direction = Direction::right;
                setRightTrigger();
            }
            isRightPressed = true;
        } else {
            if (direction == Direction::right && vx < -JetpackRules::kTurnSpeed) {
                direction = Direction::left;
                setLeftTrigger();
            }
            isLeftPressed = true;
        }
        // A lifted finger releases both halves; a finger still down sets its half again.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            isRightPressed = false;
            isLeftPressed = false;
        }
    }
    // Computed once after all touches, so fingers on both halves combine into one thrust. The
    // results are stored because later frames without touches reuse them; when the last finger
    // lifts, that frame stores the thrust for no press.
    const Vec2 thrust =
        JetpackRules::Thrust(isRightPressed, isLeftPressed, speed, speed * riseMultiplier);
    horizontalTargetPos = thrust.x;
    verticalTargetPos = thrust.y;
    jetpackTargetPos = {thrust.x, thrust.y, 0.0f};
}

// Order matters: the ceiling cut and wind adjust the target, the velocity follows the target, the
// tilt follows the velocity, and the sideways clamp comes last.
void PlayerControllerBase::Fly() {
    Transform& head = transform();
    // The frame's target starts from the inputs each frame, so the wind never accumulates.
    if (head.position().y > JetpackRules::kCeiling) jetpackTargetPos.y = 0.0f;
    if (currentZone == ZoneType::Wind)
        jetpackTargetPos += (windDirection * Vec3(1.0f, 0.0f, 0.0f)) * JetpackRules::kWindStrength;
    const float dt = Time::deltaTime();
    Vec2 velocity{0.0f, 0.0f};
    if (myRigidBody) {
        // Moves the velocity part of the way to the target each frame, so a change of fingers
        // bends the flight instead of jerking it. With no body the velocity stays zero and the
        // head turns back upright.
        velocity = Lerp(myRigidBody->velocity(), Vec2(jetpackTargetPos),
                        SmoothFactor(JetpackRules::kSteerRate, dt));
        myRigidBody->SetVelocity(velocity);
        const bool high = head.position().y >= JetpackRules::kGravityFloor;
        myRigidBody->SetGravityScale(high ? acceleration : 0.0f);
    }
    targetRotation = velocity.x * JetpackRules::kTiltPerSpeed;
    head.SetRotation(SmoothFollow(head.rotation(), Euler(0.0f, 0.0f, targetRotation),
                                  JetpackRules::kTiltRate, dt));
    Vec3 position = head.position();
    position.x = Clamp(position.x, boundXMin, boundXMax);
    // Written only when the clamp changed something: x = 9.3 is put back to 9, while x = 5 leaves
    // the transform alone.
    if (position.x != head.position().x) head.SetPosition(position);
}

void PlayerControllerBase::setRightTrigger() {
    // The animator's "direction" is true while facing right. Checking it first keeps a repeated
    // call from queuing a second flip; setLeftTrigger mirrors this.
    if (!animator || animator->GetBool("direction")) return;
    animator->SetTrigger("flip_right");
    animator->SetBool("direction", true);
}

void PlayerControllerBase::setLeftTrigger() {
    if (!animator || !animator->GetBool("direction")) return;
    animator->SetTrigger("flip_left");
    animator->SetBool("direction", false);
}

void PlayerControllerBase::OnTriggerEnter2D(Collider2D& other) {
    // Contacts are checked against the enabled state here, so a head switched off by Start ignores
    // them too.
    if (!enabled()) return;
    GameObject& object = other.gameObject();
    const Tags::ShotTag* shot = Tags::FindShot(object.tag());
    // While hit is set, a shot is passed over entirely: it costs no health and the projectile is
    // not told it struck.
    if (!hit && !isDead && shot) HandleShot(object, *shot);
    if (object.CompareTag(Tags::kStar) && !isDead) {
        if (StarManager* star = TouchedStar(object)) star->SetOnStar(true);
    }
    if (object.CompareTag(Tags::kLootBox) && !isDead) {
        if (auto* loot = object.GetComponentInParent<LootScript>()) loot->MakeLoot();
    }
}

void PlayerControllerBase::OnTriggerExit2D(Collider2D& other) {
    // Unlike the enter handler, this one does not ask whether the head is dead, so a contact that
    // ends after death still stops the eating.
    if (!enabled() || !other.gameObject().CompareTag(Tags::kStar)) return;
    if (StarManager* star = TouchedStar(other.gameObject())) star->SetOnStar(false);
}

// The star whose contact this is: a late contact end of an eaten star must not drain the next
// one. A contact area without its own star falls back to the current star.
StarManager* PlayerControllerBase::TouchedStar(GameObject& contact) const {
    if (auto* star = contact.GetComponentInParent<StarManager>()) return star;
    return CurrentStar();
}

StarManager* PlayerControllerBase::CurrentStar() const {
    // The tutorial keeps its own star, so the level director is not consulted there. Any missing
    // link gives null, which callers must check.
    if (run.isTutorial) {
        auto* tutorial = World::Current().FindObjectOfType<TutorialManager>();
        return tutorial ? tutorial->point.Get() : nullptr;
    }
    LevelManager* level = run.levelDirector.Get();
    GameObject* star = level ? level->Star() : nullptr;
    return star ? star->GetComponentInChildren<StarManager>() : nullptr;
}

void PlayerControllerBase::HandleShot(GameObject& shot, const Tags::ShotTag& kind) {
    if (run.levelDirector) run.levelDirector->noHitFlag = false;
    const bool thunder = kind.electrocutes;
    // Runs before hits is raised, so the reaction is judged on the hits taken earlier: the first
    // shot is judged with 0.
    ReactToHit(thunder, Shooter(shot));
    if (animator) animator->SetBool("hit", true);
    hit = true;
    PlaySound(hitSound);
    if (bloodParticle) bloodParticle->Play();
    // Lightning is not a projectile to be used up, so only other shots are told they struck.
    if (!thunder) {
        if (auto* projectile = shot.GetComponentInParent<ArenaShot>()) projectile->Hit();
    }
    // ReactToHit may have killed the head. In that case hit stays set with no timer, and Revive
    // starts the one that clears it.
    if (!isDead) {
        hits += 1;
        restoreHit(2.0f);
    }
}

// A projectile knows who fired it (no one once that enemy is gone); lightning hangs under
// its cloud.
std::optional<EnemyTypes> PlayerControllerBase::Shooter(GameObject& shot) {
    if (const auto* projectile = shot.GetComponentInParent<ArenaShot>()) {
        const ArenaEnemy* shooter = projectile->Shooter();
        return shooter ? std::optional(shooter->enemyType) : std::nullopt;
    }
    const auto* enemy = shot.GetComponentInParent<ArenaEnemy>();
    return enemy ? std::optional(enemy->enemyType) : std::nullopt;
}

void PlayerControllerBase::ReactToHit(bool thunder, std::optional<EnemyTypes> by) {
    // The outcome depends on the hits so far, the health limit and whether the shot was lightning.
    // A killing hit goes straight to Death and skips the flinch, the energy bar and the medium
    // vibration.
    const HitReaction reaction = HitReaction::For(hits, maxHealth, thunder);
    if (reaction.kills) {
        Death(DeathType::BulletHitDeath, by);
        return;
    }
    if (animator) animator->SetTrigger(reaction.trigger);
    Shake(reaction.shake == HitReaction::Shake::Danger);
    if (energyBar) energyBar->Hit();
    Vibration::Play(HapticFeedback::Medium);
}

void PlayerControllerBase::Shake(bool danger) {
    // The danger shake is switched on here and needs a matching DangerShake(false), which Death
    // and RestoreFromDanger give.
    if (danger)
        run.DangerShake(true);
    else
        run.HitShake();
}

void PlayerControllerBase::PlaySound(const std::string& clip) {
    if (run.audio) run.audio->PlaySound(clip);
}

void PlayerControllerBase::restoreHit(float delay) {
    StartRoutine(RestoreHitAfter(delay));
}

Routine PlayerControllerBase::RestoreHitAfter(float delay) {
    // The shield lasts for this wait: 2 s after a shot, 3.5 s after a revive.
    co_await Seconds{delay};
    if (animator) animator->SetBool("hit", false);
    hit = false;
}

void PlayerControllerBase::Death(DeathType deathType, std::optional<EnemyTypes> by) {
    // A second death (the K key, a tree, a shot on the same frame) would end the run twice.
    if (isDead) return;
    // Set before anything else, so a call to Death made from the steps below returns at once.
    isDead = true;
    killer = by;
    if (run.hud) run.hud->ShowPauseButton(false);
    run.HitShake();
    // An eaten head disappears as a whole object; after other deaths it stays in the scene and
    // only its body leaves the physics simulation.
    if (deathType == DeathType::EatenDeath) {
        Vibration::Play(HapticFeedback::Error);
        gameObject().SetActive(false);
    } else {
        Vibration::Play(HapticFeedback::Heavy);
        if (myRigidBody) myRigidBody->SetSimulated(false);
    }
    run.DangerShake(false);
    if (auto* events = gameObject().GetComponentInChildren<AnimationCustomEvents>(true))
        events->DieEye();
    // Holds the invert countdown while the revive panel is up. Revive below does not restart it.
    if (run.levelDirector) run.levelDirector->invertCountDown = false;
    run.flow->ShowRevivePanel(deathType);
}

void PlayerControllerBase::Revive() {
    isDead = false;
    // The head comes back shielded, and restoreHit below lifts the shield.
    hit = true;
    // hits counts damage, so the head returns with the count full, not cleared: with maxHealth 3
    // it is 3, and one RestoreFromDanger makes it 2.
    hits = maxHealth;
    if (energyBar) energyBar->Revive();
    gameObject().SetActive(true);
    if (myRigidBody) myRigidBody->SetSimulated(true);
    restoreHit(3.5f);
    auto* events = gameObject().GetComponentInChildren<AnimationCustomEvents>(true);
    if (events && events->eyesAnimator) events->eyesAnimator->SetTrigger("revive");
}

void PlayerControllerBase::RestoreFromDanger() {
    run.DangerShake(false);
    // Gives back one hit with no lower limit, so call it only when at least one hit has been
    // taken.
    hits -= 1;
}

void PlayerControllerBase::FreeController() {
    isRightPressed = false;
    isLeftPressed = false;
    // The stored targets must go as well as the press flags, or the next frame without touches
    // would steer by the old thrust again.
    horizontalTargetPos = 0.0f;
    verticalTargetPos = 0.0f;
    jetpackTargetPos = {0.0f, 0.0f, 0.0f};
    if (myRigidBody) myRigidBody->SetVelocity({0.0f, 0.0f});
}

// Only the look and sound of dying; isDead and the revive panel belong to Death.
void PlayerControllerBase::PlayDieAnimation() {
    if (animator) animator->SetTrigger("die");
    PlaySound(dieSound);
    if (energyBar) energyBar->Die();
}

void PlayerControllerBase::HandleHits(int hitNumber) {
    // Changes the count directly, without the shield, the shake or the death check of a shot.
    hits += hitNumber;
    if (energyBar) energyBar->Hit();
}

void PlayerControllerBase::ApplyFollowerParameters(int selectedFollower) {
    // The bonus starts from the current values and is written back over them, so a second call
    // works on values already tuned.
    FollowerBonus::Tuning tuning{healthRegenerationTime, speed, maxHealth};
    FollowerBonus::Apply(selectedFollower, tuning);
    healthRegenerationTime = tuning.healthRegenerationTime;
    speed = tuning.speed;
    maxHealth = tuning.maxHealth;
}

std::string PlayerControllerBase::GetCharacterName(CharacterNames character) {
    return std::string(CharacterKeyWord(character));
}

void PlayerControllerBase::OnApplicationFocus(bool hasFocus) {
    // A finger lifted while the game is in the background may never be reported as ended, so the
    // press flags are cleared on losing focus.
    if (hasFocus) return;
    isRightPressed = false;
    isLeftPressed = false;
}

}  // namespace skyrun
