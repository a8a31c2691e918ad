#pragma once
// Runs every timed sequence and delayed call, keyed by the component that owns it.
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace skyrun {

struct RoutineHandle {
    std::uint64_t id = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return id != 0; }
};

class RoutineScheduler {
public:
    RoutineScheduler() { entries_.reserve(256); }
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait now; the handle stays valid until it finishes.
    RoutineHandle Start(const void* owner, Routine routine, bool isDelayedCall = false);
    // Stops one sequence (also from inside another, or from inside itself).
    void Stop(RoutineHandle handle);
    // Stops the owner's sequences, leaving its delayed calls.
    void StopSequences(const void* owner);
    // Cancels the owner's delayed calls.
    void StopDelayedCalls(const void* owner);
    // Stops everything the owner runs.
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    bool HasDelayedCalls(const void* owner) const;
    int RunningCount() const;

    // Frame step 4: resumes every sequence whose wait has ended.
    void ResumeFrame(long frame, double scaledTime, double realTime);
    // Frame step 6: resumes sequences waiting for the end of the frame.
    void ResumeEndOfFrame();
    long endOfFramePass() const { return endOfFramePass_; }

private:
    struct Entry {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        Routine::Handle handle{};
        bool delayedCall = false;
        bool stopped = false;
    };
    bool IsDue(const RoutineWait& wait, long frame, double scaledTime, double realTime) const;
    void ResumeAt(std::size_t index);
    // Marks every entry `match` accepts as stopped.
    template <typename Match>
    void StopMatching(Match match);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    long endOfFramePass_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace skyrun
