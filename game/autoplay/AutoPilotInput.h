#pragma once
// A built-in player for soak runs, benchmarks and demos, wrapped around the real input. It
// flies the head to the current star and rests on it until it is eaten, or keeps it wandering
// across the arena between heights 3 and 8 when there is none, and presses through whatever stops a run:
// the pause panel, a first-sighting page, the revive offer (declined), the results (restart)
// and the menu's Go. When nothing flies for a while it loads "Level" itself.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"

namespace skyrun {

class Button;
class PlayerControllerBase;

class AutoPilotInput final : public InputSource {
public:
    static constexpr float kLowHeight = 3.0f;
    static constexpr float kHighHeight = 8.0f;
    // The head gets no thrust above this height.
    static constexpr float kCeiling = 10.8f;
    // Real seconds a button is on show before it is pressed.
    static constexpr float kChoiceDelay = 1.0f;
    // Real seconds without a flying head before "Level" is loaded directly.
    static constexpr float kIdleLimit = 8.0f;
    // Synthetic ids, so the UI never takes these touches for presses on its buttons.
    static constexpr int kLeftFinger = kFirstSyntheticFinger + 20;
    static constexpr int kRightFinger = kFirstSyntheticFinger + 21;

    // `inner` (not owned, may be null) is polled first; its events pass through unchanged.
    explicit AutoPilotInput(InputSource* inner);
    void Poll(std::vector<InputEvent>& out) override;

private:
    PlayerControllerBase* FlyingHead();
    void Steer(const PlayerControllerBase& head, std::vector<InputEvent>& out);
    // The height and x to fly toward; true when that is the star's.
    bool Target(const PlayerControllerBase& head, float& x, float& y) const;
    void Hold(bool left, bool right, std::vector<InputEvent>& out);
    void PressThrough(float realDelta);
    static Button* ChoiceButton();

    InputSource* inner_;
    Ref<PlayerControllerBase> head_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool climbing_ = false;
    float waited_ = 0.0f;
    float idle_ = 0.0f;
    // Game seconds flown; drives the wander when there is no star.
    float flown_ = 0.0f;
};

}  // namespace skyrun
