/*
 * Directs the arena's levels: it spawns enemies and stars, runs the inverted phase and moves on to
 * the next level. SelectEnemies opens a level with one enemy and one star; further enemies come
 * from delayed arrivals and from each star removed before the last. RemoveStar drives progress:
 * the last star leads to EndLevel, directly or after the inverted phase, and NextLevel follows
 * once the title has been shown. The level records are working state, since spawning uses up their
 * enemyMax counts, and the spawn methods hand their random picks to one another through members.
 */
#include "game/arena/LevelManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/arena/GameAudio.h"
#include "game/arena/RunFlow.h"
#include "game/arena/RunHud.h"
#include "game/arena/RunScore.h"
#include "game/arena/StarManager.h"
#include "game/levels/LevelDesignFile.h"
#include "game/levels/LevelGenerator.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"

namespace skyrun {

namespace {

// The cloud and tree limits count placements within a level, not living enemies: removing an enemy
// does not lower the counters, and RefillSpawnPoints sets them back to 0.
constexpr int kCloudLimit = 3;
constexpr int kTreeLimit = 4;
constexpr float kTitleTime = 3.0f;
constexpr float kLootInvertTime = 5.0f;
// The countdown counts as finished below this many seconds, both when ticking and when resuming.
constexpr float kCountdownEnd = 0.1f;

// The translated phrase `key` with `word` replaced by `number`.
std::string TranslatedPhrase(const char* key, const char* word, int number) {
    std::string text = Platform::Localization().Translate(key);
    const std::string value = std::to_string(number);
    const std::string placeholder(word);
    // The search resumes behind the inserted digits, so every occurrence is replaced and the new
    // text is not scanned again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string TwoDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// Relies on the enum's order: a kind declared after Cloud01 is treated as a cloud.
bool IsCloud(EnemyTypes kind) {
    return kind >= EnemyTypes::Cloud01;
}

bool IsTree(EnemyTypes kind) {
    return kind == EnemyTypes::CannibalTree || kind == EnemyTypes::VacuumTree;
}

}  // namespace

// The order matters: the spawn points must be filled before the first enemy is placed, and Levels
// needs at least one record before ReserveRoom touches the last one.
void LevelManager::Start() {
    RefillSpawnPoints();
    if (Levels.empty()) {
        // Without a designed list every level is generated into this one slot.
        Log::Warning("no designed levels; every level is generated");
        Levels.emplace_back();
    }
    ReserveRoom();
    currentLevel_ = std::max(0, Saved().GetLastLevel());
    // The level number may run past the list while the selector stays on the last record: with 20
    // records, saved level 25 uses record 19.
    levelSelector = std::min(currentLevel_, static_cast<int>(Levels.size()) - 1);
    ShowLevelTitle(currentLevel_ + 1);
    SelectEnemies(true);
    if (skipLevelButton) skipLevelButton->SetActive(godMode);
}

// The arena is built and play is about to spawn: the room play needs is taken now, at load,
// so that level changes and spawns later reach the heap only past the busiest moments so far.
void LevelManager::ReserveRoom() {
    // Takes the larger of the generator's own maximum and the largest designed level, so the lists
    // fit either kind.
    std::size_t entries = LevelGenerator::kEntryCount;
    int enemies = LevelGenerator::kMostEnemies;
    for (const LevelClass& level : Levels) {
        entries = std::max(entries, level.enemies.size());
        enemies = std::max({enemies, level.maxEnemyCount, level.startingEnemyCount});
    }
    // Generated levels are written over the last record.
    Levels.back().enemies.reserve(LevelGenerator::kEntryCount);
    currentEnemies.reserve(entries);
    enemiesInLevel.reserve(static_cast<std::size_t>(enemies));
    arrivals_.reserve(static_cast<std::size_t>(enemies));
    BlockRecycler::Reserve();
}

void LevelManager::LogLevelEvent(std::string_view name) {
    // Writes into the first parameter in place, so levelEventParams_ must hold at least one entry.
    levelEventParams_.front().second = std::int64_t{currentLevel_};
    Platform::Analytics().LogEvent(name, levelEventParams_);
}

void LevelManager::Update() {
    if (invertCountDown) TickInvert();
}

// Outside the list this returns a static empty record, so the reference stays valid and callers
// need no check of their own.
const LevelClass& LevelManager::CurrentRecord() const {
    static const LevelClass kNone;
    if (levelSelector < 0 || levelSelector >= static_cast<int>(Levels.size())) return kNone;
    return Levels[static_cast<std::size_t>(levelSelector)];
}

// Unlike CurrentRecord this does not check the index, so levelSelector must point into Levels;
// Start, NextLevel and Load clamp it to the last record.
LevelClass& LevelManager::Record() {
    return Levels[static_cast<std::size_t>(levelSelector)];
}

bool LevelManager::PlayerDead() const {
    return run.flow && run.flow->HeadIsDead();
}

// The lists hold indices of free spawn points. Placing a tree or cloud removes its index, so two
// of them do not share a point within a level.
void LevelManager::RefillSpawnPoints() {
    cloudSpawnInLevel.clear();
    treeSpawnInLevel.clear();
    for (int i = 0; i < static_cast<int>(cloudSpawnPoints.size()); ++i) cloudSpawnInLevel.push_back(i);
    for (int i = 0; i < static_cast<int>(treeSpawnPoints.size()); ++i) treeSpawnInLevel.push_back(i);
    cloudCount = 0;
    treeCount = 0;
}

void LevelManager::ShowTitle(const std::string& text) {
    if (levelTitleText) levelTitleText->SetText(text);
    if (!levelTitleAnimator) return;
    // Off and on again, so the banner's show animation starts from its beginning.
    levelTitleAnimator->gameObject().SetActive(false);
    levelTitleAnimator->gameObject().SetActive(true);
    Ref<Animator> title = levelTitleAnimator;
    Invoke(
        [title] {
            if (title) title->SetTrigger("hide");
        },
        kTitleTime);
}

void LevelManager::ShowLevelTitle(int shownNumber) {
    // Titles count from 1 while currentLevel_ counts from 0, so callers pass the number already
    // shifted.
    ShowTitle(TranslatedPhrase("Game/LevelNo", "LevelNo", shownNumber));
}

void LevelManager::SelectEnemies(bool starting) {
    LogLevelEvent("Level Start");
    // The last slot is rewritten for each level that reaches it. With 20 records, levels 0 to 18
    // play their own record and level 19 onward is generated into record 19, with fresh enemy
    // counts each time.
    if (currentLevel_ >= static_cast<int>(Levels.size()) - 1)
        LevelGenerator::GenerateInto(currentLevel_, Record());
    // The flag still describes the level just finished, so it has to be read before the next line
    // resets it; the first level of a run has no predecessor to reward.
    if (!starting && noHitFlag) PluginManager::socialPlugin().UnlockNoHurt();
    noHitFlag = true;
    enemiesInScene = 0;
    starRemoved = 0;
    MakeEnemy();
    SpawnStar();
}

// Only the highest priority that still has enemies left takes part. With priorities 3, 2, 2 and 1
// and remaining counts 0, 1, 4 and 5, priority becomes 2 and currentEnemies holds table indices 1
// and 2. The arrival is counted before the cap is checked, hence the comparison with <=.
void LevelManager::MakeEnemy() {
    enemiesInScene += 1;
    const std::vector<LeveledEnemyClass>& table = Record().enemies;
    priority = 0;
    for (const LeveledEnemyClass& entry : table)
        if (entry.enemyMax > 0) priority = std::max(priority, entry.spawnPriority);
    currentEnemies.clear();
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (table[i].spawnPriority == priority && table[i].enemyMax > 0) currentEnemies.push_back(i);
    if (enemiesInScene <= Record().maxEnemyCount && !currentEnemies.empty()) SpawnEnemy();
}

void LevelManager::SpawnEnemy() {
    std::vector<LeveledEnemyClass>& table = Record().enemies;
    // randomChance indexes currentEnemies, whose value in turn indexes the table. It stays in a
    // member because GiveUp needs the same pick to close the entry.
    randomChance = Random::RandInt(0, static_cast<int>(currentEnemies.size()));
    const int chosen = currentEnemies[static_cast<std::size_t>(randomChance)];
    const EnemyTypes kind = table[static_cast<std::size_t>(chosen)].enemyType;
    // A spawn from a one-off group uses one count of every member of the group.
    for (int candidate : currentEnemies) {
        // Two candidates marked useOnce with one count each both drop to 0, whichever is drawn; an
        // unmarked candidate loses a count only when it is drawn itself.
        LeveledEnemyClass& entry = table[static_cast<std::size_t>(candidate)];
        if (entry.useOnce || candidate == chosen) entry.enemyMax -= 1;
    }
    const float x = static_cast<float>(Random::RandInt(-9, 9));
    GameObject* spawned = SpawnKind(kind, x);
    ArenaEnemy* arrived = spawned ? spawned->GetComponentInChildren<ArenaEnemy>() : nullptr;
    if (!arrived) {
        if (spawned) {
            Log::Warning("enemy template without an enemy behaviour; it is left out");
            World::Current().Destroy(spawned);
        }
        GiveUp();
        return;
    }
    enemy = arrived;
    arrived->run = run;
    // Difficulty grows by one every six levels: level 0 gives 1.0, level 3 gives 1.5 and level 6
    // gives 2.0.
    arrived->SetDifficulty(static_cast<float>(currentLevel_) / 6.0f + 1.0f);
    arrived->enemyType = kind;
    enemiesInLevel.push_back(arrived);
    // Placement uses the index SpawnKind left in treeRange or cloudRange, so it must happen before
    // another spawn draws a new one.
    if (IsTree(kind)) PlaceTree(*spawned, kind);
    if (IsCloud(kind)) PlaceCloud(*spawned);
    currentEnemies.clear();
    priority = 0;
    enemy.Reset();
    // Each spawn below the starting count schedules one more, so the opening enemies arrive one
    // after another, waveDelay apart, instead of all at once.
    if (enemiesInScene < Record().startingEnemyCount) {
        // Arrivals that came already make room, so the list stays within the level's caps.
        const RoutineScheduler& routines = gameObject().world().routines();
        std::erase_if(arrivals_, [&routines](RoutineHandle handle) { return !routines.IsRunning(handle); });
        arrivals_.push_back(StartRoutine(ArriveAfter(waveDelay)));
    }
}

// Spawns the kind's template, or nothing when its limit is reached or it has no template.
GameObject* LevelManager::SpawnKind(EnemyTypes kind, float x) {
    // The kind's enum value doubles as its template index, so enemyTemplates must follow the
    // enum's order.
    std::size_t index = static_cast<std::size_t>(kind);
    Vec3 at{x, 0.0f, 0.0f};
    if (IsCloud(kind)) {
        if (cloudCount >= kCloudLimit || cloudSpawnInLevel.empty()) return nullptr;
        cloudRange = Random::RandInt(0, static_cast<int>(cloudSpawnInLevel.size()));
        // Whatever cloud kind the table asked for, the template is drawn anew from indices 9 to
        // 11.
        index = static_cast<std::size_t>(Random::RandInt(9, 12));
    } else if (IsTree(kind)) {
        if (treeCount >= kTreeLimit || treeSpawnInLevel.empty()) return nullptr;
        treeRange = Random::RandInt(0, static_cast<int>(treeSpawnInLevel.size()));
    } else if (kind == EnemyTypes::AirPlane) {
        at = {17.0f, Random::Rand(7.0f, 10.0f), -0.25f};
    }
    if (index >= enemyTemplates.size() || !enemyTemplates[index]) {
        Log::Warning("no enemy template for kind " + std::to_string(index));
        return nullptr;
    }
    GameObject* spawned = Instantiate(enemyTemplates[index], at, IdentityQuat());
    // Sightings are reported only after the template has been spawned, so a kind that could not
    // appear is not marked as seen.
    if (IsCloud(kind)) FirstSighting(CatalogueObjects::Cloud);
    if (IsTree(kind)) FirstSighting(CatalogueObjects::Tree);
    if (kind == EnemyTypes::AirPlane) FirstSighting(CatalogueObjects::AirPlane);
    return spawned;
}

void LevelManager::PlaceTree(GameObject& spawned, EnemyTypes kind) {
    const std::size_t slot = static_cast<std::size_t>(treeRange);
    const int point = treeSpawnInLevel[slot];
    Vec3 at{treeSpawnPoints[static_cast<std::size_t>(point)].x + Random::Rand(-1.0f, 1.0f),
            Random::Rand(-1.7f, -1.4f), 0.0f};
    if (kind == EnemyTypes::VacuumTree) at.y += 1.2f;
    spawned.transform().SetPosition(at);
    treeSpawnInLevel.erase(treeSpawnInLevel.begin() + treeRange);
    treeCount += 1;
    if (at.x > 0.0f) {
        Vec3 scale = spawned.transform().localScale();
        scale.x = -scale.x;
        spawned.transform().SetLocalScale(scale);
    }
}

void LevelManager::PlaceCloud(GameObject& spawned) {
    const int point = cloudSpawnInLevel[static_cast<std::size_t>(cloudRange)];
    spawned.transform().SetPosition(
        {cloudSpawnPoints[static_cast<std::size_t>(point)].x + Random::Rand(-1.5f, 1.5f),
         Random::Rand(8.0f, 11.0f), 0.0f});
    // Erased only after the position was read, because the erase shifts the later indices in the
    // list.
    cloudSpawnInLevel.erase(cloudSpawnInLevel.begin() + cloudRange);
    cloudCount += 1;
}

// The chosen entry cannot be placed: close it and try the others at once.
void LevelManager::GiveUp() {
    // The pick must be read before currentEnemies is cleared. Setting enemyMax to 0 takes the
    // entry out of the next selection, so the calls between MakeEnemy and GiveUp end at the latest
    // when no entry is left. Lowering enemiesInScene undoes the count MakeEnemy is about to add
    // again.
    const int chosen = currentEnemies[static_cast<std::size_t>(randomChance)];
    Record().enemies[static_cast<std::size_t>(chosen)].enemyMax = 0;
    enemiesInScene -= 1;
    currentEnemies.clear();
    priority = 0;
    MakeEnemy();
}

void LevelManager::FirstSighting(CatalogueObjects catalogueObject) {
    // The saved status limits each catalogue entry to one showing, across runs as well.
    if (Saved().GetCatalogueShownStatus(catalogueObject)) return;
    Saved().SetCatalogueShownStatus(catalogueObject);
    if (run.flow) run.flow->ShowCatalogue(catalogueObject);
}

void LevelManager::SpawnStar() {
    if (!starTemplate) {
        Log::Warning("no star template; the level cannot be won");
        return;
    }
    const Vec3 at{Random::Rand(-8.5f, 9.0f), Random::Rand(2.5f, 11.1f), 0.0f};
    GameObject* star = Instantiate(starTemplate, at, IdentityQuat());
    star_ = star;
    if (auto* manager = star->GetComponentInChildren<StarManager>()) {
        manager->run = run;
        manager->owner = this;
        // The index is the number of stars still to collect, this one included: with 3 starting
        // stars and 1 removed it is 2.
        manager->SetIndex(Record().startingStarCount - starRemoved);
        manager->pointOffScreenIndicator = pointIndicator;
    }
}

float LevelManager::StarEatTime() const {
    // A zero or negative setting falls back to one second.
    return starEatTime > 0.0f ? starEatTime : 1.0f;
}

int LevelManager::StarPoints() const {
    return RunScore::STAR_POINT * (currentLevel_ + 1);
}

void LevelManager::RemoveStar() {
    starRemoved += 1;
    if (star_) World::Current().Destroy(star_.Get());
    star_.Reset();
    PluginManager::socialPlugin().IncrementBreak50();
    PluginManager::socialPlugin().IncrementBreak150();
    // While stars remain, each one taken brings the next star and tries for one more enemy, so the
    // field fills up as the level advances.
    if (starRemoved < Record().startingStarCount) {
        SpawnStar();
        MakeEnemy();
        return;
    }
    // Enemies still on their way would land in the next level, over its cap.
    CancelArrivals();
    // On a level with an inverted phase the last star does not end it; RemoveReverse calls
    // EndLevel when the countdown runs out.
    if (Record().hasInvert) {
        ShowTitle(TranslatedPhrase("Game/LastWave", "WaveDur", (currentLevel_ + 1) / 2));
        Reverse(false);
        return;
    }
    EndLevel();
}

// Clears the arena, shows the next number and starts the next level after the title.
void LevelManager::EndLevel() {
    RemoveEveryEnemy();
    // currentLevel_ has not advanced yet and titles count from 1, so finishing level 0 announces
    // level 2.
    ShowLevelTitle(currentLevel_ + 2);
    // A pending change is dropped first, so that two calls cannot advance two levels.
    StopRoutineHandle(nextLevel_);
    nextLevel_ = StartRoutine(NextLevelAfter(kTitleTime));
}

void LevelManager::NextLevel() {
    // The head may die while the title is up. The change is then remembered, and PlayerRevived
    // carries it out.
    if (PlayerDead()) {
        nextLevelSkipped_ = true;
        return;
    }
    nextLevelSkipped_ = false;
    LogLevelEvent("Level Complete");
    if (run.score) run.score->AddScore(RunScore::LEVEL_POINT * (currentLevel_ + 1));
    RefillSpawnPoints();
    // The event and the points above belong to the finished level, so they must read the index
    // before it grows.
    currentLevel_ += 1;
    levelSelector = currentLevel_;
    Saved().SaveLastLevel(currentLevel_);
    levelSelector = std::min(levelSelector, static_cast<int>(Levels.size()) - 1);
    // Room again for twice the busiest moment so far: a wave bigger than any before takes its
    // memory here, between levels, rather than in the middle of the fight.
    BlockRecycler::Reserve();
    SelectEnemies(false);
}

void LevelManager::PlayerRevived() {
    if (nextLevelSkipped_) NextLevel();
}

// While inverted nothing changes. Otherwise the star is replaced by one at a new random place,
// with the same index, because starRemoved is untouched.
void LevelManager::Revive() {
    if (isInvert) return;
    if (star_) World::Current().Destroy(star_.Get());
    SpawnStar();
}

void LevelManager::RemoveEveryEnemy() {
    // Each pass shortens the list: RemoveEnemy erases its enemy even if that is already dead, and
    // an empty reference is popped here.
    while (!enemiesInLevel.empty()) {
        ArenaEnemy* last = enemiesInLevel.back().Get();
        if (last)
            RemoveEnemy(*last, false);
        else
            enemiesInLevel.pop_back();
    }
}

void LevelManager::RemoveEnemy(ArenaEnemy& enemyToRemove, bool destroyImidiate) {
    std::erase_if(enemiesInLevel, [&enemyToRemove](const Ref<ArenaEnemy>& live) {
        return !live || live.Get() == &enemyToRemove;
    });
    // Several things may report one enemy gone (a tree, thunder, the level's end).
    if (enemyToRemove.IsDead()) return;
    // Reached once per enemy, because the dead flag is set right after; a second report therefore
    // cannot lower the count again.
    enemiesInScene -= 1;
    enemyToRemove.SetIsDead(true);
    GameObject& object = enemyToRemove.gameObject();
    if (destroyImidiate) {
        World::Current().Destroy(&object);
        return;
    }
    if (auto* animator = object.GetComponentInChildren<Animator>()) animator->SetTrigger("Destroy");
    // The object stays for two more seconds so that its Destroy animation can play.
    World::Current().Destroy(&object, 2.0f);
}

void LevelManager::Reverse(bool lootReverse) {
    if (run.hud) run.hud->WriteNotificationPhrase("Game/Mystery Box Items/Invert");
    if (run.audio) run.audio->PlayInvertMusic();
    isInvert = true;
    if (invertColorEffect) invertColorEffect->SetEnabled(true);
    if (run.camera) run.camera->SetBool("IsInvert", true);
    for (const Ref<ArenaEnemy>& live : enemiesInLevel)
        if (live) live->ApplyReverse();
    isLootInvert = lootReverse;
    // An inversion from loot lasts 5 seconds, one that closes a level half a second per level
    // number: level index 9 gets 5 seconds, index 19 gets 10. The time starts running only when
    // StartCountdownAfter sets invertCountDown one second later.
    currentInvertTime = lootReverse ? kLootInvertTime : static_cast<float>(currentLevel_ + 1) * 0.5f;
    if (run.hud) run.hud->ShowNotification(invertNotificationIcon);
    StopRoutineHandle(countdownStart_);
    countdownStart_ = StartRoutine(StartCountdownAfter(1.0f));
}

void LevelManager::ResumeInvert() {
    // Only a countdown with time left comes back.
    invertCountDown = currentInvertTime >= kCountdownEnd;
}

void LevelManager::TickInvert() {
    currentInvertTime -= Time::deltaTime();
    if (run.hud) run.hud->WriteNotification(TwoDecimals(std::max(currentInvertTime, 0.0f)));
    if (currentInvertTime >= kCountdownEnd) return;
    // With the rest set to 0, a later ResumeInvert does not start the finished countdown again.
    currentInvertTime = 0.0f;
    invertCountDown = false;
    if (isLootInvert)
        RemoveLootReverse();
    else
        RemoveReverse();
}

// Music, colours and the camera back to normal, the countdown and its notification away.
void LevelManager::EndInvertLook() {
    if (run.audio) run.audio->PlayGameMusic();
    isInvert = false;
    if (invertColorEffect && invertColorEffect->enabled()) invertColorEffect->SetEnabled(false);
    if (run.camera) run.camera->SetBool("IsInvert", false);
    invertCountDown = false;
    // A start still waiting would otherwise switch the countdown on again after the look has
    // ended.
    StopRoutineHandle(countdownStart_);
    if (!run.hud) return;
    run.hud->HideNotification();
    run.hud->WriteNotification("0.00");
}

// The level goes on after a loot inversion, so the living enemies are turned back; RemoveReverse
// needs no such step because EndLevel removes them.
void LevelManager::RemoveLootReverse() {
    for (const Ref<ArenaEnemy>& live : enemiesInLevel)
        if (live) live->UndoReverse();
    EndInvertLook();
}

void LevelManager::RemoveReverse() {
    EndInvertLook();
    EndLevel();
}

// Old timers have to go before RemoveReverse, which schedules the new title's hiding and the next
// level; cancelling afterwards would drop those as well.
void LevelManager::SkipLevel() {
    CancelArrivals();
    StopRoutineHandle(nextLevel_);
    StopRoutineHandle(countdownStart_);
    CancelInvoke();
    nextLevelSkipped_ = false;
    if (star_) World::Current().Destroy(star_.Get());
    star_.Reset();
    RemoveReverse();
}

void LevelManager::Save() {
    std::string error;
    if (!LevelDesignFile::Write(LevelDesignFile::SavePath(), Levels, error)) {
        Log::Warning("Save failed: " + error);
        return;
    }
    Log::Info("Save completed");
}

void LevelManager::Load() {
    const std::filesystem::path path = LevelDesignFile::LoadPath();
    std::error_code missing;
    // The overload with an error code reports a path that cannot be examined as missing instead of
    // throwing.
    if (!std::filesystem::exists(path, missing)) {
        Log::Info("Load failed. file not exits");
        return;
    }
    std::string error;
    // The file is read into a separate list first, so a failed load leaves the current levels as
    // they were.
    std::optional<std::vector<LevelClass>> loaded = LevelDesignFile::ReadPlayable(path, error);
    if (!loaded) {
        Log::Warning("Load failed: " + error);
        return;
    }
    Levels = std::move(*loaded);
    // The level in play keeps a record to play from in the new list.
    levelSelector = std::min(currentLevel_, static_cast<int>(Levels.size()) - 1);
    Log::Info("Load Completed");
}

void LevelManager::InsertLevel() {
    // An index past the end appends: with 3 levels, a selection of 7 inserts at position 3.
    // DeleteLevel ignores such an index instead.
    const int at = std::clamp(selectionIndex, 0, static_cast<int>(Levels.size()));
    Levels.insert(Levels.begin() + at, LevelClass{});
}

void LevelManager::DeleteLevel() {
    if (selectionIndex < 0 || selectionIndex >= static_cast<int>(Levels.size())) return;
    Levels.erase(Levels.begin() + selectionIndex);
}

Routine LevelManager::ArriveAfter(float seconds) {
    co_await Seconds{seconds};
    MakeEnemy();
}

Routine LevelManager::NextLevelAfter(float seconds) {
    co_await Seconds{seconds};
    // The handle is cleared before the level changes, so nothing called from NextLevel can stop
    // the routine that is running it.
    nextLevel_ = {};
    NextLevel();
}

Routine LevelManager::StartCountdownAfter(float seconds) {
    co_await Seconds{seconds};
    countdownStart_ = {};
    // A dead head holds the countdown; the revive resumes it.
    if (PlayerDead()) co_return;
    invertCountDown = true;
    // The catalogue entry waits until the countdown really starts, so a head that died during the
    // delay does not use it up.
    FirstSighting(CatalogueObjects::Invert);
}

void LevelManager::StopRoutineHandle(RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    handle = {};
}

// Stops the arrivals still waiting; those that already came are no longer running and are simply
// dropped from the list.
void LevelManager::CancelArrivals() {
    for (RoutineHandle& handle : arrivals_) StopRoutineHandle(handle);
    arrivals_.clear();
}

}  // namespace skyrun
