/*
 * Each frame the chosen scheme turns pointer or stick input into a target and eases the bird
 * toward it. Point, delta and joystick write the transform directly, while jetpacki and tap drive
 * the rigidbody's velocity, so the body type has to change with the scheme. Bullets arrive through
 * the trigger callback, which steps the damage stages by the hit count and then ignores further
 * bullets for a while. Death stops steering and physics until Revive restores both.
 */
#include "game/arena/DodgerBirdController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arena/AnalogJoystick.h"
#include "game/arena/GameManager.h"
#include "game/common/Blends.h"
#include "game/common/Tags.h"

namespace skyrun {

namespace {
// Used for the pointer and for the bounds alike, so both are measured on the same plane before the
// camera.
constexpr float kPointerDepth = 10.0f;

Quat TiltOf(float degrees) {
    return Euler(Vec3(0.0f, 0.0f, degrees));
}

// Began is left out, so a touch's first frame counts as pressed but not as held.
bool Resting(TouchPhase phase) {
    return phase == TouchPhase::Stationary || phase == TouchPhase::Moved;
}
}  // namespace

const char* DodgerBirdController::SchemeKey(ControlType type) {
    switch (type) {
        case ControlType::point: return "Dodger/Control by point";
        case ControlType::delta: return "Dodger/Control by delta";
        case ControlType::joystick: return "Dodger/Control by joystick";
        case ControlType::jetpacki: return "Dodger/Control by jetpacki";
        case ControlType::tap: return "Dodger/Control by tap";
    }
    // Reached only by a value outside the enum, which is named as the point scheme.
    return "Dodger/Control by point";
}

void DodgerBirdController::Start() {
    ComputeBounds(Screen::width(), Screen::height());
    // Every target starts where the bird is, so it waits for the first input in place.
    const Vec3 at = transform().position();
    touchedPos = previousPos = joysticTargetPos = at;
    ApplyBodyType();
    if (toggleControlButtonText) toggleControlButtonText->SetPhrase(SchemeKey(controlType));
    ShowHits();
}

// Keeps the size it was given, so Update recomputes only after a change.
void DodgerBirdController::ComputeBounds(int screenWidth, int screenHeight) {
    boundsWidth_ = screenWidth;
    boundsHeight_ = screenHeight;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The margins are in pixels: 150 at each side, 250 at the bottom and top. A 1080 by 1920
    // screen leaves x 150 to 930 and y 250 to 1670, converted to world units.
    boundXMin = PointerWorld({150.0f, 0.0f}).x;
    boundXMax = PointerWorld({w - 150.0f, 0.0f}).x;
    boundYMin = PointerWorld({0.0f, 250.0f}).y;
    boundYMax = PointerWorld({0.0f, h - 250.0f}).y;
}

void DodgerBirdController::Update() {
    if (isDead) return;
    // A resized window moves the screen's edges, and the bird's area with them.
    if (Screen::width() != boundsWidth_ || Screen::height() != boundsHeight_)
        ComputeBounds(Screen::width(), Screen::height());
    const float dt = Time::deltaTime();
    switch (controlType) {
        case ControlType::point: UpdatePoint(dt); break;
        case ControlType::delta: UpdateDelta(dt); break;
        // Returns past CheckDirection, so direction and previousPos keep their old values while
        // tap steers.
        case ControlType::tap: UpdateTap(dt); return;
        case ControlType::joystick: UpdateJoystick(dt); break;
        case ControlType::jetpacki: UpdateJetpack(dt); break;
    }
    CheckDirection();
}

Vec3 DodgerBirdController::PointerWorld(Vec2 screen) {
    const Camera* camera = Camera::main();
    // Without a main camera, pixels stand in for world units.
    if (!camera) return Vec3(screen.x, screen.y, 0.0f);
    return camera->ScreenToWorldPoint(Vec3(screen.x, screen.y, kPointerDepth));
}

// Leaves `at` untouched when it returns false. The mouse is asked first and wins over a touch.
bool DodgerBirdController::PointerHeld(Vec2& at) {
    if (Input::GetMouseButton(MouseButton::Left)) {
        at = Input::mousePosition();
        return true;
    }
    if (Input::touchCount() > 0 && Resting(Input::GetTouch(0).phase)) {
        at = Input::GetTouch(0).position;
        return true;
    }
    return false;
}

bool DodgerBirdController::PointerPressed(Vec2& at) {
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        at = Input::mousePosition();
        return true;
    }
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        at = Input::GetTouch(0).position;
        return true;
    }
    return false;
}

