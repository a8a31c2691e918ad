#pragma once
// The tutorial's own run steps. For now it only holds the tutorial's star.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/arena/StarManager.h"

namespace skyrun {

class TutorialManager : public Component {
public:
    Ref<StarManager> point;
};

}  // namespace skyrun
