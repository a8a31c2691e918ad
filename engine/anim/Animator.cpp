/*
 * Holds an animator's parameters and current state, and decides when the state changes. Parameter
 * values are floats in the same order as the controller's parameter list, so one index serves
 * both. Setters write them by name and type, and TryTransition tests them against the controller's
 * transitions. Each change of state goes through EnterState, which resets the clock and marks the
 * state as fresh. Enabling joins the current AnimationSystem, and disabling or destroying leaves
 * it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
// currentStateName returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}
}  // namespace

Animator::Animator(std::string_view controllerName) {
    LoadController(controllerName);
}

Animator::~Animator() {
    if (system_) system_->Remove(*this);
}

bool Animator::LoadController(std::string_view name) {
    SetController(AnimatorControllerLoader::Load(name));
    return controller_ != nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Bindings hold raw pointers to clips and tracks of the previous controller, which may just
    // have been freed.
    bindings_.clear();
    // Room for every track now, while the object is being made: binding waits for the first
    // advance, which for an object shown later comes in an ordinary frame.
    std::size_t tracks = 0;
    if (controller_)
        for (const AnimatorState& state : controller_->states)
            if (state.clip) tracks += state.clip->tracks.size();
    bindings_.reserve(tracks);
    bound_ = false;
    ResetToDefaults();
}

// Without a current system the animator joins nothing, and system_ stays null.
void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
    // Switching the animator off freezes it; switching its object off forgets where it was,
    // so the next activation plays from the default state (a panel's show animation replays).
    if (!gameObject().activeInHierarchy()) ResetToDefaults();
}

// Values must be filled before StartState, which may read one of them as the state's speed factor.
void Animator::ResetToDefaults() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& parameter : controller_->parameters)
        values_.push_back(parameter.defaultValue);
    StartState(controller_->defaultState);
}

// Remembers each text for the life of this animator, so a bad name used every frame logs once. The
// list is mutable so that const getters can warn too.
void Animator::WarnOnce(const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
    warned_.push_back(text);
    Log::Warning(text);
}

// Returns an index good for both the controller's parameters and values_, or -1. A parameter of
// the right name but another type counts as absent. With no controller it returns -1 without a
// warning.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    const int index = controller_->FindParameter(name);
    if (index >= 0 && controller_->parameters[index].type == type) return index;
    WarnOnce("Animator on '" + gameObject().name() + "': no " + TypeName(type) + " parameter '" +
             std::string(name) + "' in " + controller_->source);
    return -1;
}

// The 1 stays until a transition consumes it or ResetTrigger clears it, so setting a trigger twice
// before then counts once.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0)
        values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Stored as a float, which holds whole numbers exactly up to 16,777,216.
    if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0)
        values_[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) return;
    const int state = controller_->FindState(stateName);
    if (state < 0) {
        WarnOnce("Animator on '" + gameObject().name() + "': no state '" + std::string(stateName) +
                 "' in " + controller_->source);
        return;
    }
    // Uses EnterState rather than StartState, so the caller's time stands even for a state that
    // plays backwards. Playing the current state again restarts it.
    EnterState(state, normalizedTime);
}

bool Animator::IsName(std::string_view stateName) const {
    return controller_ && controller_->states[state_].name == stateName;
}

const std::string& Animator::currentStateName() const {
    return controller_ ? controller_->states[state_].name : kNoState;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = currentClip();
    // Without a clip, or with one of zero length, the state counts as finished, so an exit time of
    // 1 or less is met at once. It also avoids dividing by zero. Otherwise 1.5 seconds into a
    // looping 0.5 second clip gives 3.
    if (!clip || clip->length <= 0.0f) return 1.0f;
    return time_ / clip->length;
}

const AnimationClip* Animator::currentClip() const {
    return controller_ ? controller_->states[state_].clip.get() : nullptr;
}

// Needs a controller. Multiplies the animator's speed, the state's speed and, if the state names
// one, a parameter: 2 * 0.5 * -1 gives -1, which plays backwards.
float Animator::EffectiveSpeed() const {
    const AnimatorState& state = controller_->states[state_];
    const float factor = state.speedParameter >= 0 ? values_[state.speedParameter] : 1.0f;
    return speed_ * state.speed * factor;
}

// Normalised time is scaled to seconds, so 0.25 of a 2 second clip starts at 0.5. The serial grows
// even when the state is the same one, so a restart can be told from carrying on.
void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    const AnimationClip* clip = currentClip();
    time_ = clip ? normalizedTime * clip->length : 0.0f;
    fresh_ = true;
    ++stateSerial_;
}

void Animator::StartState(int state) {
    // Set before the call below because EffectiveSpeed reads the current state; otherwise the
    // state being left would decide the starting end.
    state_ = state;
    // A state that plays backwards starts from its end.
    EnterState(state, EffectiveSpeed() < 0.0f ? 1.0f : 0.0f);
}

// Takes the first transition that fits, so the controller's order is the priority, and changes
// state at most once per call.
bool Animator::TryTransition() {
    for (const AnimatorTransition& transition : controller_->transitions) {
        if (transition.from >= 0 && transition.from != state_) continue;
        // A negative `from` matches every state. Without this test, a bool that stays true would
        // keep restarting the state it leads to.
        if (transition.from < 0 && transition.to == state_ && !transition.canTransitionToSelf)
            continue;
        // Time is not wrapped for loops, so with an exit time of 0.9 a clip at 1.3 still passes.
        if (transition.exitTime && normalizedTime() < *transition.exitTime) continue;
        if (!ConditionsHold(transition)) continue;
        ConsumeTriggers(transition);
        StartState(transition.to);
        return true;
    }
    return false;
}

// All conditions must hold, and an empty list holds, which leaves a transition to its exit time
// alone. The index into values_ is not checked, so the controller must supply valid ones.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = values_[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called only for the transition being taken, so triggers that a rejected transition tested stay
// set. Bools and numbers keep their values.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (controller_->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
            values_[condition.parameter] = 0.0f;
}

}  // namespace skyrun
