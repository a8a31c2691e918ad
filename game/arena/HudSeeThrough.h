#pragma once
// Keeps the field's threats readable under the HUD: while any part of an enemy or a shot
// (a cloud's wind-up column and bolt, a sniper's beam, a rocket) is drawn under a HUD cover,
// that cover turns see-through, and it turns solid again once the threat has moved on.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class CanvasGroup;
class RectTransform;

class HudSeeThrough : public Component {
public:
    static constexpr float kSeeThroughAlpha = 0.3f;
    // From solid to see-through (and back), so a threat is never hidden for more than a few
    // frames.
    static constexpr float kFadeSeconds = 0.05f;

    // One piece of the HUD (the score plate with "New best!", the pause button): the groups
    // that fade together and the rectangles they cover.
    struct Cover {
        std::vector<Ref<CanvasGroup>> groups;
        float shown = 1.0f;
    };
    std::vector<Cover> covers;

    void LateUpdate() override;

private:
    bool ThreatUnder(const Cover& cover) const;
};

}  // namespace skyrun
