#include "game/arena/EnergyBarController.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/PlayerControllerBase.h"

namespace skyrun {

namespace {

std::string TwoDecimals(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(seconds));
    return buffer;
}

}  // namespace

void EnergyBarController::Hit() {
    ++hits;
    if (playerController && playerController->maxHealth - hits <= 0) StartRegeneration();
}

void EnergyBarController::StartRegeneration() {
    Log::Info("Regenerate start.");
    startTime = Time::timeSinceLevelLoad();
    isRegenerating = true;
    if (regenerationText) {
        regenerationText->gameObject().SetActive(true);
        regenerationText->SetText(TwoDecimals(playerController->healthRegenerationTime));
    }
}

void EnergyBarController::CompleteRegeneration() {
    isRegenerating = false;
    dead_ = false;
    if (regenerationText) regenerationText->gameObject().SetActive(false);
    // After a revive the head counts every heart lost whatever the bar showed; follow it.
    if (playerController) hits = playerController->hits;
    --hits;
    if (playerController) playerController->RestoreFromDanger();
}

void EnergyBarController::Update() {
    if (!isRegenerating || !playerController || playerController->IsDead()) return;
    const float remaining =
        playerController->healthRegenerationTime - (Time::timeSinceLevelLoad() - startTime);
    if (regenerationText) regenerationText->SetText(TwoDecimals(remaining));
    if (remaining <= 0.1f) CompleteRegeneration();
}

void EnergyBarController::LateUpdate() {
    const int maxHealth = playerController ? playerController->maxHealth : 0;
    for (std::size_t j = 0; j < hearts.size(); ++j) {
        if (!hearts[j]) continue;
        const int index = static_cast<int>(j);
        hearts[j]->gameObject().SetActive(!dead_ && index < maxHealth);
        hearts[j]->color.a = index < maxHealth - hits ? 1.0f : 0.25f;
    }
}

}  // namespace skyrun
