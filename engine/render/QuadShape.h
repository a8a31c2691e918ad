#pragma once
// Questions about a quad's shape in output pixels, asked when it is drawn: how many pixels it
// covers, whether its texels land one to one on pixels, whether opaque ones hide the view.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Rect.h"

namespace skyrun {

// A convex polygon in output pixels: a quad cut to a rectangle has at most eight corners.
struct ConvexShape {
    Vec2 points[8];
    int count = 0;
};

// `quad` cut to `clip`.
ConvexShape ShapeInside(const Quad& quad, const Rect& clip);
float Area(const ConvexShape& shape);
// True when `quad` is an upright rectangle with its corners on pixel corners and each texel of
// a page `pageSize` texels large lands on exactly one pixel: nearest filtering then samples the
// same texels linear filtering would.
bool OneTexelPerPixel(const Quad& quad, Vec2 pageSize);
// The band of `target`'s rows (whole pixel rows, full width) that `shapes` leave at least
// partly uncovered between the rows they cover from the top and those they cover up from the
// bottom; no height when they cover it all. Gaps below a hundredth of a pixel, where shapes
// share an edge, count as covered.
Rect UncoveredRows(const std::vector<ConvexShape>& shapes, const Rect& target);

}  // namespace skyrun
