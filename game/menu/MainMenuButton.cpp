#include "game/menu/MainMenuButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/menu/MainMenuManager.h"
#include "game/save/DataStorage.h"
#include "game/services/ISocialPlugin.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
bool SocialShown() {
    return Session().targetAppStore != TargetAppstore::Tarvino_Android;
}

// The tutorial until a round was played, then the arena; a build without the tutorial starts
// the arena, so a first run can always play.
const char* GoScene() {
    if (Saved().GetCurrentPlayedRound() > 0) return "Level";
    if (World::IsSceneRegistered("Tutorial")) return "Tutorial";
    Log::Info("No \"Tutorial\" scene in this build; starting \"Level\"");
    return "Level";
}

// The screens a button loads, by the button's name.
const char* SceneOf(const std::string& name) {
    if (name == "Go Button") return GoScene();
    if (name == "Spinner Button") return "Spinner";
    if (name == "Character Button") return "Item Selection";
    if (name == "Catalogue Button") return "Catalogue_world";
    if (name == "Credits Button") return "Credits";
    return nullptr;
}
}  // namespace

void MainMenuButton::OnPointerDown(PointerEventData& event) {
    isDrag = false;
    prevPosition = {event.position.x, event.position.y, 0.0f};
}

// Recomputed at every move, so coming back near the press point makes it a tap again.
void MainMenuButton::OnDrag(PointerEventData& event) {
    const Vec3 now{event.position.x, event.position.y, 0.0f};
    isDrag = glm::distance(prevPosition, now) > kDragPixels;
}

void MainMenuButton::OnPointerClick(PointerEventData&) {
    MainMenuManager* menu = mainMenuManager.Get();
    if (!menu || isDrag || menu->AnyPanelOpen() || menu->loading()) return;
    if (Act(*menu, gameObject().name())) menu->PlayButtonSound();
}

bool MainMenuButton::Act(MainMenuManager& menu, const std::string& name) {
    if (const char* scene = SceneOf(name)) {
        // The run has its own music; the other screens keep the menu's, muffled.
        const bool run = name == "Go Button";
        menu.LoadScene(scene, run ? MainMenuMusicState::MuteMusic : MainMenuMusicState::LowPass);
    } else if (name == "Setting Button") {
        menu.ShowSettingsPanel();
    } else if (name == "Leaderboard Button") {
        if (SocialShown()) PluginManager::socialPlugin().ShowLeaderboardUI();
    } else if (name == "Achievements Button") {
        if (SocialShown()) PluginManager::socialPlugin().ShowAchievementsUI();
    } else if (name == "DailyReward Button") {
        menu.ShowDailyRewardPanel();
    } else {
        Log::Warning("the menu has no button called \"" + name + "\"");
        return false;
    }
    return true;
}

}  // namespace skyrun
