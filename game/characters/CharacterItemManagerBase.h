#pragma once
// Dresses a character and brings its follower. For now it only applies the stored follower's
// bonus to the head when the character starts and keeps the follower's drawing order.
#include "game/arena/HeadItemsHook.h"

namespace skyrun {

class CharacterItemManagerBase : public HeadItemsHook {
public:
    void Start() override;
    // Drawing order of the follower's sprites.
    void SetSpriteOrder(int order) override { spriteOrder_ = order; }
    int spriteOrder() const { return spriteOrder_; }

private:
    int spriteOrder_ = 0;
};

}  // namespace skyrun
