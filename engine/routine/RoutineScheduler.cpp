/*
 * Keeps started coroutines in a list, in start order, and resumes those whose wait has ended.
 * Stopping or finishing only marks an entry; Compact later destroys its frame and closes the gap.
 * resumeDepth_ counts the resumes in progress, and Compact is called only when it is 0, because a
 * running routine may start or stop others, or itself, while its entry is still in use by index.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace skyrun {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine, bool isDelayedCall) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    handle.promise().owner = owner;
    const std::uint64_t id = nextId_++;
    entries_.push_back({id, owner, handle, isDelayedCall, false});
    // The new entry is the last one. A routine that finishes in this first run is marked stopped,
    // so the returned handle no longer counts as running.
    ResumeAt(entries_.size() - 1);
    if (resumeDepth_ == 0) Compact();
    return {id};
}

void RoutineScheduler::ResumeAt(std::size_t index) {
    // Copy before resuming: the routine may start others and grow the vector.
    Routine::Handle handle = entries_[index].handle;
    handle.promise().wait.kind = RoutineWait::Kind::None;
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    // Looked up again because the resume may have moved the vector; the index still holds, as
    // nothing compacts while a resume is in progress.
    if (handle.done()) entries_[index].stopped = true;
}

template <typename Match>
void RoutineScheduler::StopMatching(Match match) {
    for (Entry& entry : entries_)
        if (match(entry)) entry.stopped = true;
    if (resumeDepth_ == 0) Compact();
}

// Ids start at 1, so a default handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
    StopMatching([&](const Entry& entry) { return entry.id == handle.id; });
}

void RoutineScheduler::StopSequences(const void* owner) {
    StopMatching([&](const Entry& entry) { return entry.owner == owner && !entry.delayedCall; });
}

void RoutineScheduler::StopDelayedCalls(const void* owner) {
    StopMatching([&](const Entry& entry) { return entry.owner == owner && entry.delayedCall; });
}

void RoutineScheduler::StopAll(const void* owner) {
    StopMatching([&](const Entry& entry) { return entry.owner == owner; });
}

// Finished and stopped routines look the same here, so a parent awaiting a child also goes on when
// that child is stopped.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.id == handle.id && !entry.stopped;
    });
}

bool RoutineScheduler::HasDelayedCalls(const void* owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.owner == owner && entry.delayedCall && !entry.stopped;
    });
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& entry) { return !entry.stopped; }));
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, long frame, double scaledTime,
                             double realTime) const {
    // A wait made in this frame is not due even if its time is up, so a zero delay still lasts
    // until a later frame.
    if (wait.frame >= frame) return false;
    constexpr double kTolerance = Time::kDeadlineTolerance;
    switch (wait.kind) {
        case RoutineWait::Kind::ScaledTime: return scaledTime + kTolerance >= wait.until;
        case RoutineWait::Kind::RealTime: return realTime + kTolerance >= wait.until;
        case RoutineWait::Kind::NextFrame: return true;
        // An empty predicate counts as met.
        case RoutineWait::Kind::Condition: return !wait.predicate || wait.predicate();
        // EndOfFrame waits end up here, since ResumeEndOfFrame handles them.
        default: return false;
    }
}

void RoutineScheduler::ResumeFrame(long frame, double scaledTime, double realTime) {
    // Only routines that exist now take part; ones started during the pass already ran once.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A routine resumed earlier in this pass may have stopped this one.
        if (entries_[i].stopped) continue;
        if (IsDue(entries_[i].handle.promise().wait, frame, scaledTime, realTime)) ResumeAt(i);
    }
    if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the loop: going from 4 to 5 makes waits stamped 4 due, while a routine that
    // waits for the end of the frame again during this pass is stamped 5 and stays for the next.
    ++endOfFramePass_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        const RoutineWait& wait = entries_[i].handle.promise().wait;
        if (wait.kind == RoutineWait::Kind::EndOfFrame && wait.endOfFramePass < endOfFramePass_)
            ResumeAt(i);
    }
    if (resumeDepth_ == 0) Compact();
}

// With A, a stopped B and C, B's frame is destroyed, C moves to slot 1 and the size becomes 2.
// Order is kept, so passes still visit routines in start order.
void RoutineScheduler::Compact() {
    // In place and allocation-free: a steady frame must not touch the heap.
    std::size_t write = 0;
    for (std::size_t read = 0; read < entries_.size(); ++read) {
        if (entries_[read].stopped) {
            entries_[read].handle.destroy();
            continue;
        }
        if (write != read) entries_[write] = entries_[read];
        ++write;
    }
    entries_.resize(write);
}

}  // namespace skyrun
