#pragma once
// The tutorial's own run steps. For now it holds the tutorial's star and notes its end.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/arena/StarManager.h"

namespace skyrun {

class TutorialManager : public Component {
public:
    Ref<StarManager> point;
    bool finished = false;

    // The tutorial's star was eaten.
    void FinishTutorial() { finished = true; }
};

}  // namespace skyrun
