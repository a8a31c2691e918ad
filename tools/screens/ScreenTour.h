#pragma once
// Every screen and panel a player meets, as a scene to load and what to open on it once it
// has settled: the screen set renders them all, the layout tests walk them all.
#include <functional>
#include <vector>

#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/menu/MainMenuManager.h"

namespace skyrun::ScreenTour {

struct Stop {
    const char* name;   // also the picture's file name
    const char* scene;  // loaded fresh for every stop
    std::function<void(World&)> open;
    int settleFrames = 90;
    int openFrames = 60;  // after `open`, for what it shows to come in
};

inline MainMenuManager& Menu(World& world) {
    return *world.FindObjectOfType<MainMenuManager>();
}

inline ItemSelectionManager& Characters(World& world) {
    return *world.FindObjectOfType<ItemSelectionManager>();
}

// The menus and their panels.
inline const std::vector<Stop>& MenuStops() {
    static const std::vector<Stop> stops{
        {"menu", "Main Menu", nullptr},
        {"settings", "Main Menu", [](World& w) { Menu(w).ShowSettingsPanel(); }},
        {"daily-reward", "Main Menu", [](World& w) { Menu(w).ShowDailyRewardPanel(); }},
        {"quit-question", "Main Menu", [](World& w) { Menu(w).ShowQuitPanel(); }},
        {"rating", "Main Menu", [](World& w) { Menu(w).ShowRateRequestPanel(); }},
        {"spinner", "Spinner", nullptr},
        {"store", "Store", nullptr},
        {"characters", "Item Selection", nullptr},
        {"character-list", "Item Selection",
         [](World& w) { Characters(w).ShowCharacterSelectionList(); }},
        {"follower-list", "Item Selection",
         [](World& w) { Characters(w).ShowFollowerSelectionList(); }},
        {"coin-warning", "Item Selection", [](World& w) { Characters(w).ShowCoinWarning(); }},
        {"eraser-warning", "Item Selection", [](World& w) { Characters(w).ShowEraserWarning(); }},
        {"catalogue", "Catalogue_world", nullptr},
        {"credits", "Credits", nullptr},
    };
    return stops;
}

// The run: the tutorial, the arena, its pause and its results.
inline const std::vector<Stop>& RunStops() {
    static const std::vector<Stop> stops{
        {"tutorial", "Tutorial", nullptr, 150},
        {"arena", "Level", nullptr, 240},
        {"pause", "Level", [](World& w) { w.FindObjectOfType<GameManager>()->pauseGame(); }, 240},
        {"results", "Level", [](World& w) { w.FindObjectOfType<GameManager>()->Gameover(true); },
         240, 240},
    };
    return stops;
}

}  // namespace skyrun::ScreenTour
