/*
 * Sets up what an item selection test starts from. The constructor installs the recording
 * analytics and both plugins, registers the scenes, and saves a Robot that is owned, selected and
 * wearing one item. Nothing is on screen until Open() loads the scene and fills screen, so a test
 * writes its own saves and balances before calling it. After that, Frames and Seconds drive time,
 * while CardOf and Icon look up live objects by name.
 */
#pragma once
// The character screen "Item Selection" built headless over in-memory saved data, with a
// scripted ad service and a social service that counts achievements.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/RecordingAnalytics.h"
#include "engine/scene/World.h"
#include "game/arena/LevelFixture.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/FollowerCardScript.h"
#include "game/characters/ItemIconScript.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/economy/SavedDataFixture.h"
#include "game/save/DataStorage.h"
#include "game/scenes/ItemSelectionScene.h"
#include "game/services/ISocialPlugin.h"
#include "game/services/PluginManager.h"
#include "game/services/SilentSocialPlugin.h"
#include "game/session/GameSession.h"
#include "support/AppFixture.h"

namespace skyrun::test {

class CountingSocial final : public SilentSocialPlugin {
public:
    int beCool = 0;
    void UnlockBeCool() override { ++beCool; }
};

class CharacterScreenFixture : public AppFixture, public SavedDataScope {
protected:
    CharacterScreenFixture() {
        Platform::SetAnalytics(&analytics);
        auto scripted = std::make_unique<ScriptedAds>();
        // The pointer is taken before the move, because scripted is empty afterwards.
        // PluginManager holds the plugin from then on and the fixture only borrows it.
        ads = scripted.get();
        PluginManager::SetAdsPlugin(std::move(scripted));
        auto counting = std::make_unique<CountingSocial>();
        social = counting.get();
        PluginManager::SetSocialPlugin(std::move(counting));
        ItemSelectionScene::Register();
        // One-object scenes, so that a load of either name succeeds without building the real menu
        // or level.
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("Menu Stand-in"); });
        World::RegisterScene("Level", [](World& w) { w.CreateObject("Arena Stand-in"); });
        Time::SetTimeScale(1.0f);
        // What a first launch leaves that this screen relies on.
        Saved().PurchasedCharacter(CharacterNames::Robot);
        Saved().SaveSelectedCharacter(CharacterNames::Robot);
        Saved().SaveAssignedItem(CharacterNames::Robot, "Propler", true);
    }
    // The session flags and the analytics pointer outlive the fixture. The platform has to let go
    // of analytics here, since that member is destroyed right after.
    ~CharacterScreenFixture() override {
        Session().unlimitedCurrency = false;
        Session().showLastAvailableCharacter = false;
        Platform::SetAnalytics(nullptr);
    }

    // A failed ASSERT returns from Open() only, not from the test that called it.
    void Open() {
        ASSERT_TRUE(world().LoadSceneNow(ItemSelectionScene::kName));
        Frames(2);
        screen = world().FindObjectOfType<ItemSelectionManager>();
        ASSERT_NE(screen, nullptr);
    }

    // Counts 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame, so
    // 0.4 s gives 24 even if the product falls just below it.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    void PressBack() {
        input.KeyDown(Key::Escape);
        Frames(1);
        input.KeyUp(Key::Escape);
        Frames(1);
    }

    // The open character or follower card of `name`.
    template <typename Card, typename Name>
    Card* CardOf(Name name) {
        for (Card* card : world().FindObjectsOfType<Card>()) {
            // Has to be resolved at compile time: each card type has only one of the two name
            // fields, and a plain if would compile both branches.
            if constexpr (std::is_same_v<Card, CharacterCardScript>) {
                if (card->characterName == name) return card;
            } else if (card->followerName == name) {
                return card;
            }
        }
        ADD_FAILURE() << "no open card";
        return nullptr;
    }

    // The grid icon of the shown character's item `name`.
    ItemIconScript* Icon(const std::string& name) {
        for (ItemIconScript* icon : world().FindObjectsOfType<ItemIconScript>())
            if (icon->GetItemClass().itemName == name) return icon;
        ADD_FAILURE() << "no icon " << name;
        return nullptr;
    }

    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

    RecordingAnalytics analytics;
    ScriptedAds* ads = nullptr;
    CountingSocial* social = nullptr;
    ItemSelectionManager* screen = nullptr;
};

}  // namespace skyrun::test
