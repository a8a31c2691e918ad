#pragma once
// A built-in player for soak runs, benchmarks and demos, wrapped around the real input. It
// plays as a person would: it follows the tutorial's hints, flies the head to the current star
// and rests on it until it is eaten (or wanders across the arena between heights 3 and 8 when
// there is none), and all the while keeps the head clear of the shots it sees coming, the
// trees' mouths and the clouds' lightning. It presses through whatever stops a run: the pause
// panel, a first-sighting page, the revive offer (declined), the results (restart) and the
// menu's Go. When nothing flies for a while it loads "Level" itself. On the way it takes the
// mystery boxes worth a safe detour.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"
#include "game/autoplay/BoxPicker.h"
#include "game/autoplay/HazardScan.h"
#include "game/autoplay/ThrustPlanner.h"

namespace skyrun {

class Button;
class GameObject;
class MainMenuButton;
class PlayerControllerBase;

class AutoPilotInput final : public InputSource {
public:
    static constexpr float kLowHeight = GoalSeeker::kLowHeight;
    static constexpr float kHighHeight = GoalSeeker::kHighHeight;
    // The head gets no thrust above this height.
    static constexpr float kCeiling = 10.8f;
    // Real seconds a button or a hint is on show before it is pressed or followed.
    static constexpr float kChoiceDelay = 1.0f;
    // Real seconds without a flying head before "Level" is loaded directly.
    static constexpr float kIdleLimit = 8.0f;
    // Game seconds after which a star not yet eaten is gone for through the warning zones,
    // and after twice as long past a shut mouth.
    static constexpr float kPatience = 20.0f;
    // Synthetic ids, so the UI never takes these touches for presses on its buttons.
    static constexpr int kLeftFinger = kFirstSyntheticFinger + 20;
    static constexpr int kRightFinger = kFirstSyntheticFinger + 21;

    // `inner` (not owned, may be null) is polled first; its events pass through unchanged.
    explicit AutoPilotInput(InputSource* inner);
    void Poll(std::vector<InputEvent>& out) override;

private:
    PlayerControllerBase* FlyingHead();
    void Steer(const PlayerControllerBase& head, std::vector<InputEvent>& out);
    GoalSeeker::Goal Goal(const PlayerControllerBase& head) const;
    void DetourForABox(const PlayerControllerBase& head, const HeadFlight& flight,
                       HazardScan::Daring daring, GoalSeeker::Goal& goal);
    HazardScan::Daring Daring(const PlayerControllerBase& head);
    bool FollowTutorial(float realDelta, std::vector<InputEvent>& out);
    void Hold(bool left, bool right, std::vector<InputEvent>& out);
    void PressThrough(float realDelta);
    static Button* ChoiceButton();
    static MainMenuButton* MenuGo();

    InputSource* inner_;
    Ref<PlayerControllerBase> head_;
    HazardScan scan_;
    BoxPicker boxes_;
    ThrustPlanner planner_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    float waited_ = 0.0f;
    float idle_ = 0.0f;
    // Game seconds flown; drives the wander when there is no star.
    float flown_ = 0.0f;
    // The star flown for and the game seconds spent on it.
    Ref<GameObject> star_;
    float onStar_ = 0.0f;
};

}  // namespace skyrun
