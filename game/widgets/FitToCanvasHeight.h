#pragma once
// Scales its object down, never up, so that a box of `height` canvas units around `centreY`
// keeps `margin` clear of the canvas's top and bottom edges: the short canvas of a 21:9 window
// gets a smaller page, a 16:9 phone the page at full size with its labels readable.
#include "engine/scene/Component.h"

namespace skyrun {

class FitToCanvasHeight : public Component {
public:
    float height = 0.0f;
    float centreY = 0.0f;  // from the canvas's centre
    float margin = 0.0f;

    // The scale that fits the box into a canvas `canvasHeight` units tall.
    static float ScaleFor(float canvasHeight, float height, float centreY, float margin);

    void LateUpdate() override;
};

}  // namespace skyrun
