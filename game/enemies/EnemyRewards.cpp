#include "game/enemies/EnemyRewards.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/services/PluginManager.h"

namespace skyrun {

namespace {

// How long a score pop-up stays (its animation pops and fades within it).
constexpr float kPopupSeconds = 1.2f;

}  // namespace

void EnemyRewards::PayBonus(GameManager& game, int amount, Vec3 at) {
    game.AddScore(amount);
    if (!game.bonusScoreText) return;
    Transform* canvas = game.worldCanvas ? &game.worldCanvas->transform() : nullptr;
    GameObject* popup = Instantiate(game.bonusScoreText, at, IdentityQuat(), canvas);
    if (auto* text = popup->GetComponentInChildren<Text>()) text->SetText(std::string("+").append(std::to_string(amount)));
    popup->world().Destroy(popup, kPopupSeconds);
}

void EnemyRewards::CountKill(GameManager& game) {
    game.enemiesKilled += 1;
    ISocialPlugin& social = PluginManager::socialPlugin();
    social.UnlockFirstKill();
    social.IncrementUltimateKiller();
    social.IncrementProKiller();
}

int EnemyRewards::EatenScore(EnemyTypes type) {
    switch (type) {
        case EnemyTypes::Sniper: return GameManager::SNIPER_KILL_POINT;
        case EnemyTypes::Assault: return GameManager::ASSAULT_KILL_POINT;
        case EnemyTypes::Soldier: return GameManager::SOLDIER_KILL_POINT;
        default: return 0;
    }
}

}  // namespace skyrun
