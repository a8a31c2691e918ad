#include "game/enemies/SniperBullet.h"

#include "engine/scene/World.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

void SniperBullet::Update() {
    // Its gun went with its sniper: nothing would ever take the shot back.
    if (!shooter || shooter->IsDead()) Destroy(&gameObject());
}

void SniperBullet::Hit() {
    if (shooter) shooter->Celebrate();
}

}  // namespace skyrun
