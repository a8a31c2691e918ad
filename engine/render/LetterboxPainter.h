#pragma once
// Draws a letterbox fill into the bars around the game view, leaving the view's own pixels
// alone: the rules and margin line continue the page the scene draws inside the view.
#include <vector>

#include "engine/render/LetterboxFill.h"
#include "engine/render/Rect.h"

struct SDL_Renderer;

namespace skyrun {

class Camera;

class LetterboxPainter {
public:
    // The parts of a `outputWidth` x `outputHeight` output outside `view` (none at 16:9).
    static std::vector<Rect> Bars(Rect view, int outputWidth, int outputHeight);
    // `camera` places a world-plane fill; without one such a fill draws nothing.
    static void Paint(SDL_Renderer* renderer, const LetterboxFill& fill, Rect view,
                      int outputWidth, int outputHeight, const Camera* camera);
};

}  // namespace skyrun