void DodgerBirdController::UpdatePoint(float dt) {
    Vec2 at{0.0f, 0.0f};
    // After release the last point stays the target, so the bird still glides on to it.
    if (PointerHeld(at)) touchedPos = PointerWorld(at);
    transform().SetPosition(SmoothFollow(transform().position(), touchedPos, controlDamping, dt));
}

void DodgerBirdController::UpdateDelta(float dt) {
    Vec2 at{0.0f, 0.0f};
    if (PointerPressed(at)) {
        // Remembers where the bird was grabbed, so it does not jump to the pointer. Bird at x 1,
        // press at 3: delta is 2, and dragging to 4 sends the bird to 2.
        delta = PointerWorld(at) - transform().position();
        touchedPos = PointerWorld(at);
    }
    // A held mouse button also passes here in the frame of the press, with the same point.
    if (PointerHeld(at)) touchedPos = PointerWorld(at);
    const Vec3 target = touchedPos - delta;
    const Vec3 moved = SmoothFollow(transform().position(), target, controlDamping, dt);
    transform().SetPosition(moved);
    // The lean follows the distance still left after this step. With damping 1, a target 5 units
    // to the right gives -10 degrees, just past the idle limit of 9.5; at 3 units it is -6 and the
    // bird counts as idle.
    targetRotation = (moved - target).x * 2.0f * controlDamping;
    Tilt(dt);
    if (birdAnimator) birdAnimator->SetBool("idle", std::fabs(targetRotation) <= 9.5f);
    ClampToBounds(true);
}

void DodgerBirdController::UpdateJoystick(float dt) {
    const AnalogJoystick* stick = joystickController.Get();
    // This scheme reuses delta for the stick's step. A missing stick reads as no deflection.
    delta = stick ? stick->GetControllerDirection(controlDamping * 0.01f) : Vec3(0.0f);
    // Letting go keeps the last target, so the bird eases to a stop there.
    if (delta != Vec3(0.0f)) joysticTargetPos = transform().position() + delta;
    // The follow rate is fixed at 3; damping acts through the step asked of the stick and through
    // the tilt.
    transform().SetPosition(SmoothFollow(transform().position(), joysticTargetPos, 3.0f, dt));
    targetRotation = (transform().position() - joysticTargetPos).x * 8.0f * controlDamping;
    Tilt(dt);
    if (birdAnimator) birdAnimator->SetBool("idle", std::fabs(targetRotation) <= 6.5f);
    ClampToBounds(true);
}

void DodgerBirdController::UpdateJetpack(float dt) {
    Rigidbody2D* body = myRigidBody.Get();
    if (!body) return;
    Vec2 at{0.0f, 0.0f};
    // With no pointer held the target velocity is zero, so the bird slows down instead of
    // coasting.
    jetpackTargetPos = Vec3(0.0f);
    // Either half of the screen lifts at 12; the side only picks the sign of x. The exact middle
    // goes left.
    if (PointerHeld(at)) jetpackTargetPos = Vec3(at.x > Screen::width() / 2 ? 12.0f : -12.0f, 12.0f, 0.0f);
    const float y = transform().position().y;
    // Above height 11 the thrust stops lifting but still moves the bird sideways.
    if (y > 11.0f) jetpackTargetPos.y = 0.0f;
    const Vec3 velocity(body->velocity(), 0.0f);
    body->SetVelocity(Vec2(SmoothFollow(velocity, jetpackTargetPos, 4.0f, dt)));
    // Below height 2 gravity is off, so it no longer pulls the bird down near the ground.
    body->SetGravityScale(y < 2.0f ? 0.0f : 2.0f);
    // At the full sideways speed of 12 the lean is 24 degrees with damping 1 and 48 with damping
    // 2.
    targetRotation = body->velocity().x * -2.0f * controlDamping;
    Tilt(dt);
    // Height is left to the thrust and gravity rules above; only x is clamped.
    ClampToBounds(false);
}

