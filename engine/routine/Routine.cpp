/*
 * Owns coroutine frames until a scheduler takes them, and turns a `co_await` into a wait record in
 * the coroutine's promise. The scheduler reads that record on its passes to decide when to resume.
 * Awaiting another routine starts it as a child on the same scheduler.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace skyrun {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
// Clears the predicate, so a caller that needs one must set it afterwards. The frame and pass
// stamps let the scheduler tell a fresh wait from an earlier one.
void Suspend(Routine::Handle h, RoutineWait::Kind kind, double until = 0.0) {
    RoutineWait& wait = h.promise().wait;
    wait.kind = kind;
    wait.until = until;
    wait.frame = Time::frameCount();
    wait.endOfFramePass = h.promise().scheduler ? h.promise().scheduler->endOfFramePass() : 0;
    wait.predicate = nullptr;
}
}  // namespace

bool Routine::await_suspend(Handle parent) {
    RoutineScheduler* scheduler = parent.promise().scheduler;
    const RoutineHandle child = scheduler->Start(parent.promise().owner, std::move(*this));
    // Start has already run the child to its first wait. If it finished there, returning false
    // lets the parent go on without suspending.
    if (!scheduler->IsRunning(child)) return false;
    Suspend(parent, RoutineWait::Kind::Condition);
    parent.promise().wait.predicate = [scheduler, child] { return !scheduler->IsRunning(child); };
    return true;
}

void Seconds::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::ScaledTime, Time::timeAsDouble() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::RealTime, Time::unscaledTimeAsDouble() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, RoutineWait::Kind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::EndOfFrame);
}

void Until::await_suspend(Routine::Handle h) {
    Suspend(h, RoutineWait::Kind::Condition);
    h.promise().wait.predicate = std::move(predicate);
}

// `call` lives in the coroutine frame, so stopping the routine before the deadline drops it
// uncalled.
Routine DelayedCall(std::function<void()> call, float delay) {
    co_await Seconds{delay};
    call();
}

}  // namespace skyrun
