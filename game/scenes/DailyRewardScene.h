#pragma once
// The daily reward on a screen of its own, opened from the main menu: the seven-day path,
// today's reward and the two collect buttons.
namespace skyrun {

class World;

class DailyRewardScene {
public:
    static constexpr const char* kName = "Daily Reward";
    static void Register();
    static void Build(World& world);
};

}  // namespace skyrun
