/*
 * Takes a star from its reveal to its end through contact and animation events. SetOnStar sets the
 * direction of the fill animation, and the events registered in Awake decide what follows: a fill
 * that has run back goes idle, the burst ends contact and pays the score, and the last event
 * reports to the owner. Update places the off-screen pointer and, in multiplayer, moves the two
 * contest timers that feed the progress bars.
 */
#include "game/arena/StarManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/EdgePointer.h"
#include "game/arena/GameAudio.h"
#include "game/arena/RunScore.h"

namespace skyrun {

namespace {

// The pointer looks at a point a little under the star's centre.
constexpr float kPointerDrop = 0.65f;

}  // namespace

void StarManager::Awake() {
    RegisterEvent("PlayExplosionSound", [this](const AnimationEventArg&) { PlayExplosionSound(); });
    RegisterEvent("DestroyMe", [this](const AnimationEventArg&) { DestroyMe(); });
    RegisterEvent("StopAnimation", [this](const AnimationEventArg&) { StopAnimation(); });
    RegisterEvent("StopBlowSound", [this](const AnimationEventArg&) { StopBlowSound(); });
}

void StarManager::Start() {
    if (revealSounds.empty() || !run.audio) return;
    const int pick = Random::RandInt(0, static_cast<int>(revealSounds.size()));
    run.audio->PlaySound(revealSounds[static_cast<std::size_t>(pick)].str());
}

float StarManager::StarEatTime() const {
    // A star without an owner fills in one second's worth of speed, a plain 1.0, which also keeps
    // the divisions by this value valid.
    return owner ? owner->StarEatTime() : 1.0f;
}

void StarManager::SetIndex(int index) {
    if (indexText) indexText->SetText(std::to_string(index));
}

void StarManager::SetOnStar(bool isOnStar) {
    onStar_ = isOnStar;
    // An eat time of 2 gives a speed of 0.5 on the star and about -0.17 off it. The owner's value
    // must not be zero, since it is a divisor.
    const float eatTime = StarEatTime();
    // The fill runs back three times slower than it fills.
    if (myAnimator) myAnimator->SetFloat("speed", isOnStar ? 1.0f / eatTime : -1.0f / eatTime / 3.0f);
    if (isOnStar && myAudioSource) myAudioSource->Play();
}

void StarManager::StopAnimation() {
    // The event can also be passed while the fill runs forward. A negative speed tells that it has
    // run back to its start, so a fill that is just beginning is not stopped.
    if (!myAnimator || myAnimator->GetFloat("speed") >= 0.0f) return;
    myAnimator->SetFloat("speed", 0.0f);
    myAnimator->SetTrigger("idle");
}

void StarManager::PlayExplosionSound() {
    // No contact after the burst, so a late one cannot start the fill again.
    if (contactArea) contactArea->SetEnabled(false);
    if (myAudioSource) {
        myAudioSource->Stop();
        if (!explosionSound.empty()) myAudioSource->PlayOneShot(SoundBank::Get(explosionSound));
    }
    if (run.score) run.score->AddScore(owner ? owner->StarPoints() : RunScore::STAR_POINT);
}

void StarManager::DestroyMe() {
    // Nothing is destroyed here; what happens to the object is left to the owner.
    if (owner) owner->StarEaten();
}

void StarManager::OnDestroy() {
    // The pointer belongs to the level; it must not keep pointing at a star that is gone.
    if (pointOffScreenIndicator) pointOffScreenIndicator->SetActive(false);
}

void StarManager::StopBlowSound() {
    if (myAudioSource) myAudioSource->Stop();
}

void StarManager::Update() {
    if (gametype == GameType::Multiplayer) UpdateContest();
    UpdatePointer();
}

void StarManager::UpdateContest() {
    // Number 1 raises blue and lowers red, a higher number does the reverse. At zero or below
    // neither reference is used and both timers drain.
    float& rising = playerNumber == 1 ? onStarTimerBlue : onStarTimerRed;
    float& falling = playerNumber == 1 ? onStarTimerRed : onStarTimerBlue;
    if (playerNumber >= 1) {
        rising += 1.0f;
        if (falling > 0.0f) falling -= 1.0f;
        Log::Info("blue " + std::to_string(onStarTimerBlue) + " red " +
                  std::to_string(onStarTimerRed));
    } else {
        if (onStarTimerBlue > 0.0f) onStarTimerBlue -= 0.2f;
        if (onStarTimerRed > 0.0f) onStarTimerRed -= 0.2f;
    }
    const float eatTime = StarEatTime();
    if (redProgressbar) redProgressbar->SetFillAmount(onStarTimerRed / eatTime);
    if (blueProgressbar) blueProgressbar->SetFillAmount(onStarTimerBlue / eatTime);
}

void StarManager::UpdatePointer() {
    if (!pointOffScreenIndicator) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vec3 at = transform().position();
    at.y -= kPointerDrop;
    const Vec3 v = camera->WorldToViewportPoint(at);
    // The depth test is needed because a point behind the camera can still project to x and y
    // between 0 and 1.
    const bool inView = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
    pointOffScreenIndicator->SetActive(!inView);
    if (inView) return;
    // On the top edge, above the star.
    EdgePointer::PinToTopEdge(*pointOffScreenIndicator, v.x);
}

}  // namespace skyrun
