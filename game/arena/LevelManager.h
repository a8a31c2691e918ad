#pragma once
// The run's level and wave director. For now it keeps only what the run manager, the head,
// the enemies and the mystery boxes use: the level number, the current star, the hit-free
// flag, the live enemies with their removal, the enemy templates and the invert mode.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/arena/ArenaEnemy.h"
#include "game/common/EnemyTypes.h"

namespace skyrun {

class GameManager;
class GameObject;

class LevelManager : public Component {
public:
    // True until the head is hit in the current level.
    bool noHitFlag = true;
    // The invert countdown is running.
    bool invertCountDown = false;
    // Seconds left on the invert countdown (none runs yet).
    float currentInvertTime = 0.0f;
    // Invert mode is on (enemies frenzied).
    bool isInvert = false;
    // The running invert came from a mystery box.
    bool isLootInvert = false;
    Ref<GameManager> gameManager;
    // One template per enemy kind, indexed by EnemyTypes.
    std::array<Template, kEnemyTypeCount> enemyTemplates{};
    std::string invertNotificationIcon = "arena/loot_invert";
    // The live enemies of the level.
    std::vector<Ref<ArenaEnemy>> enemiesInLevel;

    void Awake() override;
    void Update() override;
    // Zero-based level of the run (starts at the stored last level).
    int CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(int level) { currentLevel_ = level; }
    // The current star object (its StarManager is on it or below it).
    GameObject* Star() const { return star_.Get(); }
    void SetStar(GameObject* star) { star_ = star; }

    void PauseInvert() { invertCountDown = false; }
    void ResumeInvert();
    // Takes a live enemy out of the level: at once, or after its "Destroy" animation (2 s).
    void RemoveEnemy(ArenaEnemy& enemyToRemove, bool destroyImidiate);
    // Starts invert mode: 5 s from a mystery box.
    void Reverse(bool lootReverse);
    // Ends a mystery-box invert; the level goes on.
    void RemoveLootReverse();

private:
    void ShowInvertTime();

    int currentLevel_ = 0;
    Ref<GameObject> star_;
};

}  // namespace skyrun
