/*
 * Sinks its object by the frame time while above height zero; the next update after that fires the
 * landing trigger once.
 */
#include "game/arena/LootBox.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

void LootBox::Update() {
    if (landed) return;
    Transform& t = transform();
    if (t.position().y > 0.0f) {
        t.SetPosition(t.position() - Vec3(0.0f, Time::deltaTime(), 0.0f));
        return;
    }
    if (myAnimator) myAnimator->SetTrigger("Landing");
    landed = true;
}

}  // namespace skyrun