void DodgerBirdController::UpdateTap(float dt) {
    Rigidbody2D* body = myRigidBody.Get();
    // Slow sinking does not count as a fall, nor does a missing body.
    const bool falling = body && body->velocity().y <= -1.5f;
    if (animator) animator->SetBool("Fall", falling);
    if (falling) {
        Log::Info("Falling...");
        // From the current lean, so the tilt grows the same at any frame rate.
        transform().SetRotation(SmoothFollow(transform().rotation(), TiltOf(30.0f), 1.0f, dt));
    }
    // Below height 5 gravity adds no more speed, but the body keeps the velocity it has.
    if (body) body->SetGravityScale(transform().position().y < 5.0f ? 0.0f : 1.0f);
    Vec2 at{0.0f, 0.0f};
    // Only a new press dodges; holding does nothing more.
    if (!PointerPressed(at)) return;
    if (at.x > static_cast<float>(Screen::width() / 2)) {
        DodgeRight();
    } else {
        DodgeLeft();
    }
}

void DodgerBirdController::Tilt(float dt) {
    // Shared by the delta, joystick and jetpacki schemes, which set targetRotation just before
    // calling it.
    transform().SetRotation(SmoothFollow(transform().rotation(), TiltOf(targetRotation), 10.0f, dt));
}

void DodgerBirdController::ClampToBounds(bool vertical) {
    Vec3 at = transform().position();
    // The minimum wins where the bounds cross (a very small window).
    at.x = std::max(std::min(at.x, boundXMax), boundXMin);
    if (vertical) at.y = std::max(std::min(at.y, boundYMax), boundYMin);
    transform().SetPosition(at);
}

// True means the last sideways move was to the left. An unchanged x keeps the earlier answer.
void DodgerBirdController::CheckDirection() {
    const Vec3 at = transform().position();
    if (at.x > previousPos.x) direction = false;
    if (at.x < previousPos.x) direction = true;
    previousPos = at;
}

void DodgerBirdController::DodgeRight() {
    if (animator) animator->SetBool("Direction", true);
    // The lift fades with height: with a force of 8 it is 8 at height 0, 4 at 5 and 0 at 10, and
    // above that it pushes down. The velocity is replaced, not added to, so quick taps do not pile
    // up speed.
    const float lift = rightForce.y * (10.0f - transform().position().y) / 10.0f;
    if (Rigidbody2D* body = myRigidBody.Get()) body->SetVelocity({rightForce.x, lift});
    Log::Info("dodge right");
}

void DodgerBirdController::DodgeLeft() {
    if (animator) animator->SetBool("Direction", false);
    // Same fading lift as in DodgeRight.
    const float lift = leftForce.y * (10.0f - transform().position().y) / 10.0f;
    if (Rigidbody2D* body = myRigidBody.Get()) body->SetVelocity({leftForce.x, lift});
    Log::Info("dodge left");
}

