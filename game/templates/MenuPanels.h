#pragma once
// The main menu's screen-space panels: settings (with the testing options) and the quit
// question, each a paper box over a shade that pops in and out.
#include <functional>

namespace skyrun {

class GameObject;
class SettingsManager;
class World;

class MenuPanels {
public:
    // The settings panel, inactive, wired to `settings` (which must sit in the same scene);
    // `close` is its close control.
    static GameObject* BuildSettings(World& world, SettingsManager& settings,
                                     std::function<void()> close);
    // The quit question, inactive: yes quits, no closes it.
    static GameObject* BuildQuit(World& world, std::function<void()> quit,
                                 std::function<void()> stay);
};

}  // namespace skyrun
