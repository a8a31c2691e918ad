#pragma once
// Where raw input comes from: the window's event queue, or a script in tests.
#include <vector>

#include "engine/input/InputEvent.h"

namespace skyrun {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends every event that happened since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace skyrun
