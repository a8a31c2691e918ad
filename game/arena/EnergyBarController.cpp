/*
 * Floats a row of hearts after the player and plays each loss and recovery on them through
 * animator triggers. Hit counts at once but shows the loss after a delay; losing heart 0 starts a
 * countdown that Update runs, and its end gives that heart back and tells the player. The hearts
 * are indexed from 0, and the next one to lose follows from the maximum and `hits`. One stored
 * routine handle times the hiding of the bar.
 */
#include "game/arena/EnergyBarController.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/Blends.h"

namespace skyrun {

namespace {

constexpr float kBuildDelay = 0.1f;
constexpr float kDeductDelay = 0.45f;
constexpr float kShowTime = 2.0f;
// The countdown ends with this much left, so a regeneration time of 10 seconds completes after
// about 9.9.
constexpr float kRegenerationEnd = 0.1f;

std::string TwoDecimals(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(seconds));
    return buffer;
}

}  // namespace

// Without a player there are no hearts to build.
int EnergyBarController::MaxHealth() const {
    return playerController ? playerController->maxHealth : 0;
}

void EnergyBarController::Start() {
    StartRoutine(BuildAfter(kBuildDelay));
}

// Waits for the follower's bonus hearts, which are applied when the head starts.
Routine EnergyBarController::BuildAfter(float seconds) {
    co_await Seconds{seconds};
    BuildHearts();
    HideLater(kShowTime);
}

void EnergyBarController::BuildHearts() {
    if (!heartsContainer || !heartImage) return;
    const int count = MaxHealth();
    for (int j = 0; j < count; ++j) {
        GameObject* heart = Instantiate(heartImage, &heartsContainer->transform());
        if (auto* rect = heart->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({static_cast<float>(j) * kHeartSpacing, 0.0f});
        // The last pass decides the width: three hearts give two spacings, from the first heart's
        // position to the last.
        heartsContainer->SetSize({static_cast<float>(j) * kHeartSpacing, kHeartSpacing});
        // The place in this list is the heart's number that Trigger takes.
        hearts.push_back(heart->GetComponent<Image>());
    }
    if (auto* text = regenerationText ? regenerationText->gameObject().GetComponent<RectTransform>()
                                      : nullptr)
        text->SetAnchoredPosition({-0.5f * static_cast<float>(count - 1) * kHeartSpacing, kHeartSpacing});
}

void EnergyBarController::Update() {
    if (playerController) {
        const Vec3 target = playerController->transform().position() + offset;
        transform().SetPosition(Lerp(transform().position(), target,
                                     SmoothFactor(damping, Time::deltaTime())));
    }
    // Death stops the display and the completion, but startTime stays, so the time spent dead
    // still counts.
    if (!isRegenerating || !playerController || playerController->IsDead()) return;
    const float remaining =
        playerController->healthRegenerationTime - (Time::timeSinceLevelLoad() - startTime);
    if (regenerationText) regenerationText->SetText(TwoDecimals(remaining));
    if (remaining <= kRegenerationEnd) CompleteRegeneration();
}

void EnergyBarController::Hit() {
    // Keeps an earlier hide from closing the bar during this hit.
    CancelHide();
    if (myAnimator) myAnimator->SetTrigger("Show");
    hits += 1;
    StartRoutine(Deduct());
}

Routine EnergyBarController::Deduct() {
    co_await Seconds{kDeductDelay};
    // Hearts go from the highest number down: with 3, the first hit takes heart 2 and the third
    // takes heart 0.
    const int heart = MaxHealth() - hits;
    Trigger(heart, "Deduct");
    // While hearts remain the bar just hides again; at heart 0 it stays up for the countdown.
    if (heart > 0) {
        HideLater(kShowTime);
        co_return;
    }
    Log::Info("Regenerate start.");
    Trigger(heart, "Regenerate");
    if (regenerationText) {
        regenerationText->gameObject().SetActive(true);
        regenerationText->SetText(TwoDecimals(playerController->healthRegenerationTime));
    }
    startTime = Time::timeSinceLevelLoad();
    isRegenerating = true;
}

void EnergyBarController::CompleteRegeneration() {
    isRegenerating = false;
    if (regenerationText) regenerationText->gameObject().SetActive(false);
    // Must come before the decrement: 3 hits of 3 address heart 0. Afterwards `hits` is 2, so the
    // next hit takes heart 0 again and starts a new countdown.
    Trigger(MaxHealth() - hits, "CompleteRegeneration");
    hits -= 1;
    if (playerController) playerController->RestoreFromDanger();
    // Recorded, so a hit within the next 2 s keeps the bar up.
    HideLater(kShowTime);
}

void EnergyBarController::Revive() {
    // After an eaten death hearts may still show: take away all but heart 0, which comes back.
    for (int heart = MaxHealth() - hits - 1; heart >= 1; --heart) Trigger(heart, "Deduct");
    // Makes CompleteRegeneration pick heart 0 and leave exactly one heart, whatever the count was
    // at death.
    hits = MaxHealth();
    CancelHide();
    if (myAnimator) myAnimator->SetTrigger("Show");
    CompleteRegeneration();
}

void EnergyBarController::Die() {
    HideLater(0.5f);
}

void EnergyBarController::Trigger(int heart, const char* trigger) {
    // Ignores hits beyond the last heart and calls made before the hearts are built.
    if (heart < 0 || heart >= static_cast<int>(hearts.size())) return;
    if (!hearts[static_cast<std::size_t>(heart)]) return;
    if (auto* animator = hearts[static_cast<std::size_t>(heart)]->gameObject().GetComponent<Animator>())
        animator->SetTrigger(trigger);
}

void EnergyBarController::HideLater(float seconds) {
    // Replaces a pending hide, so the latest call sets the time.
    CancelHide();
    hideCorutione = StartRoutine(HideAfter(seconds));
}

Routine EnergyBarController::HideAfter(float seconds) {
    co_await Seconds{seconds};
    // Cleared once the wait is over, so a later CancelHide does not stop a routine that has ended.
    hideCorutione = {};
    if (myAnimator) myAnimator->SetTrigger("Hide");
}

void EnergyBarController::CancelHide() {
    if (hideCorutione) StopRoutine(hideCorutione);
    hideCorutione = {};
}

}  // namespace skyrun
