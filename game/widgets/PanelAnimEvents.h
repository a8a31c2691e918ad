#pragma once
// Receives a panel's animation events: "Hide", at the end of a close animation, deactivates
// the panel's object.
#include "engine/scene/Component.h"

namespace skyrun {

class PanelAnimEvents : public Component {
public:
    void Awake() override;
    void Hide();
};

}  // namespace skyrun
