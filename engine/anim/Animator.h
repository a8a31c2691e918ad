#pragma once
// Plays an AnimatorController on its object: parameters drive transitions between states,
// each state plays a clip on the object's children and fires the clip's events, which call
// the operations that components of this object registered under the event's name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/BlockRecycler.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AnimatedVisual;
class AnimationSystem;
class GameObject;

// Scaled time freezes with the game (the default); unscaled keeps going while it is frozen.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    Animator() = default;
    // With the controller content/anim/<controllerName>.json.
    explicit Animator(std::string_view controllerName);
    ~Animator() override;

    // Loads content/anim/<name>.json; false (logged, no animation) when it is bad or missing.
    bool LoadController(std::string_view name);
    // Uses `controller` (null: no animation); starts it from its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    bool hasController() const { return controller_ != nullptr; }

    // Parameters; an unknown name or wrong type logs a warning and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // True while a trigger is set and not yet consumed by a transition.
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to a state at once, at a normalised time (0 = start).
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Is the current state named `stateName`?
    bool IsName(std::string_view stateName) const;
    // Name of the current state (empty without a controller).
    const std::string& currentStateName() const;
    // Time in the current state over its clip's length; loops count on past 1.
    float normalizedTime() const;

    // Multiplies every state's speed (1 by default).
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Engine side: one frame of `seconds` (the system picks scaled or real time by mode).
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    // A clip's track tied to the object it moves.
    struct Binding {
        const AnimationClip* clip = nullptr;
        const AnimationTrack* track = nullptr;
        Ref<GameObject> target;
        Ref<Component> visualComponent;  // the AnimatedVisual, for sprite and colour tracks
        AnimatedVisual* visual = nullptr;
        const std::string* shownSprite = nullptr;
    };

    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    void ResetToDefaults();
    void EnterState(int state, float normalizedTime);
    bool Bind();
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    float EffectiveSpeed() const;
    void MoveTime(float seconds);
    void FireEvents(float from, float to);
    bool DispatchEvent(const AnimationEvent& event);
    void WarnUnknownEvents() const;
    void ApplyPose();
    void ApplyTrack(Binding& binding, float time);
    const AnimationClip* currentClip() const;
    void StartState(int state);
    void WarnOnce(const std::string& text) const;
    bool BindTrack(const AnimationClip& clip, const AnimationTrack& track);

    std::shared_ptr<const AnimatorController> controller_;
    // Room that comes and goes with the objects an animator plays on.
    std::vector<float, RecyclingAllocator<float>> values_;
    std::vector<Binding, RecyclingAllocator<Binding>> bindings_;
    mutable std::vector<std::string> warned_;
    AnimationSystem* system_ = nullptr;
    int state_ = 0;
    float time_ = 0.0f;  // seconds into the current clip, loops unwrapped
    bool fresh_ = true;  // the state was just entered: events at its starting edge fire
    bool bound_ = false;
    unsigned stateSerial_ = 0;  // grows on every state change, so events notice a jump
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace skyrun
