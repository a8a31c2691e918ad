#pragma once
// Advances every enabled animator once per frame, on scaled or real time as each one asks.
#include <vector>

namespace skyrun {

class Animator;

class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* Current();
    void Advance(float scaledSeconds, float realSeconds);
    int animatorCount() const;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    std::vector<Animator*> animators_;
    bool advancing_ = false;
    bool anyRemoved_ = false;
};

}  // namespace skyrun
