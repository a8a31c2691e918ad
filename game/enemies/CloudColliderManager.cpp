#include "game/enemies/CloudColliderManager.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/common/Tags.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/EnemyRewards.h"
#include "game/services/PluginManager.h"

namespace skyrun {

namespace {

struct StrikeReward {
    int score = 0;
    float popupHeight = 0.0f;
};

StrikeReward RewardFor(EnemyTypes type) {
    switch (type) {
        case EnemyTypes::Soldier: return {GameManager::SOLDIER_KILL_POINT, 1.5f};
        case EnemyTypes::Assault: return {GameManager::ASSAULT_KILL_POINT, 1.5f};
        case EnemyTypes::Sniper: return {GameManager::SNIPER_KILL_POINT, 1.5f};
        case EnemyTypes::Big: return {GameManager::BIG_KILL_POINT, 2.5f};
        case EnemyTypes::Robot: return {GameManager::ROBOT_KILL_POINT, 3.0f};
        default: return {};
    }
}

}  // namespace

void CloudColliderManager::OnTriggerEnter2D(Collider2D& other) {
    if (!cloud || cloud->isHit || !other.gameObject().CompareTag(Tags::kEnemy)) return;
    if (auto* enemy = other.gameObject().GetComponentInParent<EnemyAIBase>()) Strike(*enemy);
}

void CloudColliderManager::Strike(EnemyAIBase& enemy) {
    // A soldier already taken out (eaten, struck) is not paid for again.
    if (enemy.IsDead()) return;
    const StrikeReward reward = RewardFor(enemy.enemyType);
    if (reward.score == 0) return;
    GameManager* game = cloud->gameManager.Get();
    if (!game) return;
    cloud->isHit = true;
    const Vec3 at = enemy.transform().position() + Vec3(0.0f, reward.popupHeight, 0.0f);
    if (game->levelManager) game->levelManager->RemoveEnemy(enemy, false);
    EnemyRewards::CountKill(*game);
    if (enemy.enemyType == EnemyTypes::Sniper) PluginManager::socialPlugin().IncrementSniperHunter();
    if (enemy.enemyType == EnemyTypes::Big) PluginManager::socialPlugin().IncrementBigGuyHunter();
    EnemyRewards::PayBonus(*game, reward.score, at);
}

void CloudColliderManager::OnCollisionEnter2D(const Collision2D& collision) {
    if (!cloud || !collision.gameObject().CompareTag(Tags::kPlayer)) return;
    Bump(collision.gameObject().transform().position());
}

void CloudColliderManager::Bump(Vec3 headPosition) {
    cloud->SetAttackType(2);
    cloud->PlayBumpSound();
    gameObject().SetActive(false);
    if (GameManager* game = cloud->gameManager.Get())
        EnemyRewards::PayBonus(*game, GameManager::HIT_CLOUD_BONUS,
                               headPosition + Vec3(0.0f, 1.5f, 0.0f));
    cloud->isHit = false;
}

}  // namespace skyrun
