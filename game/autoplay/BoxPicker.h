#pragma once
// Whether a mystery box is worth a detour, as a player judges it: one that falls or lies
// within reach, no further off than the star, with its spot and the way to it clear of every
// standing hazard the scan sees (the zones that only warn included: a box is never worth a
// bite; shots in flight are the planner's to dodge on the way). A nearer star, or one the
// head rests on, comes first. Boxes are looked at in the order they were made, so a seed
// always picks the same one; nothing is allocated.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/autoplay/GoalSeeker.h"
#include "game/autoplay/Hazard.h"

namespace skyrun {

class HeadFlight;
class LootScript;

class BoxPicker {
public:
    // Furthest a box is gone for, from the head.
    static constexpr float kReach = 4.0f;
    // A box already gone for stays chosen until the star is this much nearer than it.
    static constexpr float kStickiness = 2.0f;
    // Room kept between the head and a standing hazard at the box and on the way there.
    static constexpr float kMargin = 0.5f;
    // A box lying under the gravity floor is met from above: the head crosses over at this
    // height, since down there it cannot move sideways without rising, and drops onto it.
    static constexpr float kCrossingHeight = 3.0f;

    // The goal that takes the head to a box worth it now; false when none is. `star` is the
    // current star's spot, null without one.
    bool Pick(const HeadFlight& flight, const std::vector<Hazard>& hazards, const Vec2* star,
              GoalSeeker::Goal& goal);

private:
    // The point of `box` the head flies to, and the height of its contact's top.
    static bool Target(const LootScript& box, Vec2& at, float& top);
    static GoalSeeker::Goal GoalFor(Vec2 head, Vec2 at, float top);
    static bool ClearWay(const std::vector<Hazard>& hazards, Vec2 from, Vec2 to, float room);

    Ref<LootScript> chosen_;
};

}  // namespace skyrun
