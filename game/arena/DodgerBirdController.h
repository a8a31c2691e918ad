#pragma once
// A bird that dodges soldiers' bullets, steered by one of five schemes that a button cycles
// through at run time, with a slider for the steering rate. Five hits kill it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AnalogJoystick;
class Animator;
class AudioSource;
class GameManager;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Slider;
class Text;

class DodgerBirdController : public Component {
public:
    enum class ControlType { point = 0, delta = 1, tap = 2, joystick = 3, jetpacki = 4 };

    // Scene-configured.
    Ref<Rigidbody2D> myRigidBody;
    Vec3 rightForce{6.0f, 8.0f, 0.0f};
    Vec3 leftForce{-6.0f, 8.0f, 0.0f};
    Ref<Animator> animator;
    Ref<Animator> birdAnimator;
    Ref<ParticleSystem> bloodParticle;
    Ref<ParticleSystem> steamParticle;
    Ref<GameObject> sparksObject;
    // Played on a hit that leaves the bird alive, and on the last one.
    Ref<AudioSource> hitSound;
    Ref<AudioSource> dieSound;
    ControlType controlType = ControlType::point;
    float controlDamping = 1.0f;
    Ref<Slider> dampingSlider;
    Ref<Text> toggleControlButtonText;
    Ref<GameManager> gameManager;
    Ref<Text> hitsText;
    // The on-screen stick, shown only while it steers.
    Ref<AnalogJoystick> joystickController;
    // What a bullet does when it hits: its shooter cheers and it stops, hidden.
    std::function<void(GameObject& bullet)> onBulletHit;

    // Runtime.
    bool hit = false;
    Vec3 touchedPos{0.0f, 0.0f, 0.0f};
    Vec3 previousPos{0.0f, 0.0f, 0.0f};
    Vec3 delta{0.0f, 0.0f, 0.0f};
    Vec3 joysticTargetPos{0.0f, 0.0f, 0.0f};
    Vec3 jetpackTargetPos{0.0f, 0.0f, 0.0f};
    int hits = 0;
    float boundXMin = 0.0f, boundXMax = 0.0f, boundYMin = 0.0f, boundYMax = 0.0f;
    float targetRotation = 0.0f;
    bool direction = false;
    bool isDead = false;
    bool IsDead() const { return isDead; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // point → delta → joystick → jetpacki → tap → point.
    void toggleControlType();
    // The steering rate from the slider: twice its value, within 1 and 2.
    void setDamping();
    void DodgeRight();
    void DodgeLeft();
    void flipScale();
    // Back to life: simulated again, with no hits.
    void Revive();

    // The phrase naming a scheme on the toggle button.
    static const char* SchemeKey(ControlType type);
    // The bird's area for a screen of the given size, from the main camera at depth 10.
    void ComputeBounds(int screenWidth, int screenHeight);

private:
    void UpdatePoint(float dt);
    void UpdateDelta(float dt);
    void UpdateTap(float dt);
    void UpdateJoystick(float dt);
    void UpdateJetpack(float dt);
    void CheckDirection();
    void Tilt(float dt);
    void ClampToBounds(bool vertical);
    void ApplyBodyType();
    void TakeHit();
    void ShowHits();
    static Vec3 PointerWorld(Vec2 screen);
    // The pointer held this frame (mouse held, or the first touch resting or moving).
    static bool PointerHeld(Vec2& at);
    static bool PointerPressed(Vec2& at);

    int boundsWidth_ = 0;
    int boundsHeight_ = 0;
};

}  // namespace skyrun
