#pragma once
// The head's flight as the jetpack rules make it, for looking ahead: from where it is now and
// what the fingers hold, where it will be a moment later (thrust blended in, gravity above the
// floor, no lift above the ceiling, the walls, the wind and a vacuum tree's pull it is in).
#include <array>

#include "engine/core/Math.h"

namespace skyrun {

class PlayerControllerBase;

class HeadFlight {
public:
    struct State {
        Vec2 position{0.0f, 0.0f};
        Vec2 velocity{0.0f, 0.0f};
    };

    explicit HeadFlight(const PlayerControllerBase& head);

    State Now() const { return now_; }
    float radius() const { return radius_; }
    // A vacuum tree's zone: inside it the head is drawn toward the centre. Four at most.
    void AddPull(Vec2 centre, float radius);
    // The speed at which the pulls move a head at `position`.
    Vec2 Drift(Vec2 position) const;
    // The state `dt` seconds after `from` with these halves held.
    State Step(State from, bool left, bool right, float dt) const;

private:
    State now_;
    float radius_ = 0.6f;
    float speed_ = 12.0f;
    float rise_ = 12.0f;
    float gravityScale_ = 1.0f;
    Vec2 gravity_{0.0f, -20.0f};
    Vec2 wind_{0.0f, 0.0f};
    struct Pull {
        Vec2 centre{0.0f, 0.0f};
        float radius = 0.0f;
    };
    const Pull* PullAt(Vec2 position) const;

    std::array<Pull, 4> pulls_{};
    int pullCount_ = 0;
    float boundXMin_ = -9.0f;
    float boundXMax_ = 9.0f;
};

}  // namespace skyrun
