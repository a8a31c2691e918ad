#pragma once
// What the head tells the heart bar over it: a heart lost, its death and its revival. The
// arena's heart bar implements it; the head never includes the bar, which reads the head back.
#include "engine/scene/Component.h"

namespace skyrun {

class HeartBar : public Component {
public:
    virtual void Hit() = 0;
    virtual void Revive() = 0;
    virtual void Die() = 0;
};

}  // namespace skyrun
