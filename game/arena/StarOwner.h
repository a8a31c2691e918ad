#pragma once
// Whoever put a star in the arena (the level director, or the tutorial for its balloon): how
// long the star takes to eat, what an eaten star pays and what follows it. The star asks at the
// moment it needs the answer and never includes its owner.
#include "engine/scene/Component.h"

namespace skyrun {

class StarOwner : public Component {
public:
    virtual float StarEatTime() const = 0;
    virtual int StarPoints() const = 0;
    // The star burst and played its end.
    virtual void StarEaten() = 0;
};

}  // namespace skyrun
