/*
 * Links a component to its object and to the world's routine scheduler, and keeps its list of
 * named event handlers. Routines and delayed calls are started with `this` as owner, which is how
 * the stop and query methods find them again. Apart from the event methods, these go through
 * gameObject_, which AddComponent sets after construction, so a component's constructor must not
 * rely on them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace skyrun {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->world().RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine is destroyed without running any of its body. The enabled flag is not
    // checked, so a disabled component on an active object can still start one.
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("Routine not started: '" + gameObject_->name() + "' is inactive");
        return {};
    }
    return gameObject_->world().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { gameObject_->world().routines().Stop(handle); }

void Component::StopAllRoutines() { gameObject_->world().routines().StopSequences(this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return gameObject_->world().routines().IsRunning(handle);
}

void Component::Invoke(std::function<void()> call, float delay) {
    if (destroyed_) return;
    // The final flag lets CancelInvoke find this call and StopAllRoutines leave it alone.
    gameObject_->world().routines().Start(this, DelayedCall(std::move(call), delay), true);
}

void Component::CancelInvoke() { gameObject_->world().routines().StopDelayedCalls(this); }

bool Component::IsInvoking() const { return gameObject_->world().routines().HasDelayedCalls(this); }

std::size_t Component::FindEvent(std::string_view name) const {
    std::size_t index = 0;
    while (index < events_.size() && !(events_[index].first == name)) ++index;
    return index;
}

// Registering a name again replaces its handler, so a name is listed at most once.
void Component::RegisterEvent(std::string_view name, EventHandler handler) {
    if (const std::size_t index = FindEvent(name); index < events_.size())
        events_[index].second = std::move(handler);
    else
        events_.emplace_back(name, std::move(handler));
}

bool Component::HasEvent(std::string_view name) const { return FindEvent(name) < events_.size(); }

bool Component::CallEvent(std::string_view name, const AnimationEventArg& arg) {
    const std::size_t index = FindEvent(name);
    if (index == events_.size()) return false;
    events_[index].second(arg);
    return true;
}

}  // namespace skyrun
