/*
 * Reads the comfort option once at start, then scales each newly placed local position late in the
 * frame.
 */
#include "game/arena/ShakeDamper.h"

#include "engine/scene/Transform.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void ShakeDamper::Start() {
    damped_ = Saved().LoadComfortOption(ComfortOption::ReduceShake);
}

void ShakeDamper::LateUpdate() {
    if (!damped_) return;
    const Vec3 placed = transform().localPosition();
    // Without this check a resting offset of 0.4 would shrink to 0.1, then 0.025, and so on.
    if (placed == written_) return;
    written_ = placed * kShare;
    transform().SetLocalPosition(written_);
}

}  // namespace skyrun
