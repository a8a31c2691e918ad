/*
 * Checks how a Ref compares and what it does when reached through, both while its target lives and
 * after the target is destroyed. A destroyed target counts as null only once a frame has been
 * stepped, so each test calls Frames(1) before it looks again.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Ref.h"
#include "support/AppFixture.h"
#include "support/Probe.h"

namespace skyrun::test {
namespace {

class RefTest : public AppFixture {};

TEST_F(RefTest, EqualityMeansTheSameLiveTargetOrBothGone) {
    Probe* a = world().CreateObject("a")->AddComponent<Probe>();
    Probe* b = world().CreateObject("b")->AddComponent<Probe>();
    const Ref<Probe> refA(a), otherRefA(a), refB(b), empty;
    EXPECT_TRUE(refA == otherRefA);
    EXPECT_FALSE(refA == refB);
    EXPECT_FALSE(refA == nullptr);
    EXPECT_TRUE(empty == nullptr);
    world().Destroy(&a->gameObject());
    world().Destroy(&b->gameObject());
    Frames(1);
    // Both targets are gone: each ref reads as null every way it can be asked.
    EXPECT_TRUE(refA == nullptr);
    EXPECT_TRUE(nullptr == refA);
    EXPECT_FALSE(refA != nullptr);
    // They pointed at different probes and were unequal above; with both gone they compare equal,
    // as two nulls would.
    EXPECT_TRUE(refA == refB);
    EXPECT_TRUE(refA == empty);
    EXPECT_FALSE(refA);
}

TEST_F(RefTest, ReachingThroughAnEmptyOrDestroyedRefIsAnAssert) {
    Probe* probe = world().CreateObject("p")->AddComponent<Probe>();
    const Ref<Probe> live(probe);
    {
        AssertRecorder asserts;
        EXPECT_EQ(live->label, "probe");
        EXPECT_EQ((*live).label, "probe");
        EXPECT_EQ(asserts.Count(), 0);
    }
    world().Destroy(&probe->gameObject());
    Frames(1);
    const Ref<Probe> empty;
    // A ref whose target is gone and one never set must behave alike. The recorder is made anew in
    // each round, so the count of 1 belongs to that ref alone.
    for (const Ref<Probe>* ref : {&live, &empty}) {
        AssertRecorder asserts;
        // Calling the operator by name yields the pointer without going on to read a member
        // through null.
        EXPECT_EQ(ref->operator->(), nullptr);
        EXPECT_EQ(asserts.Count(), 1);
        EXPECT_EQ(asserts.LastMessage(), "dereferenced an empty or destroyed Ref");
    }
}

}  // namespace
}  // namespace skyrun::test
