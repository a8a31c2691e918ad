#include "game/autoplay/GoalSeeker.h"

namespace skyrun {

namespace {

// Seconds ahead the head's position is judged from its velocity.
constexpr float kLookAheadY = 0.3f;
constexpr float kLookAheadX = 0.4f;
// Closer than this sideways, both halves are held and the head rises straight.
constexpr float kNearEnoughX = 1.0f;

}  // namespace

GoalSeeker::Thrust GoalSeeker::Choose(const Goal& goal, Vec2 position, Vec2 velocity,
                                      bool& climbing) {
    const float aheadY = position.y + velocity.y * kLookAheadY;
    // The band's hard limits hold only while wandering; a star may sit outside the band.
    if (aheadY < goal.at.y - goal.slack || (goal.wandering && position.y < kLowHeight))
        climbing = true;
    if (aheadY > goal.at.y + goal.slack || (goal.wandering && position.y > kHighHeight))
        climbing = false;
    if (!climbing) return Thrust::None;
    const float dx = goal.at.x - (position.x + velocity.x * kLookAheadX);
    const bool left = dx < kNearEnoughX;
    const bool right = dx > -kNearEnoughX;
    if (left && right) return Thrust::Both;
    return left ? Thrust::Left : Thrust::Right;
}

}  // namespace skyrun
