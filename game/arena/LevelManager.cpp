#include "game/arena/LevelManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

void LevelManager::Awake() {
    currentLevel_ = DataStorage::GetLastLevel();
}

void LevelManager::ResumeInvert() {
    // Only a countdown with time left comes back.
    invertCountDown = currentInvertTime >= 0.1f;
}

void LevelManager::Update() {
    if (!invertCountDown) return;
    currentInvertTime -= Time::deltaTime();
    if (currentInvertTime >= 0.1f) {
        ShowInvertTime();
        return;
    }
    currentInvertTime = 0.0f;
    invertCountDown = false;
    RemoveLootReverse();
}

void LevelManager::RemoveEnemy(ArenaEnemy& enemyToRemove, bool destroyImidiate) {
    // An enemy is paid and removed once, whoever reports it next.
    if (enemyToRemove.IsDead()) return;
    const Ref<ArenaEnemy> removed(&enemyToRemove);
    std::erase(enemiesInLevel, removed);
    enemyToRemove.SetIsDead(true);
    GameObject& object = enemyToRemove.gameObject();
    if (destroyImidiate) {
        object.world().Destroy(&object);
        return;
    }
    if (auto* animator = object.GetComponentInChildren<Animator>()) animator->SetTrigger("Destroy");
    object.world().Destroy(&object, 2.0f);
}

void LevelManager::Reverse(bool lootReverse) {
    if (gameManager && gameManager->mysteryBoxItemText)
        gameManager->mysteryBoxItemText->SetPhrase("Game/Mystery Box Items/Invert");
    isInvert = true;
    for (const Ref<ArenaEnemy>& enemy : enemiesInLevel)
        if (enemy) enemy->Reverse();
    isLootInvert = lootReverse;
    currentInvertTime = lootReverse ? 5.0f : static_cast<float>(currentLevel_ + 1) * 0.5f;
    // The countdown keeps the label until it runs out: no timed hide.
    if (gameManager) gameManager->ShowNotification(invertNotificationIcon);
    Invoke([this] { invertCountDown = true; }, 1.0f);
}

void LevelManager::RemoveLootReverse() {
    isInvert = false;
    for (const Ref<ArenaEnemy>& enemy : enemiesInLevel)
        if (enemy) enemy->RemoveReverse();
    invertCountDown = false;
    if (gameManager) gameManager->HideNotification();
    if (gameManager && gameManager->mysteryBoxItemText)
        gameManager->mysteryBoxItemText->SetText("0.00");
}

void LevelManager::ShowInvertTime() {
    if (!gameManager || !gameManager->mysteryBoxItemText) return;
    char text[16] = {};
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(currentInvertTime));
    gameManager->mysteryBoxItemText->SetText(text);
}

}  // namespace skyrun
