/*
 * Reads the state of the tree's zones each frame and sets two sprites to match. windingUp excludes
 * sucking, so at most one of the two looks applies, and with neither both sprites are switched
 * off. clock_ drives the blink and the pull, and returns to zero when neither applies.
 */
#include "game/enemies/VacuumTelegraph.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/TreeVacuumColliderDetection.h"

namespace skyrun {

bool VacuumTelegraph::windingUp() const {
    return aimZone && aimZone->gameObject().activeInHierarchy() && aimZone->headInside() &&
           !sucking();
}

bool VacuumTelegraph::sucking() const {
    return vacuumZone && vacuumZone->activeInHierarchy();
}

void VacuumTelegraph::LateUpdate() {
    if (!reach || !pull) return;
    const bool warn = windingUp();
    const bool suck = sucking();
    clock_ = warn || suck ? clock_ + Time::deltaTime() : 0.0f;
    reach->gameObject().SetActive(warn || suck);
    pull->gameObject().SetActive(suck);
    if (warn) {
        const float blink = 0.5f + 0.5f * std::cos(clock_ * kBlinkHertz * 6.2831853f);
        // blink swings between 0 and 1, so the ring's alpha stays between 0.35 and 0.95 and never
        // vanishes.
        reach->SetAlpha(0.35f + 0.6f * blink);
    } else if (suck) {
        reach->SetAlpha(0.95f);
        const float run = std::fmod(clock_, kPullSeconds) / kPullSeconds;
        // At 0.54 s into a run, run is 0.9: scale is 0.415 and alpha 0.5. The fade over the last
        // fifth hides the jump back to full size.
        const float scale = 1.0f - 0.65f * run;
        pull->transform().SetLocalScale({scale, scale, 1.0f});
        pull->SetAlpha(run < 0.8f ? 1.0f : (1.0f - run) / 0.2f);
    }
}

}  // namespace skyrun
