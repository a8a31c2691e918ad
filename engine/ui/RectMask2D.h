#pragma once
// Clips the graphics below it to its own rectangle (the viewport of a scroll view).
#include "engine/scene/Component.h"

namespace skyrun {

class RectMask2D : public Component {};

}  // namespace skyrun
