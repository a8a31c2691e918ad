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
    gameObject_->world().routines().Start(this, DelayedCall(std::move(call), delay), true);
}

void Component::CancelInvoke() { gameObject_->world().routines().StopDelayedCalls(this); }

bool Component::IsInvoking() const { return gameObject_->world().routines().HasDelayedCalls(this); }

void Component::RegisterEvent(std::string name, EventHandler handler) {
    events_.insert_or_assign(std::move(name), std::move(handler));
}

bool Component::HasEvent(std::string_view name) const {
    return events_.find(name) != events_.end();
}

bool Component::CallEvent(std::string_view name, const AnimationEventArg& arg) {
    auto it = events_.find(name);
    if (it == events_.end()) return false;
    it->second(arg);
    return true;
}

}  // namespace skyrun
