/*
 * Builds an Animator from a JSON controller inside a running app and checks which state it reaches
 * as frames go by. MakeAnimator supplies the animator, a test sets parameters or calls Play,
 * Frames moves time on by 1/60 s per frame, and the state name, normalized time or trigger flag is
 * read back. Most expected states depend on frame counts measured against the 0.25 s Intro clip,
 * so changing that length or the frame rate shifts the results. The time scale is static and
 * outlives an animator, so the test that changes it also restores it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Idle loops; "hide" (trigger) goes to Hidden, "open" (bool) to Open, "hit_state" (int) 2 to
// Hit, "power" (float) over 0.5 to Strong. Intro leaves to Idle at its end by exit time alone.
constexpr const char* kStates = R"({
  "parameters": [
    {"name": "hide", "type": "trigger"}, {"name": "open", "type": "bool"},
    {"name": "hit_state", "type": "int"}, {"name": "power", "type": "float"},
    {"name": "Destroy", "type": "trigger"}
  ],
  "defaultState": "Intro",
  "states": [
    {"name": "Intro", "clip": "short"}, {"name": "Idle", "clip": "loop"},
    {"name": "Hidden"}, {"name": "Open"}, {"name": "Hit"}, {"name": "Strong"}, {"name": "Gone"}
  ],
  "transitions": [
    {"from": "Intro", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Hidden", "conditions": [{"parameter": "hide"}]},
    {"from": "Idle", "to": "Open", "conditions": [{"parameter": "open", "mode": "if"}]},
    {"from": "Open", "to": "Idle", "conditions": [{"parameter": "open", "mode": "ifNot"}]},
    {"from": "Idle", "to": "Hit", "conditions": [{"parameter": "hit_state", "mode": "equals", "value": 2}]},
    {"from": "Idle", "to": "Strong", "conditions": [{"parameter": "power", "mode": "greater", "value": 0.5}]},
    {"from": "Any State", "to": "Gone", "conditions": [{"parameter": "Destroy"}]}
  ],
  "clips": {
    "short": {"length": 0.25},
    "loop": {"length": 1, "loop": true}
  }
})";

class AnimatorTest : public AppFixture {
protected:
    // Each call creates a new object in the world, so two animators in one test keep separate
    // states and clocks. The returned pointer does not own the component.
    Animator* MakeAnimator(const char* json = kStates) {
        GameObject* object = world().CreateObject("Panel");
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(ControllerFrom(json));
        return animator;
    }
};

TEST_F(AnimatorTest, ExitTimeLeavesAStateOnlyOnceItsClipHasPlayed) {
    Animator* animator = MakeAnimator();
    Frames(10);  // 0.167 s of a 0.25 s clip
    EXPECT_TRUE(animator->IsName("Intro"));
    // Normalized time is the played share of the clip: 0.167 s of 0.25 s is about 0.667.
    EXPECT_NEAR(animator->normalizedTime(), 10.0f / 60.0f / 0.25f, 1e-3f);
    // Twenty frames are 0.333 s. The clip ends at about frame 15, which leaves a few frames of
    // margin for the move to Idle.
    Frames(10);
    EXPECT_TRUE(animator->IsName("Idle"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    Animator* animator = MakeAnimator();
    animator->SetTrigger("hide");  // Intro has no transition on it yet
    // Five frames are 0.083 s, so Intro is still playing and the trigger must survive frames in
    // which no transition looks at it.
    Frames(5);
    EXPECT_TRUE(animator->IsName("Intro"));
    EXPECT_TRUE(animator->IsTriggerSet("hide"));
    // In total 25 frames, 0.417 s, cover the end of Intro at 0.25 s and the following step from
    // Idle to Hidden, which uses up the trigger.
    Frames(20);
    EXPECT_TRUE(animator->IsName("Hidden"));
    EXPECT_FALSE(animator->IsTriggerSet("hide"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    Animator* animator = MakeAnimator();
    animator->SetTrigger("hide");
    animator->ResetTrigger("hide");
    // The same 25 frames would reach Hidden with the trigger set, so resting in Idle shows that
    // the reset took effect, not that too little time passed.
    Frames(25);
    EXPECT_TRUE(animator->IsName("Idle"));
}

struct ConditionCase {
    const char* label;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*set)(Animator&);
    const char* expected;
};

class AnimatorConditionTest : public AnimatorTest,
                              public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, ParameterConditionsPickTheirTransition) {
    Animator* animator = MakeAnimator();
    // Jumping straight to Idle skips the 0.25 s of Intro, so two frames are enough for a condition
    // to act.
    animator->Play("Idle");
    GetParam().set(*animator);
    Frames(2);
    EXPECT_EQ(animator->currentStateName(), GetParam().expected);
}

// Cases come in pairs where a condition has a limit to show: 0.6 passes "greater than 0.5", while
// 0.5 itself does not. Both sides of that comparison are exact, since 0.5 has an exact float form.
// The labels become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"BoolTrue", [](Animator& a) { a.SetBool("open", true); }, "Open"},
        ConditionCase{"BoolFalseStays", [](Animator& a) { a.SetBool("open", false); }, "Idle"},
        ConditionCase{"IntEquals", [](Animator& a) { a.SetInteger("hit_state", 2); }, "Hit"},
        ConditionCase{"IntOtherStays", [](Animator& a) { a.SetInteger("hit_state", 1); }, "Idle"},
        ConditionCase{"FloatGreater", [](Animator& a) { a.SetFloat("power", 0.6f); }, "Strong"},
        ConditionCase{"FloatAtThresholdStays", [](Animator& a) { a.SetFloat("power", 0.5f); },
                      "Idle"},
        ConditionCase{"AnyStateTrigger", [](Animator& a) { a.SetTrigger("Destroy"); }, "Gone"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotReenterItself) {
    Animator* animator = MakeAnimator();
    // Open has no transition of its own on "Destroy", so only the Any State entry can lead out of
    // it to Gone.
    animator->Play("Open");
    animator->SetTrigger("Destroy");
    Frames(1);
    EXPECT_TRUE(animator->IsName("Gone"));
    // The Any State condition is met again, but its target is already the current state. The
    // transition is not taken, and so the trigger stays set instead of being consumed.
    animator->SetTrigger("Destroy");
    Frames(3);
    EXPECT_TRUE(animator->IsName("Gone"));
    EXPECT_TRUE(animator->IsTriggerSet("Destroy"));
}

TEST_F(AnimatorTest, BoolTransitionsGoBackAndForth) {
    Animator* animator = MakeAnimator();
    animator->Play("Idle");
    animator->SetBool("open", true);
    Frames(2);
    EXPECT_TRUE(animator->IsName("Open"));
    // Unlike a trigger, a bool is not used up by the transition it causes. Open is left only
    // because the value is changed back and its "ifNot" condition then holds.
    animator->SetBool("open", false);
    Frames(2);
    EXPECT_TRUE(animator->IsName("Idle"));
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesAndReactivatedObjectRestartsFromDefault) {
    Animator* animator = MakeAnimator();
    Frames(5);
    const float frozenAt = animator->normalizedTime();
    animator->SetEnabled(false);
    // Half a second would carry an enabled animator past the end of Intro, so both the state and
    // the exact time have to stand still here.
    Frames(30);
    EXPECT_TRUE(animator->IsName("Intro"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), frozenAt);

    animator->SetEnabled(true);
    // The clip resumes from frame 5, and 30 more frames finish it, so the animator is in Idle when
    // "open" is set.
    Frames(30);
    animator->SetBool("open", true);
    Frames(2);
    ASSERT_TRUE(animator->IsName("Open"));
    // Deactivating the object does more than disabling the component: the state returns to the
    // default and "open" to false. No frame runs in between, so the reset must be complete as soon
    // as SetActive returns.
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_TRUE(animator->IsName("Intro"));
    EXPECT_FALSE(animator->GetBool("open"));
}

TEST_F(AnimatorTest, ScaledAnimatorsFreezeWithTheGameUnscaledOnesKeepGoing) {
    Animator* gameplay = MakeAnimator();
    Animator* panel = MakeAnimator();
    panel->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    // Twenty frames are 0.333 s of real time, enough for the unscaled panel to finish Intro, while
    // the scaled animator receives no time at all.
    Frames(20);
    EXPECT_TRUE(gameplay->IsName("Intro"));
    EXPECT_FLOAT_EQ(gameplay->normalizedTime(), 0.0f);
    EXPECT_TRUE(panel->IsName("Idle"));
    // The checks above do not stop the test when they fail, so this line is reached and later
    // tests start with normal time.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, UnknownParameterOrStateWarnsOnceAndChangesNothing) {
    LogCapture log;
    Animator* animator = MakeAnimator();
    animator->SetTrigger("nope");
    // The repeat must stay silent: warnings for the same unknown name are counted once below.
    animator->SetTrigger("nope");
    // The name exists but has another type, so the call is refused with a warning of its own and
    // must not set the trigger.
    animator->SetBool("hide", true);  // a trigger, not a bool
    animator->Play("Nowhere");
    EXPECT_EQ(log.CountWarnings("parameter 'nope'"), 1);
    EXPECT_EQ(log.CountWarnings("bool parameter 'hide'"), 1);
    EXPECT_EQ(log.CountWarnings("no state 'Nowhere'"), 1);
    EXPECT_TRUE(animator->IsName("Intro"));
    EXPECT_FALSE(animator->IsTriggerSet("hide"));
}

}  // namespace
}  // namespace skyrun::test
