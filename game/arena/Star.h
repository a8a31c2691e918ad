#pragma once
// Marks the star object; its behaviour is the StarManager beside it.
#include "engine/scene/Component.h"

namespace skyrun {

class Star : public Component {};

}  // namespace skyrun
