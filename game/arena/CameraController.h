#pragma once
// The arena camera's follow. For now it only holds the head it is meant to follow.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class PlayerControllerBase;

class CameraController : public Component {
public:
    Ref<PlayerControllerBase> player;
};

}  // namespace skyrun
