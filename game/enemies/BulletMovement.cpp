/*
 * Moves a bullet upward each frame and removes it past the top edge, also when it has been
 * stopped.
 */
#include "game/enemies/BulletMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace skyrun {

void BulletMovement::Update() {
    // Movement needs a time scale of exactly 1, so slow motion freezes the bullet just as a pause
    // does.
    if (Time::timeScale() == 1.0f && !isHit)
        transform().Translate({0.0f, bulletSpeed * Time::deltaTime(), 0.0f});
    if (transform().position().y > kTop) Destroy(&gameObject());
}

void BulletMovement::hideAllElementsAndStop() {
    const int count = transform().childCount();
    for (int i = 0; i < count - 1; ++i) transform().GetChild(i)->gameObject().SetActive(false);
    if (particle) particle->Stop();
    isHit = true;
}

}  // namespace skyrun
