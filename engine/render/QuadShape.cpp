#include "engine/render/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/PolygonClipper.h"

namespace skyrun {

namespace {

// Output pixels of slack for corners computed in floating point.
constexpr float kSlack = 1e-3f;
constexpr float kSeam = 1e-2f;

bool Whole(float value) {
    return std::fabs(value - std::round(value)) <= kSlack;
}

// Where the row at height `y` crosses `shape`: [x0, x1], false when it misses.
bool RowSpan(const ConvexShape& shape, float y, float& x0, float& x1) {
    x0 = INFINITY;
    x1 = -INFINITY;
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 a = shape.points[i], b = shape.points[(i + 1) % shape.count];
        if ((a.y < y && b.y < y) || (a.y > y && b.y > y)) continue;
        if (a.y == b.y) {
            x0 = std::min({x0, a.x, b.x});
            x1 = std::max({x1, a.x, b.x});
            continue;
        }
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
    }
    return x0 <= x1;
}

bool RowCovered(const std::vector<ConvexShape>& shapes, float y, float left, float right,
                std::vector<std::pair<float, float>>& spans) {
    spans.clear();
    for (const ConvexShape& shape : shapes) {
        float x0 = 0.0f, x1 = 0.0f;
        if (RowSpan(shape, y, x0, x1)) spans.emplace_back(x0, x1);
    }
    std::sort(spans.begin(), spans.end());
    float reached = left;
    for (const auto& [x0, x1] : spans) {
        if (x0 > reached + kSeam) break;
        reached = std::max(reached, x1);
    }
    return reached >= right;
}

// Heights where two edges of different shapes cross: the order of the spans' ends can only
// change there or at a corner.
void AddCrossings(const ConvexShape& a, const ConvexShape& b, std::vector<float>& rows) {
    for (int i = 0; i < a.count; ++i) {
        const Vec2 p = a.points[i], r = a.points[(i + 1) % a.count] - p;
        for (int j = 0; j < b.count; ++j) {
            const Vec2 q = b.points[j], s = b.points[(j + 1) % b.count] - q;
            const float denominator = r.x * s.y - r.y * s.x;
            if (std::fabs(denominator) < 1e-9f) continue;
            const Vec2 qp = q - p;
            const float t = (qp.x * s.y - qp.y * s.x) / denominator;
            const float u = (qp.x * r.y - qp.y * r.x) / denominator;
            if (t > 0.0f && t < 1.0f && u > 0.0f && u < 1.0f) rows.push_back(p.y + t * r.y);
        }
    }
}

}  // namespace

ConvexShape ShapeInside(const Quad& quad, const Rect& clip) {
    ConvexShape shape;
    ClipVertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i].position = Vec3(quad.v[i].position, 0.0f);
    PolygonClipper polygon(corners, 4);
    polygon.Clip({1, 0, 0, -clip.x});
    polygon.Clip({-1, 0, 0, clip.x + clip.width});
    polygon.Clip({0, 1, 0, -clip.y});
    polygon.Clip({0, -1, 0, clip.y + clip.height});
    shape.count = std::min(polygon.count(), 8);
    for (int i = 0; i < shape.count; ++i) shape.points[i] = Vec2(polygon[i].position);
    return shape;
}

float Area(const ConvexShape& shape) {
    float twice = 0.0f;
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 a = shape.points[i], b = shape.points[(i + 1) % shape.count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

bool OneTexelPerPixel(const Quad& quad, Vec2 pageSize) {
    const Vec2 origin = quad.v[0].uv * pageSize;
    if (!Whole(origin.x) || !Whole(origin.y)) return false;
    for (const QuadVertex& v : quad.v)
        if (!Whole(v.position.x) || !Whole(v.position.y)) return false;
    // Along both edges from the first corner: as many texels as pixels, each edge along one
    // pixel axis and one texture axis; the far corner closes the rectangle.
    for (int corner : {1, 3}) {
        const Vec2 pixels = quad.v[corner].position - quad.v[0].position;
        const Vec2 texels = quad.v[corner].uv * pageSize - origin;
        const bool upright = std::fabs(pixels.x) <= kSlack || std::fabs(pixels.y) <= kSlack;
        const bool alongTexture = std::fabs(texels.x) <= kSlack || std::fabs(texels.y) <= kSlack;
        if (!upright || !alongTexture ||
            std::fabs(glm::length(pixels) - glm::length(texels)) > kSlack * 4.0f)
            return false;
    }
    const Vec2 far = quad.v[1].position + quad.v[3].position - quad.v[0].position;
    return glm::length(far - quad.v[2].position) <= kSlack * 4.0f;
}

Rect UncoveredRows(const std::vector<ConvexShape>& shapes, const Rect& target) {
    const float top = target.y, bottom = target.y + target.height;
    std::vector<float> rows{top, bottom};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (int k = 0; k < shapes[i].count; ++k) rows.push_back(shapes[i].points[k].y);
        for (std::size_t j = i + 1; j < shapes.size(); ++j) AddCrossings(shapes[i], shapes[j], rows);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](float y) { return y < top || y > bottom; }),
               rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Between two such heights each span's ends move in a straight line and keep their order,
    // so the row halfway stands for the whole band; the heights themselves are checked too.
    std::vector<std::pair<float, float>> spans;
    const float left = target.x, right = target.x + target.width;
    const auto covered = [&](float y) { return RowCovered(shapes, y, left, right, spans); };
    const auto bandCovered = [&](std::size_t i) {
        return covered(0.5f * (rows[i] + rows[i + 1]));
    };
    // Covered from the top down to rows[first], and from rows[last] down to the bottom.
    std::size_t first = 0;
    while (first + 1 < rows.size() && covered(rows[first]) && bandCovered(first)) ++first;
    if (first + 1 == rows.size() && covered(rows[first])) return {target.x, top, target.width, 0.0f};
    std::size_t last = rows.size() - 1;
    while (last > first && covered(rows[last]) && bandCovered(last - 1)) --last;
    // Whole pixel rows, so no partly hidden row is left out.
    const float y0 = std::floor(rows[first]), y1 = std::min(std::ceil(rows[last]) + 1.0f, bottom);
    return {target.x, y0, target.width, std::max(0.0f, y1 - y0)};
}

}  // namespace skyrun
