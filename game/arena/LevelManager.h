#pragma once
// The run's level and wave director: a level is a star hunt where every eaten star brings the
// next star and one more enemy; the last star ends the level at once or after a last wave of
// frenzied enemies (invert mode). It keeps the live enemies, places enemies and stars, runs
// invert mode (also started by a mystery box), opens the catalogue on first sightings and pays
// the level score. Levels come from the designed list, or are generated past its end.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/IAnalytics.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/RunContext.h"
#include "game/arena/StarOwner.h"
#include "game/common/CatalogueObjects.h"
#include "game/levels/LevelClass.h"

namespace skyrun {

class ColorCurvesEffect;
class GameObject;
class Text;

class LevelManager : public StarOwner {
public:
    // Scene-configured.
    // Handed by the run manager once the head is spawned.
    RunContext run;
    Ref<GameObject> skipLevelButton;
    // Shows the skip button (the developer god mode, set by the scene from the start-up flags).
    bool godMode = false;
    std::array<Template, kEnemyTypeCount> enemyTemplates{};
    Template starTemplate;
    Ref<GameObject> pointIndicator;
    std::vector<Vec3> cloudSpawnPoints;
    std::vector<Vec3> treeSpawnPoints;
    Ref<Animator> levelTitleAnimator;
    Ref<Text> levelTitleText;
    std::string invertNotificationIcon = "arena/loot_invert";
    // The inverted look on the game camera, on during invert mode.
    Ref<ColorCurvesEffect> invertColorEffect;
    float reverseRunSpeedMult = 2.5f;
    float reverseShootDelayMult = 0.5f;
    float waveDelay = 3.0f;
    float starEatTime = 1.0f;
    // The designed levels; the last record is never played as designed.
    std::vector<LevelClass> Levels;

    // Run state.
    bool isInvert = false;
    Ref<ArenaEnemy> enemy;
    int randomChance = 0;
    int enemiesInScene = 0;
    int starRemoved = 0;
    int levelSelector = 0;
    int priority = 0;
    int cloudRange = 0;
    int cloudCount = 0;
    int treeRange = 0;
    int treeCount = 0;
    std::vector<int> cloudSpawnInLevel;
    std::vector<int> treeSpawnInLevel;
    // Indices into the level record's spawn table.
    std::vector<int> currentEnemies;
    std::vector<Ref<ArenaEnemy>> enemiesInLevel;
    bool invertCountDown = false;
    bool isLootInvert = false;
    float currentInvertTime = 0.0f;
    bool noHitFlag = true;
    int selectionIndex = 0;

    void Start() override;
    void Update() override;

    int CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(int level) { currentLevel_ = level; }
    GameObject* Star() const { return star_.Get(); }
    bool NoHitFlag() const { return noHitFlag; }
    // The record of the level being played.
    const LevelClass& CurrentRecord() const;

    void RemoveStar();
    // The level's stars: eaten in `starEatTime` (1 s when unset), paying the star points of
    // the level, and removed when eaten.
    float StarEatTime() const override;
    int StarPoints() const override;
    void StarEaten() override { RemoveStar(); }
    void NextLevel();
    void Reverse(bool lootReverse);
    // Ends a mystery-box invert; the level goes on.
    void RemoveLootReverse();
    void PauseInvert() { invertCountDown = false; }
    void ResumeInvert();
    // Takes a live enemy out of the level: at once, or after its "Destroy" animation (2 s).
    // An enemy already removed stays removed and is not counted off twice.
    void RemoveEnemy(ArenaEnemy& enemyToRemove, bool destroyImidiate);
    void SkipLevel();
    void SetReverseSpeedMultiplier(float value) { reverseRunSpeedMult = value; }
    void Revive();
    // The head came back from a death: a level end skipped while it was dead happens now.
    void PlayerRevived();
    // The design tools: the whole list to the level design file, or the list from it. A file
    // that is missing or cannot be read is logged and the levels in use stay.
    void Save();
    void Load();
    void InsertLevel();
    void DeleteLevel();

    void SelectEnemies(bool starting);
    void MakeEnemy();
    void SpawnEnemy();
    void SpawnStar();

private:
    bool PlayerDead() const;
    LevelClass& Record();
    void ReserveRoom();
    void LogLevelEvent(std::string_view name);
    void RefillSpawnPoints();
    void ShowTitle(const std::string& text);
    void ShowLevelTitle(int shownNumber);
    GameObject* SpawnKind(EnemyTypes kind, float x);
    void PlaceTree(GameObject& spawned, EnemyTypes kind);
    void PlaceCloud(GameObject& spawned);
    void GiveUp();
    void FirstSighting(CatalogueObjects catalogueObject);
    void RemoveEveryEnemy();
    void EndInvertLook();
    void RemoveReverse();
    void EndLevel();
    void TickInvert();
    Routine ArriveAfter(float seconds);
    Routine NextLevelAfter(float seconds);
    Routine StartCountdownAfter(float seconds);
    void StopRoutineHandle(RoutineHandle& handle);
    void CancelArrivals();

    int currentLevel_ = 0;
    Ref<GameObject> star_;
    std::vector<RoutineHandle> arrivals_;
    RoutineHandle nextLevel_;
    RoutineHandle countdownStart_;
    // NextLevel came while the head was dead; it runs when the head is revived.
    bool nextLevelSkipped_ = false;
    // The level events' parameters, kept so that logging one copies no text.
    AnalyticsParams levelEventParams_{{"Level", std::int64_t{0}}};
};

}  // namespace skyrun
