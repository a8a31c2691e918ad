#pragma once
// Chooses what the fingers hold this frame. It flies ahead the way the goal seeker would go
// and, when that way meets a hazard it sees, also tries every hold of the halves for a short
// or a longer moment before going on toward the goal, and takes the flight that stays clear
// longest, then passes furthest from the hazards and nearest the goal.
#include <vector>

#include "game/autoplay/GoalSeeker.h"
#include "game/autoplay/Hazard.h"
#include "game/autoplay/HeadFlight.h"

namespace skyrun {

class ThrustPlanner {
public:
    using Thrust = GoalSeeker::Thrust;

    // Seconds flown ahead, in steps of kStep.
    static constexpr float kHorizon = 0.7f;
    static constexpr float kStep = 1.0f / 30.0f;

    Thrust Choose(const HeadFlight& flight, const std::vector<Hazard>& hazards,
                  const GoalSeeker::Goal& goal);
    // True when heading for `goal` the way the seeker goes meets no deadly hazard ahead.
    bool ClearAhead(const HeadFlight& flight, const std::vector<Hazard>& hazards,
                    const GoalSeeker::Goal& goal) const;

private:
    struct Detour {
        Thrust thrust = Thrust::None;
        float seconds = 0.0f;
    };
    struct Rating {
        // Seconds until a deadly hazard is met (kForever when none is).
        float hitAt = Hazard::kForever;
        float danger = 0.0f;
        float away = 0.0f;
        bool BetterThan(const Rating& other) const;
    };

    Rating Rate(const HeadFlight& flight, const std::vector<Hazard>& hazards,
                const GoalSeeker::Goal& goal, Detour detour) const;
    static float Danger(const std::vector<Hazard>& hazards, Vec2 at, float t, float headRadius,
                        float& hitAt);

    // The goal seeker's memory, kept from frame to frame.
    bool climbing_ = false;
};

}  // namespace skyrun
