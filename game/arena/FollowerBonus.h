#pragma once
// What each follower adds to the head it accompanies: quicker heart regeneration, more speed
// or one more heart.

namespace skyrun {

struct FollowerBonus {
    // The head's tuning values a follower may change.
    struct Tuning {
        float healthRegenerationTime = 12.0f;
        float speed = 12.0f;
        int maxHealth = 3;
    };

    // Applies follower `follower` (a FollowerNames number) to `tuning`, logging each change
    // with the value before and after; numbers outside 0..9 (none included) change nothing.
    static void Apply(int follower, Tuning& tuning);
};

}  // namespace skyrun
