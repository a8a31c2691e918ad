#include "engine/app/StillPictureRate.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

void StillPictureRate::Update() {
    // Set every frame: a start-up that asks for the full rate while the picture is still
    // must not win.
    Time::SetTargetFrameRate(AnyLiveObjectShown() ? fullRate : kStillRate);
}

void StillPictureRate::OnDisable() {
    Time::SetTargetFrameRate(fullRate);
}

bool StillPictureRate::AnyLiveObjectShown() const {
    for (const Ref<GameObject>& object : liveObjects)
        if (object && object->activeInHierarchy()) return true;
    return false;
}

}  // namespace skyrun
