/*
 * Picks a thrust by simulating flights and comparing their ratings. Choose first rates the
 * seeker's own way; only if that meets a hit or some danger does it rate each thrust held for each
 * detour length, followed by seeking again. Rate steps the flight over the horizon and sums what
 * Danger and Beyond report. The seeker's memory is shared by all of them, but only Choose writes
 * it back.
 */
#include "game/autoplay/ThrustPlanner.h"

#include <algorithm>
#include <array>

namespace skyrun {

namespace {

constexpr std::array<GoalSeeker::Thrust, 4> kThrusts{
    GoalSeeker::Thrust::None, GoalSeeker::Thrust::Left, GoalSeeker::Thrust::Right,
    GoalSeeker::Thrust::Both};
constexpr std::array<float, 3> kDetourSeconds{0.1f, 0.25f, 0.5f};
// Clear space kept around the head, and what passing closer costs per unit and second.
constexpr float kMargin = 0.4f;
// Passing at 0.3 falls 0.1 short of the margin and costs 2.5 per second, more than a second in a
// warning zone of weight 1.
constexpr float kCloseCost = 25.0f;
// Against the danger, how much a unit further from the goal weighs, per second.
constexpr float kAwayCost = 0.3f;

float Beyond(Vec2 at, const GoalSeeker::Goal& goal) {
    return std::max(0.0f, glm::length(at - goal.at) - goal.slack);
}

}  // namespace

bool ThrustPlanner::Rating::BetterThan(const Rating& other) const {
    // A later hit wins whatever the cost. kForever is the largest float, so a flight without a hit
    // beats one with a hit.
    if (hitAt != other.hitAt) return hitAt > other.hitAt;
    return danger + kAwayCost * away < other.danger + kAwayCost * other.away;
}

GoalSeeker::Thrust ThrustPlanner::Choose(const HeadFlight& flight,
                                         const std::vector<Hazard>& hazards,
                                         const GoalSeeker::Goal& goal) {
    const HeadFlight::State now = flight.Now();
    bool climbing = climbing_;
    const Thrust seek =
        GoalSeeker::Choose(goal, now.position, now.velocity + flight.Drift(now.position), climbing);
    // An empty detour lasts 0 seconds, so the seeker steers from the first step.
    const Rating straight = Rate(flight, hazards, goal, {});
    Thrust best = seek;
    if (straight.hitAt != Hazard::kForever || straight.danger > 0.0f) {
        Rating bestRating = straight;
        for (const Thrust thrust : kThrusts)
            for (const float seconds : kDetourSeconds) {
                const Rating rating = Rate(flight, hazards, goal, {thrust, seconds});
                // Only a strictly better rating replaces the best, so on a tie the seeker's way or
                // the earlier detour stays.
                if (!rating.BetterThan(bestRating)) continue;
                bestRating = rating;
                best = thrust;
            }
    }
    // A detour leaves the seeker's memory as it was; it picks up from there afterwards.
    if (best == seek) climbing_ = climbing;
    return best;
}

bool ThrustPlanner::ClearAhead(const HeadFlight& flight, const std::vector<Hazard>& hazards,
                               const GoalSeeker::Goal& goal) const {
    return Rate(flight, hazards, goal, {}).hitAt == Hazard::kForever;
}

ThrustPlanner::Rating ThrustPlanner::Rate(const HeadFlight& flight,
                                          const std::vector<Hazard>& hazards,
                                          const GoalSeeker::Goal& goal, Detour detour) const {
    Rating rating;
    HeadFlight::State state = flight.Now();
    // A copy, so trial flights leave the real memory alone.
    bool climbing = climbing_;
    // The half rounds to the nearest count, 21 here; a product just under 21 would otherwise be
    // cut to 20.
    const int steps = static_cast<int>(kHorizon / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) * kStep;
        const Vec2 moving = state.velocity + flight.Drift(state.position);
        // A detour of 0.25 seconds covers the steps starting at 0 to 7/30, eight in all. The climb
        // memory stands still meanwhile.
        const Thrust held = t < detour.seconds
                                ? detour.thrust
                                : GoalSeeker::Choose(goal, state.position, moving, climbing);
        state = flight.Step(state, GoalSeeker::HoldsLeft(held), GoalSeeker::HoldsRight(held), kStep);
        const float at = t + kStep;
        rating.danger += Danger(hazards, state.position, at, flight.radius(), rating.hitAt) * kStep;
        if (rating.hitAt != Hazard::kForever) return rating;
        rating.away += Beyond(state.position, goal) * kStep;
    }
    return rating;
}

// The cost rate of being at `at` at time `t`; sets `hitAt` when a deadly hazard is touched.
float ThrustPlanner::Danger(const std::vector<Hazard>& hazards, Vec2 at, float t,
                            float headRadius, float& hitAt) {
    float cost = 0.0f;
    for (const Hazard& hazard : hazards) {
        if (!hazard.ActiveAt(t)) continue;
        const float clearance = hazard.Clearance(at, t) - headRadius;
        if (!hazard.deadly) {
            if (clearance < 0.0f) cost += hazard.weight;
            continue;
        }
        if (clearance < 0.0f) {
            // All hazards are tested at the same moment, so their order does not change the time
            // of the hit; the rest of the cost no longer matters much and is skipped.
            hitAt = t;
            return cost;
        }
        if (clearance < kMargin) cost += kCloseCost * (kMargin - clearance);
    }
    return cost;
}

}  // namespace skyrun
