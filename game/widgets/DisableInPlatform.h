#pragma once
// Hides its object on one target store (a button that store has no service for).
#include "engine/scene/Component.h"
#include "game/common/TargetAppstore.h"

namespace skyrun {

class DisableInPlatform : public Component {
public:
    TargetAppstore platformToDisable = TargetAppstore::Tarvino_Android;

    void Start() override;
};

}  // namespace skyrun
