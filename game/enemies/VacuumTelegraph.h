#pragma once
// Makes the vacuum tree's pull readable on the field: while the tree has noticed the head and
// is about to suck (the wind-up), a dashed ring the size of its pull blinks around its mouth;
// while it sucks the ring holds and chevrons run in toward the mouth. The tree's rules are
// its zones' and animations'; this only draws what they do.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;
class SpriteRenderer;
class TreeVacuumColliderDetection;

class VacuumTelegraph : public Component {
public:
    // One run of the chevrons from the rim to the mouth.
    static constexpr float kPullSeconds = 0.6f;
    static constexpr float kBlinkHertz = 5.0f;

    Ref<TreeVacuumColliderDetection> aimZone;
    Ref<GameObject> vacuumZone;
    Ref<SpriteRenderer> reach;
    Ref<SpriteRenderer> pull;

    bool windingUp() const;
    bool sucking() const;
    void LateUpdate() override;

private:
    float clock_ = 0.0f;
};

}  // namespace skyrun
