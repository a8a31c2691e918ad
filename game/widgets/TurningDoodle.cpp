/*
 * Adds each frame's turn to the current z angle; x and y are set to zero every time.
 */
#include "game/widgets/TurningDoodle.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace skyrun {

void TurningDoodle::Update() {
    const float turned =
        EulerAngles(transform().localRotation()).z + degreesPerSecond * Time::unscaledDeltaTime();
    transform().SetLocalRotation(Euler(0.0f, 0.0f, turned));
}

}  // namespace skyrun
