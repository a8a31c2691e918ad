#pragma once
// A shot that can hit the head. For now it only records that it hit.
#include "engine/scene/Component.h"

namespace skyrun {

class ProjectileBase : public Component {
public:
    virtual void Hit() { hasHit_ = true; }
    bool hasHit() const { return hasHit_; }

private:
    bool hasHit_ = false;
};

}  // namespace skyrun
