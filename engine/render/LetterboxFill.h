#pragma once
// What the bars beside the game view show when the window is not 16:9: ruled paper that
// continues the page inside the view (same rule spacing and phase, the same margin line).
// Lengths are in view pixels of a game view `viewHeight` tall, x from the view's left and y
// down from its top; or, with `onWorldPlane`, in world units on the plane z = `planeZ` as the
// camera sees it (y up), so the rules follow a moving camera.
#include "engine/core/Color.h"

namespace skyrun {

struct LetterboxFill {
    bool onWorldPlane = false;
    float planeZ = 0.0f;
    float viewHeight = 1080.0f;
    Color ruleColor = Color::FromHex("#9FC3E6");
    float ruleSpacing = 90.0f;
    float rulePhase = 0.0f;  // where one rule's centre lies; the others every ruleSpacing
    float ruleThickness = 3.0f;
    bool margin = false;
    Color marginColor = Color::FromHex("#E07A7A");
    float marginX = 0.0f;  // the margin line's centre
    float marginWidth = 5.0f;
};

}  // namespace skyrun
