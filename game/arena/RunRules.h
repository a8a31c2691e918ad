#pragma once
// The run manager's arithmetic: the revive offer, panel placement and the experience count.

namespace skyrun {

class RunRules {
public:
    static constexpr int kReviveMinimumScore = 500;
    static constexpr int kExperienceModulus = 10000;

    // A revive is offered with a video ready, none used yet and a score of at least 500.
    static bool OffersRevive(bool videoAvailable, bool reviveUsed, int score);
    // The pause panel's x for a head at `playerX`: far left it moves 7 units right.
    static float PausePanelX(float playerX);
    // The experience carried over: whole multiples of 10000 are dropped.
    static int RemainedScore(int storedExperience, int score);
    // A head on the right half (x > 0) gets the left game-over panel.
    static bool UsesLeftGameOverPanel(float playerX);
};

}  // namespace skyrun
