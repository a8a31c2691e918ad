/*
 * Checks the store once, in Start; nothing here activates the object again.
 */
#include "game/widgets/DisableInPlatform.h"

#include "engine/scene/GameObject.h"
#include "game/session/GameSession.h"

namespace skyrun {

void DisableInPlatform::Start() {
    if (platformToDisable == Session().targetAppStore) gameObject().SetActive(false);
}

}  // namespace skyrun
