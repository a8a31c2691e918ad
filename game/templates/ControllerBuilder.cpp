/*
 * Collects parameters, states and transitions into one shared controller through chained calls,
 * then hands it out sorted. Transitions are given by name but stored as indices looked up at the
 * time of the call, so states and parameters must be added before the transitions that use them. A
 * name that is not found is logged and its transition is left out, while the chain goes on. The
 * static helpers fill clips separately, before they are passed to a state.
 */
#include "game/templates/ControllerBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace skyrun {

ControllerBuilder::ControllerBuilder(std::string source)
    : controller_(std::make_shared<AnimatorController>()) {
    controller_->source = std::move(source);
}

ControllerBuilder& ControllerBuilder::Trigger(std::string name) {
    controller_->parameters.push_back({std::move(name), AnimatorParameterType::Trigger, 0.0f});
    return *this;
}

ControllerBuilder& ControllerBuilder::Bool(std::string name, bool defaultValue) {
    // Bool values are kept as floats: 1 for true, 0 for false.
    controller_->parameters.push_back(
        {std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
    return *this;
}

ControllerBuilder& ControllerBuilder::State(std::string name, AnimationClip clip) {
    AnimatorState state;
    state.name = std::move(name);
    // The clip becomes shared and const here, so its tracks and keys must be complete before this
    // call.
    state.clip = std::make_shared<const AnimationClip>(std::move(clip));
    controller_->states.push_back(std::move(state));
    return *this;
}

int ControllerBuilder::StateIndex(std::string_view name) const {
    const int index = controller_->FindState(name);
    if (index < 0) Log::Warning(controller_->source + ": no state " + std::string(name));
    return index;
}

int ControllerBuilder::ParameterIndex(std::string_view name) const {
    const int index = controller_->FindParameter(name);
    if (index < 0) Log::Warning(controller_->source + ": no parameter " + std::string(name));
    return index;
}

// Common end of OnTrigger, OnBool and AfterClip. An empty `from` is stored as -1, meaning any
// state; a named state that is not found also gives a negative index, so the check below tells
// them apart by the name itself.
void ControllerBuilder::AddTransition(std::string_view from, std::string_view to,
                                      AnimatorCondition condition, bool hasCondition) {
    AnimatorTransition transition;
    transition.from = from.empty() ? -1 : StateIndex(from);
    // A trigger that arrives again while its state plays restarts it instead of lingering.
    transition.canTransitionToSelf = from.empty();
    transition.to = StateIndex(to);
    if (transition.to < 0 || (!from.empty() && transition.from < 0)) return;
    if (hasCondition) {
        if (condition.parameter < 0) return;
        transition.conditions.push_back(condition);
    } else {
        // Exit time is a fraction of the clip, so 1.0 waits for its end whatever its length.
        transition.exitTime = 1.0f;
    }
    controller_->transitions.push_back(std::move(transition));
}

ControllerBuilder& ControllerBuilder::OnTrigger(std::string_view from, std::string_view to,
                                                std::string_view trigger) {
    AddTransition(from, to, {ParameterIndex(trigger), ConditionMode::If, 0.0f}, true);
    return *this;
}

ControllerBuilder& ControllerBuilder::OnBool(std::string_view from, std::string_view to,
                                             std::string_view name, bool value) {
    const ConditionMode mode = value ? ConditionMode::If : ConditionMode::IfNot;
    AddTransition(from, to, {ParameterIndex(name), mode, 0.0f}, true);
    return *this;
}

ControllerBuilder& ControllerBuilder::AfterClip(std::string_view from, std::string_view to) {
    AddTransition(from, to, {}, false);
    return *this;
}

// The partition is stable, so order within both groups is kept: A to B, any to C, B to A, any to D
// becomes any to C, any to D, A to B, B to A. The builder still shares the returned controller, so
// further calls on it would change that one too.
std::shared_ptr<const AnimatorController> ControllerBuilder::Build() {
    std::stable_partition(controller_->transitions.begin(), controller_->transitions.end(),
                          [](const AnimatorTransition& t) { return t.from < 0; });
    return controller_;
}

AnimationClip ControllerBuilder::Clip(std::string name, float length, bool loop) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    return clip;
}

void ControllerBuilder::AddTrack(AnimationClip& clip, std::string path, AnimatedProperty property,
                                 std::initializer_list<std::pair<float, Vec4>> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    for (const auto& [time, value] : keys) track.keys.push_back({time, value, {}});
    clip.tracks.push_back(std::move(track));
}

// Extends the sprite track of `path` if there is one, else starts it. Keys stay in call order,
// since nothing here sorts them by time.
void ControllerBuilder::AddSpriteKey(AnimationClip& clip, std::string path, float time,
                                     std::string sprite) {
    for (AnimationTrack& track : clip.tracks)
        if (track.path == path && track.property == AnimatedProperty::Sprite) {
            track.keys.push_back({time, {}, std::move(sprite)});
            return;
        }
    AnimationTrack track;
    track.path = std::move(path);
    track.property = AnimatedProperty::Sprite;
    track.keys.push_back({time, {}, std::move(sprite)});
    clip.tracks.push_back(std::move(track));
}

}  // namespace skyrun
