#pragma once
// The scene's cosmetic item catalogue. For now it holds nothing: the items, their icon grid and
// the follower template that the head's item manager reads from here come with the cosmetics.
#include "engine/scene/Component.h"

namespace skyrun {

class ItemManager : public Component {};

}  // namespace skyrun
