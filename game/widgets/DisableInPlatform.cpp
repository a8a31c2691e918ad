#include "game/widgets/DisableInPlatform.h"

#include "engine/scene/GameObject.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void DisableInPlatform::Start() {
    if (platformToDisable == PluginManager::targetAppStore) gameObject().SetActive(false);
}

}  // namespace skyrun