void DodgerBirdController::flipScale() {
    Vec3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void DodgerBirdController::toggleControlType() {
    switch (controlType) {
        case ControlType::point: controlType = ControlType::delta; break;
        case ControlType::delta: controlType = ControlType::joystick; break;
        case ControlType::joystick: controlType = ControlType::jetpacki; break;
        case ControlType::jetpacki: controlType = ControlType::tap; break;
        case ControlType::tap: controlType = ControlType::point; break;
    }
    if (toggleControlButtonText) toggleControlButtonText->SetPhrase(SchemeKey(controlType));
    // Must follow the switch, since it reads the new controlType.
    ApplyBodyType();
    // The new scheme starts from where the bird is now.
    touchedPos = joysticTargetPos = transform().position();
    // Point, drag and stick share these fields; a leftover offset would pull the bird away from
    // where it is when the delta scheme begins.
    delta = Vec3(0.0f);
}

void DodgerBirdController::ApplyBodyType() {
    // Comes before the body check, so the stick is shown or hidden even for a bird without a
    // rigidbody.
    if (AnalogJoystick* stick = joystickController.Get())
        stick->gameObject().SetActive(controlType == ControlType::joystick);
    Rigidbody2D* body = myRigidBody.Get();
    if (!body) return;
    const bool byVelocity = controlType == ControlType::jetpacki || controlType == ControlType::tap;
    // Dynamic lets gravity and the set velocity move the bird; kinematic leaves it to the schemes
    // that write the transform.
    body->SetBodyType(byVelocity ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
    // A kinematic body goes on moving at its velocity, so what jetpacki or tap left behind would
    // fight the transform.
    if (!byVelocity) body->SetVelocity({0.0f, 0.0f});
}

void DodgerBirdController::setDamping() {
    const float value = dampingSlider ? dampingSlider->value() : 0.0f;
    // A slider at 0.75 gives 1.5; anything up to 0.5, or no slider at all, gives 1.
    controlDamping = std::clamp(2.0f * value, 1.0f, 2.0f);
    Log::Info("damp: " + std::to_string(controlDamping));
}

void DodgerBirdController::OnTriggerEnter2D(Collider2D& other) {
    GameObject& bullet = other.gameObject();
    // While `hit` is set, further bullets pass without harm or callback.
    if (!bullet.CompareTag(Tags::kBullet) || hit || isDead) return;
    // Runs before the count goes up, so TakeHit sees the number of earlier hits.
    TakeHit();
    if (birdAnimator) birdAnimator->SetBool("hit", true);
    hit = true;
    if (bloodParticle) bloodParticle->Play();
    if (onBulletHit) onBulletHit(bullet);
    // The delay leaves the bullet in place for what the callback started.
    Destroy(&bullet, 1.5f);
    // Ends the two seconds of immunity and the hit animation together.
    Invoke(
        [this] {
            if (birdAnimator) birdAnimator->SetBool("hit", false);
            hit = false;
        },
        2.0f);
    ++hits;
    ShowHits();
}

// Stages by earlier hits: 0 and 1 only shake, 2 adds sparks, 3 starts steam and the lasting danger
// shake in place of the short one, and 4 kills.
void DodgerBirdController::TakeHit() {
    GameManager* game = gameManager.Get();
    Animator* bird = birdAnimator.Get();
    if (hits >= 4) {
        isDead = true;
        if (bird) bird->SetTrigger("die");
        if (steamParticle) steamParticle->Stop();
        if (sparksObject) sparksObject->SetActive(false);
        // Takes the body out of physics, so nothing moves or touches the dead bird; Revive has to
        // undo it.
        if (myRigidBody) myRigidBody->SetSimulated(false);
        if (game) game->DangerShake(false);
        if (dieSound) dieSound->PlayOneShot(dieSound->clip());
        return;
    }
    if (hitSound) hitSound->PlayOneShot(hitSound->clip());
    if (bird) bird->SetTrigger(hits == 0 ? "hit_trigger" : "hit_trigger2");
    if (hits < 3 && game) game->HitShake();
    if (hits == 2 && sparksObject) sparksObject->SetActive(true);
    if (hits == 3) {
        if (steamParticle) steamParticle->Play();
        if (game) game->DangerShake(true);
    }
}

void DodgerBirdController::ShowHits() {
    if (!hitsText) return;
    std::string text = Platform::Localization().Translate("Dodger/Hits");
    // The translated phrase marks the number's place with NNNN; a phrase without it is shown
    // unchanged.
    const std::size_t at = text.find("NNNN");
    if (at != std::string::npos) text.replace(at, 4, std::to_string(hits));
    hitsText->SetText(text);
}

// Sparks, steam and the danger shake need no reset here, because the fatal stage of TakeHit
// already ended them.
void DodgerBirdController::Revive() {
    if (birdAnimator) birdAnimator->SetTrigger("revive");
    isDead = false;
    // Without these the revived bird could neither be hit nor move, and would die at once.
    if (myRigidBody) myRigidBody->SetSimulated(true);
    hits = 0;
    hit = false;
    ShowHits();
}

}  // namespace skyrun
