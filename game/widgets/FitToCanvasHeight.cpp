/*
 * Looks up the nearest ancestor with a Canvas on every LateUpdate and scales to its height, so a
 * resized window is followed.
 */
#include "game/widgets/FitToCanvasHeight.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace skyrun {

float FitToCanvasHeight::ScaleFor(float canvasHeight, float height, float centreY, float margin) {
    if (height <= 0.0f || canvasHeight <= 0.0f) return 1.0f;
    // The half of the box that reaches farther from the canvas's centre sets the room.
    const float room = canvasHeight * 0.5f - margin - std::fabs(centreY);
    // With a canvas of 720, height 800, centreY 20 and margin 10, room is 330 and the scale 330 /
    // 400 = 0.825. The lower bound keeps the scale positive when room is zero or negative.
    return std::clamp(room / (height * 0.5f), 0.1f, 1.0f);
}

void FitToCanvasHeight::LateUpdate() {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<Canvas>()) continue;
        auto* rect = t->gameObject().GetComponent<RectTransform>();
        if (!rect) return;
        const float scale = ScaleFor(rect->rect().height, height, centreY, margin);
        transform().SetLocalScale({scale, scale, 1.0f});
        return;
    }
}

}  // namespace skyrun
