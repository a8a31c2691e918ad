/*
 * Turns contacts with a cloud's zones into kills, bonuses and strike orders. Enemies entering a
 * trigger go to Strike, and the head colliding goes to Bump. The two are tied by the cloud's
 * `isHit`: Strike sets it and Bump clears it, and as it lives on the cloud, it holds for all zones
 * that point to the same cloud.
 */
#include "game/enemies/CloudColliderManager.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "game/arena/RunScore.h"
#include "game/arena/LevelManager.h"
#include "game/common/Tags.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/EnemyRewards.h"
#include "game/services/PluginManager.h"

namespace skyrun {

namespace {

// A score of 0 marks a kind that lightning does not kill.
struct StrikeReward {
    int score = 0;
    float popupHeight = 0.0f;
};

StrikeReward RewardFor(EnemyTypes type) {
    switch (type) {
        case EnemyTypes::Soldier: return {RunScore::SOLDIER_KILL_POINT, 1.5f};
        case EnemyTypes::Assault: return {RunScore::ASSAULT_KILL_POINT, 1.5f};
        case EnemyTypes::Sniper: return {RunScore::SNIPER_KILL_POINT, 1.5f};
        case EnemyTypes::Big: return {RunScore::BIG_KILL_POINT, 2.5f};
        case EnemyTypes::Robot: return {RunScore::ROBOT_KILL_POINT, 3.0f};
        // Other kinds, such as planes and clouds, get the zero reward and so pass through
        // unharmed.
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
    // Leaves before `isHit` is set, so an enemy that pays nothing does not use up the cloud's
    // kill.
    if (reward.score == 0) return;
    const RunContext& run = cloud->run;
    if (!run.score) return;
    cloud->isHit = true;
    // The place is taken before the enemy is removed, so the bonus does not depend on its state
    // afterwards. The height is added to y: a Robot at y 1 pays at y 4.
    const Vec3 at = enemy.transform().position() + Vec3(0.0f, reward.popupHeight, 0.0f);
    if (cloud->run.levelDirector) cloud->run.levelDirector->RemoveEnemy(enemy, false);
    EnemyRewards::CountKill(*run.score);
    if (enemy.enemyType == EnemyTypes::Sniper) PluginManager::socialPlugin().IncrementSniperHunter();
    if (enemy.enemyType == EnemyTypes::Big) PluginManager::socialPlugin().IncrementBigGuyHunter();
    EnemyRewards::PayBonus(run, reward.score, at);
}

void CloudColliderManager::OnCollisionEnter2D(const Collision2D& collision) {
    if (!cloud || !collision.gameObject().CompareTag(Tags::kPlayer)) return;
    Bump(collision.gameObject().transform().position());
}

void CloudColliderManager::Bump(Vec3 headPosition) {
    cloud->SetAttackType(2);
    cloud->PlayBumpSound();
    // Switches this zone off at once, so that a head still touching the cloud is not paid again;
    // the body comes back through its animation event.
    gameObject().SetActive(false);
    if (cloud->run.score)
        EnemyRewards::PayBonus(cloud->run, RunScore::HIT_CLOUD_BONUS,
                               headPosition + Vec3(0.0f, 1.5f, 0.0f));
    // Cleared even without a score, so the bump always gives the cloud a new kill.
    cloud->isHit = false;
}

}  // namespace skyrun
