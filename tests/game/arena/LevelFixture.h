#pragma once
// A headless "Level" scene with in-memory saved data, recorded platform services and sound and
// a scripted ad service, stepped at 1/60 s with scripted touches and keys. Unless a test asks
// for other levels, the run plays quiet levels without enemies whose star is never eaten, so
// tests of the head and the run see only what they do themselves; no catalogue page opens.
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/fakes/RecordingAnalytics.h"
#include "engine/platform/fakes/RecordingHaptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/save/DataStorage.h"
#include "game/scenes/LevelScene.h"
#include "game/services/IAdsPlugin.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"
#include "game/session/FreshSession.h"
#include "support/AppFixture.h"

namespace skyrun::test {

// An ad service the test drives: it answers availability as told and keeps the callbacks of
// the last show so the test can play the video's start and end.
class ScriptedAds final : public IAdsPlugin {
public:
    bool available = false;
    int requests = 0;
    int shows = 0;
    BoolAction start;
    BoolAction done;

    void ShowBanner() override {}
    void ShowRewardedAds(BoolAction startAction, BoolAction callback) override {
        ++shows;
        start = std::move(startAction);
        done = std::move(callback);
    }
    void ShowTestingSuite() override {}
    bool IsRewardedAdAvailable() override { return available; }
    void requestRewardedAd() override { ++requests; }
};

class LevelFixture : public FreshSession, public AppFixture {
protected:
    static constexpr Vec2 kRight{1500.0f, 400.0f};
    static constexpr Vec2 kLeft{300.0f, 400.0f};

    LevelFixture() {
        Platform::SetPrefs(&prefs);
        Platform::SetAnalytics(&analytics);
        Platform::SetHaptics(&haptics);
        PluginManager::Reset();
        auto scripted = std::make_unique<ScriptedAds>();
        ads = scripted.get();
        PluginManager::SetAdsPlugin(std::move(scripted));
        // The tests end runs with the developer kill key.
        session.developerKeys = true;
        LevelScene::Register();
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("Menu Stand-in"); });
        Screen::SetSize(1920, 1080);
        auto recording = std::make_unique<RecordingAudioBackend>();
        heard = recording.get();
        app.audio().UseBackend(std::move(recording));
        // Every page seen before, so no first sighting freezes the game behind its page.
        for (const CatalogueObjects page : {CatalogueObjects::AirPlane, CatalogueObjects::Cloud,
                                            CatalogueObjects::Tree, CatalogueObjects::Invert})
            Saved().SetCatalogueShownStatus(page);
    }
    ~LevelFixture() override {
        Time::SetTimeScale(1.0f);
        PluginManager::Reset();
        Platform::SetPrefs(nullptr);
        Platform::SetAnalytics(nullptr);
        Platform::SetHaptics(nullptr);
    }

    static std::vector<LevelClass> QuietLevels() {
        LevelClass quiet;
        quiet.startingStarCount = 3;
        quiet.maxEnemyCount = 0;
        return {quiet, quiet};
    }

    // Loads "Level" with the fixture's levels and runs its first frames, so the head exists
    // and has started.
    void StartLevel() {
        ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
        level = world().FindObjectOfType<LevelManager>();
        ASSERT_NE(level, nullptr);
        if (!sceneLevels) {
            level->Levels = levels;
            level->starEatTime = starEatTime;
        }
        if (!withStar) level->starTemplate = {};
        PrepareLevel();
        Frames(2);
        game = world().FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
        player = game->playerController.Get();
        ASSERT_NE(player, nullptr);
    }

    // Spawns `name` as the level director does and lists it among the live enemies.
    template <typename T = EnemyAIBase>
    T* Spawn(const char* name, EnemyTypes type, Vec3 at) {
        GameObject* object = Instantiate(Template::Find(name), at, IdentityQuat());
        auto* enemy = object->GetComponent<T>();
        if (!enemy) return nullptr;
        Enlist(*enemy, type);
        return enemy;
    }

    void Enlist(EnemyAIBase& enemy, EnemyTypes type) {
        enemy.run = game->Context();
        enemy.enemyType = type;
        level->enemiesInLevel.emplace_back(&enemy);
    }

    // Called once the scene is built and before its first frame.
    virtual void PrepareLevel() {}

    // Runs frames for `seconds` of game time at 1/60 s each.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    void PressKey(Key key) {
        input.KeyDown(key);
        Frames(1);
        input.KeyUp(key);
    }

    MemoryPreferenceStore prefs;
    RecordingAnalytics analytics;
    RecordingHaptics haptics;
    ScriptedAds* ads = nullptr;
    RecordingAudioBackend* heard = nullptr;
    // What StartLevel plays; with `sceneLevels` the scene's own list and star time stay.
    std::vector<LevelClass> levels = QuietLevels();
    float starEatTime = 1e6f;
    bool sceneLevels = false;
    bool withStar = true;
    LevelManager* level = nullptr;
    GameManager* game = nullptr;
    PlayerControllerBase* player = nullptr;
};

}  // namespace skyrun::test
