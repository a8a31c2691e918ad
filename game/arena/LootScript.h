#pragma once
// A mystery box the head opens by touching it. For now it only counts the openings.
#include "engine/scene/Component.h"

namespace skyrun {

class LootScript : public Component {
public:
    void MakeLoot() { ++loots_; }
    int lootCount() const { return loots_; }

private:
    int loots_ = 0;
};

}  // namespace skyrun
