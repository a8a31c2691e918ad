/*
 * Checks when coroutines started on a component resume, are stopped or are cut off by their
 * object. Sequencer's routines suspend on an awaitable and then write an entry to log, often with
 * the current frame count; a test starts them, steps the engine with Frames and reads the log
 * back. The expected numbers rest on 60 frames a second and a count that starts at 0 for each
 * test, so a 0.5 s wait begun at frame 0 is logged at frame 30.
 */
#include <gtest/gtest.h>

#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// A component whose sequences write what happened when into a log.
class Sequencer : public Component {
public:
    std::vector<std::string> log;
    RoutineHandle other;

    Routine Waits(float scaled, float real) {
        log.push_back("begin");
        co_await Seconds{scaled};
        log.push_back("scaled@" + std::to_string(Time::frameCount()));
        co_await RealSeconds{real};
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        co_await NextFrame{};
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await EndOfFrame{};
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    // The name is taken by value so that the coroutine's frame owns a copy; the string made from
    // "tick" at the call is gone by the second round of the loop.
    Routine Forever(std::string name) {
        while (true) {
            log.push_back(name);
            co_await NextFrame{};
        }
    }
    Routine Stopper() {
        co_await NextFrame{};
        StopRoutine(other);
        log.push_back("stopped other");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent resumed@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await Seconds{0.05f};
        log.push_back("child done@" + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public AppFixture {
protected:
    // Runs after the AppFixture base is built, so world() can be used here.
    Sequencer* seq = world().CreateObject("s")->AddComponent<Sequencer>();
    bool Has(const std::string& entry) const {
        return std::find(seq->log.begin(), seq->log.end(), entry) != seq->log.end();
    }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndWaitsResumeOnTime) {
    seq->StartRoutine(seq->Waits(0.5f, 0.25f));
    EXPECT_EQ(seq->log, (std::vector<std::string>{"begin"}));
    Frames(45);
    // 0.5 s is reached on frame 30; 0.25 s of real time later is frame 45.
    EXPECT_TRUE(Has("scaled@30"));
    EXPECT_TRUE(Has("real@45"));
}

TEST_F(RoutineTest, ScaledWaitHoldsWhileTimeScaleIsZeroRealWaitDoesNot) {
    Time::SetTimeScale(0.0f);
    seq->StartRoutine(seq->Waits(0.1f, 0.0f));
    Frames(120);
    EXPECT_EQ(seq->log.size(), 1u);
    Time::SetTimeScale(1.0f);
    Frames(7);  // 0.1 s of scaled time, then the zero real-time wait ends a frame later
    EXPECT_EQ(seq->log.size(), 3u);

    auto* realOnly = world().CreateObject("r")->AddComponent<Sequencer>();
    Time::SetTimeScale(0.0f);
    realOnly->StartRoutine(realOnly->Waits(0.0f, 0.5f));
    Frames(40);
    // The zero scaled wait ends one frame after the start even with time stopped, and 0.5 s of
    // real time takes 30 more. The entry is thus written on frame 31 of these 40, 9 frames back.
    EXPECT_EQ(realOnly->log.back(), "real@" + std::to_string(Time::frameCount() - 9));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInOrder) {
    Frames(1);  // now in frame 1; start at frame 2's Update equivalent
    seq->StartRoutine(seq->Frames());
    Frames(1);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"next@2", "end@2"}));
}

TEST_F(RoutineTest, OneSequenceCanStopAnother) {
    // The handle must be stored before Stopper resumes on the next frame, as it reads other only
    // then.
    seq->other = seq->StartRoutine(seq->Forever("tick"));
    seq->StartRoutine(seq->Stopper());
    Frames(5);
    EXPECT_TRUE(Has("stopped other"));
    EXPECT_FALSE(seq->IsRoutineRunning(seq->other));
    const auto ticks = std::count(seq->log.begin(), seq->log.end(), "tick");
    Frames(5);
    EXPECT_EQ(std::count(seq->log.begin(), seq->log.end(), "tick"), ticks);
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItFinishes) {
    seq->StartRoutine(seq->Parent());
    Frames(10);
    EXPECT_TRUE(Has("child done@3"));
    // 0.05 s is 3 frames; the parent goes on one frame after its child has finished.
    EXPECT_TRUE(Has("parent resumed@4"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsSequencesButNotDelayedCalls) {
    int calls = 0;
    seq->StartRoutine(seq->Forever("tick"));
    // Due on frame 12 (0.2 s at 60 a second), well within the 20 frames stepped below.
    seq->Invoke([&] { ++calls; }, 0.2f);
    seq->gameObject().SetActive(false);
    const auto ticks = std::count(seq->log.begin(), seq->log.end(), "tick");
    Frames(20);
    EXPECT_EQ(std::count(seq->log.begin(), seq->log.end(), "tick"), ticks);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, CancelInvokeAndDestroyStopEverything) {
    int calls = 0;
    seq->Invoke([&] { ++calls; }, 0.1f);
    EXPECT_TRUE(seq->IsInvoking());
    seq->CancelInvoke();
    EXPECT_FALSE(seq->IsInvoking());
    Frames(20);
    EXPECT_EQ(calls, 0);

    seq->StartRoutine(seq->Forever("tick"));
    seq->Invoke([&] { ++calls; }, 0.1f);
    world().Destroy(&seq->gameObject());
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world().routines().RunningCount(), 0);
}

TEST_F(RoutineTest, UntilResumesOnceTheConditionHolds) {
    bool ready = false;
    // The coroutine reaches its captures through the lambda object, so the lambda needs a name
    // that outlives the routine; called as a temporary, it would leave them dangling.
    auto waiter = [&]() -> Routine {
        co_await Until{[&] { return ready; }};
        seq->log.push_back("ready");
    };
    seq->StartRoutine(waiter());
    Frames(3);
    EXPECT_FALSE(Has("ready"));
    ready = true;
    Frames(1);
    EXPECT_TRUE(Has("ready"));
}

}  // namespace
}  // namespace skyrun::test
