#pragma once
// The run's hold on whatever dresses the head (its items and follower): the drawing order they
// follow, raised when the results are drawn over the arena. The characters' item manager
// implements it one floor up, so the arena never includes the characters folder.
#include "engine/scene/Component.h"

namespace skyrun {

class HeadItemsHook : public Component {
public:
    // Drawing order of the head's items and follower.
    virtual void SetSpriteOrder(int order) = 0;
};

}  // namespace skyrun
