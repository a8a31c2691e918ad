#pragma once
// Turns its object steadily in real time, so it keeps turning while a scene loads or the game
// is frozen: the loading card's sign that the game is working.
#include "engine/scene/Component.h"

namespace skyrun {

class TurningDoodle : public Component {
public:
    float degreesPerSecond = -150.0f;  // clockwise

    void Update() override;
};

}  // namespace skyrun
