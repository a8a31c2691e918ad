#pragma once
// Keeps the frame rate low while the scene is a still picture (a splash): the same picture
// drawn ten times a second instead of sixty costs a sixth. As soon as one of `liveObjects`
// shows (an animation starting over it, a notice waiting for a touch) the full rate is back,
// and it is given back when this component goes away.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class StillPictureRate final : public Component {
public:
    static constexpr int kStillRate = 10;

    int fullRate = 60;
    std::vector<Ref<GameObject>> liveObjects;

    void Update() override;
    void OnDisable() override;

private:
    bool AnyLiveObjectShown() const;
};

}  // namespace skyrun
