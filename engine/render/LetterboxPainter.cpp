#include "engine/render/LetterboxPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SdlConversions.h"

namespace skyrun {

namespace {

// Between the fill's lengths and output pixels: linear for a view fill; through the camera for
// a world-plane fill (exact for each rule and the margin even while the camera tilts).
class PatternProjection {
public:
    PatternProjection(const LetterboxFill& fill, Rect view, const Camera* camera)
        : fill_(fill), view_(view), camera_(fill.onWorldPlane ? camera : nullptr),
          scale_(view.height / std::max(1.0f, fill.viewHeight)) {}
    bool usable() const { return !fill_.onWorldPlane || camera_; }

    // Output pixel y of the pattern's y (and x of its x) at the output pixel column (row)
    // `at`: under a tilted camera the lines slant, so each bar places them where it meets
    // the view.
    float PixelY(float y, float atX) const {
        if (!camera_) return view_.y + scale_ * y;
        const float x = OnPlane({atX - view_.x, view_.height * 0.5f}).x;
        return ToPixel(camera_->WorldToScreenPoint({x, y, fill_.planeZ})).y;
    }
    float PixelX(float x, float atY) const {
        if (!camera_) return view_.x + scale_ * x;
        const float y = OnPlane({view_.width * 0.5f, view_.y + view_.height - atY}).y;
        return ToPixel(camera_->WorldToScreenPoint({x, y, fill_.planeZ})).x;
    }
    // The pattern's y seen at output pixel row `pixelY`.
    float PatternY(float pixelY) const {
        if (!camera_) return (pixelY - view_.y) / scale_;
        return OnPlane({view_.width * 0.5f, view_.y + view_.height - pixelY}).y;
    }

private:
    Vec2 ToPixel(Vec3 screen) const {
        return {view_.x + screen.x, view_.y + view_.height - screen.y};
    }
    Vec3 OnPlane(Vec2 screen) const {
        const Ray ray = camera_->ScreenPointToRay(screen);
        const float t = std::abs(ray.direction.z) > 1e-6f
                            ? (fill_.planeZ - ray.origin.z) / ray.direction.z
                            : 0.0f;
        return ray.GetPoint(std::max(0.0f, t));
    }

    const LetterboxFill& fill_;
    Rect view_;
    const Camera* camera_;
    float scale_;
};

void FillClipped(SDL_Renderer* renderer, Rect r, Rect bar, Color color) {
    const Rect clipped = r.Intersection(bar);
    if (clipped.width <= 0.0f || clipped.height <= 0.0f) return;
    SDL_SetRenderDrawColor(renderer, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                           ColorByte(color.a));
    const SDL_FRect rect{clipped.x, clipped.y, clipped.width, clipped.height};
    SDL_RenderFillRectF(renderer, &rect);
}

// The point of `bar` nearest the view's centre, where its lines must meet the view's.
Vec2 MeetingPoint(Rect bar, Rect view) {
    const Vec2 centre = view.center();
    return {std::clamp(centre.x, bar.x, bar.x + bar.width),
            std::clamp(centre.y, bar.y, bar.y + bar.height)};
}

void PaintRules(SDL_Renderer* renderer, const LetterboxFill& fill,
                const PatternProjection& projection, Rect bar, float atX) {
    if (!(fill.ruleSpacing > 0.0f)) return;
    const float top = projection.PatternY(bar.y);
    const float bottom = projection.PatternY(bar.y + bar.height);
    const float first = std::floor((std::min(top, bottom) - fill.rulePhase) / fill.ruleSpacing);
    const float last = std::ceil((std::max(top, bottom) - fill.rulePhase) / fill.ruleSpacing);
    // Rules closer than a few pixels would only tint the bar.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > bar.height / 2.0f) return;
    for (float k = first; k <= last; k += 1.0f) {
        const float y = fill.rulePhase + k * fill.ruleSpacing;
        const float y0 = projection.PixelY(y - fill.ruleThickness * 0.5f, atX);
        const float y1 = projection.PixelY(y + fill.ruleThickness * 0.5f, atX);
        FillClipped(renderer, {bar.x, std::min(y0, y1), bar.width, std::abs(y1 - y0)}, bar,
                    fill.ruleColor);
    }
}

}  // namespace

std::vector<Rect> LetterboxPainter::Bars(Rect view, int outputWidth, int outputHeight) {
    const float w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
    std::vector<Rect> bars;
    const Rect candidates[] = {{0.0f, 0.0f, view.x, h},
                               {view.x + view.width, 0.0f, w - view.x - view.width, h},
                               {0.0f, 0.0f, w, view.y},
                               {0.0f, view.y + view.height, w, h - view.y - view.height}};
    for (const Rect& bar : candidates)
        if (bar.width >= 1.0f && bar.height >= 1.0f) bars.push_back(bar);
    return bars;
}

void LetterboxPainter::Paint(SDL_Renderer* renderer, const LetterboxFill& fill, Rect view,
                             int outputWidth, int outputHeight, const Camera* camera) {
    const PatternProjection projection(fill, view, camera);
    if (!projection.usable()) return;
    for (const Rect& bar : Bars(view, outputWidth, outputHeight)) {
        const Vec2 meet = MeetingPoint(bar, view);
        PaintRules(renderer, fill, projection, bar, meet.x);
        if (!fill.margin) continue;
        const float x0 = projection.PixelX(fill.marginX - fill.marginWidth * 0.5f, meet.y);
        const float x1 = projection.PixelX(fill.marginX + fill.marginWidth * 0.5f, meet.y);
        FillClipped(renderer, {std::min(x0, x1), bar.y, std::abs(x1 - x0), bar.height}, bar,
                    fill.marginColor);
    }
}

}  // namespace skyrun
