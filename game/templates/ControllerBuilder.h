#pragma once
// Builds an animator controller in code: parameters, states with their clips and transitions.
// Transitions from any state are kept ahead of the others, as the animator expects.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/AnimatorController.h"

namespace skyrun {

class ControllerBuilder {
public:
    explicit ControllerBuilder(std::string source);

    ControllerBuilder& Trigger(std::string name);
    ControllerBuilder& Bool(std::string name, bool defaultValue = false);
    // Adds a state; the first one added is the default state.
    ControllerBuilder& State(std::string name, AnimationClip clip);
    // From state `from` (empty: any state) to `to` once `trigger` is set.
    ControllerBuilder& OnTrigger(std::string_view from, std::string_view to,
                                 std::string_view trigger);
    // From `from` to `to` while bool `name` equals `value`.
    ControllerBuilder& OnBool(std::string_view from, std::string_view to, std::string_view name,
                              bool value);
    // From `from` to `to` once `from`'s clip has played through.
    ControllerBuilder& AfterClip(std::string_view from, std::string_view to);

    std::shared_ptr<const AnimatorController> Build();

    // A clip of `length` seconds with one track on `path`; keys are (time, value) pairs.
    static AnimationClip Clip(std::string name, float length, bool loop);
    static void AddTrack(AnimationClip& clip, std::string path, AnimatedProperty property,
                         std::initializer_list<std::pair<float, Vec4>> keys);
    static void AddSpriteKey(AnimationClip& clip, std::string path, float time, std::string sprite);

private:
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    void AddTransition(std::string_view from, std::string_view to, AnimatorCondition condition,
                       bool hasCondition);

    std::shared_ptr<AnimatorController> controller_;
};

}  // namespace skyrun
