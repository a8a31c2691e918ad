#pragma once
// Hands due local notifications to the platform while the game runs; lives on a persistent
// object so it keeps working across scene loads.
#include "engine/scene/Component.h"

namespace skyrun {

class NotificationPump : public Component {
public:
    // Due notifications need no finer timing than this.
    static constexpr float kIntervalSeconds = 1.0f;

    void Update() override;

private:
    float sinceLastCheck_ = kIntervalSeconds;
};

}  // namespace skyrun
