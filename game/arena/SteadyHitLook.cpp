/*
 * Dims a hit body to a fixed alpha each frame; the option is read once in Start, so later changes
 * go unnoticed.
 */
#include "game/arena/SteadyHitLook.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void SteadyHitLook::Start() {
    steady_ = Saved().LoadComfortOption(ComfortOption::ReduceFlashes);
}

void SteadyHitLook::LateUpdate() {
    if (!steady_ || !animator || !body || !animator->GetBool("hit")) return;
    body->SetAlpha(kDimAlpha);
}

}  // namespace skyrun
