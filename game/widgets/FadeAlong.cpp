/*
 * Copies the leader's alpha and its own active flag to the follower, doing nothing while either is
 * unset.
 */
#include "game/widgets/FadeAlong.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace skyrun {

void FadeAlong::LateUpdate() {
    if (!leader || !follower) return;
    follower->alpha = leader->color.a;
    follower->gameObject().SetActive(leader->gameObject().activeSelf());
}

}  // namespace skyrun
