#pragma once
// A star the head eats by resting on it. For now it only records whether the head is on it.
#include "engine/scene/Component.h"

namespace skyrun {

class StarManager : public Component {
public:
    // The head's contact with the star began (true) or ended (false).
    void SetOnStar(bool isOnStar) { onStar_ = isOnStar; }
    bool isOnStar() const { return onStar_; }

private:
    bool onStar_ = false;
};

}  // namespace skyrun
