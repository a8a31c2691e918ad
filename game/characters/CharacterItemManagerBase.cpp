#include "game/characters/CharacterItemManagerBase.h"

#include "engine/scene/GameObject.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

void CharacterItemManagerBase::Start() {
    if (auto* player = gameObject().GetComponent<PlayerControllerBase>())
        player->ApplyFollowerParameters(DataStorage::LoadSelectedFollower());
}

}  // namespace skyrun
