#pragma once
// The main menu's screen-space panels: settings (with the testing options), the quit question
// and the daily reward, each a paper box over a shade that pops in and out.
#include <functional>

namespace skyrun {

class DailyRewardManager;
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
    // The daily reward panel with its seven-day path, today's reward, the two collect buttons
    // and its own warning popup, inactive; `close` is its close control. Answers its manager,
    // which sits on the panel's root.
    static DailyRewardManager* BuildDailyReward(World& world, std::function<void()> close);
};

}  // namespace skyrun
