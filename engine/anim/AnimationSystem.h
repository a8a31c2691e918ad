#pragma once
// Advances every animator once per frame, on scaled or real time as each one asks.

namespace skyrun {

class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* Current();
    void Advance(float scaledSeconds, float realSeconds);
};

}  // namespace skyrun
