/*
 * Draws a picture as a textured quad or, for the Radial360 fill, as a triangle fan around the
 * rect's centre. Draw takes the element's rect, shrinks it to the art's aspect if asked, fetches
 * the texture region and picks one of two paths. The linear path trims the rect and the art by the
 * same fraction, so a partial fill cuts the picture rather than squeezing it. The radial path
 * works out points along the rect's edge and converts them to screen space itself.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace skyrun {

namespace {

// The fitted rect for preserveAspect: the art's aspect, centred, inside `r`.
Rect Fit(Rect r, float aspect) {
    // A rect wider than the art keeps its height, otherwise its width: 200x100 with aspect 1
    // becomes 100x100, moved 50 to the right.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// Where a ray from the rect's centre at `radians` leaves the rect.
Vec2 EdgePoint(Rect r, float radians) {
    const Vec2 half = r.size() * 0.5f;
    const Vec2 dir{std::cos(radians), std::sin(radians)};
    // A direction nearly parallel to an axis never reaches the sides across the other one, so a
    // huge distance stands in for the division and the other side wins the min.
    const float tx = std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e30f;
    const float ty = std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e30f;
    return r.center() + dir * std::min(tx, ty);
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void Image::Draw(FrameBuilder& frame, const UiDrawContext& context) {
    Rect r = rectTransform().rect();
    TextureRegion region;
    if (!sprite_.empty() && frame.sprites()) {
        if (preserveAspect) r = Fit(r, frame.sprites()->Aspect(sprite_));
        // Asked for after fitting, so the size in pixels is that of the area really covered.
        region = frame.sprites()->Get(sprite_, std::max(r.width, r.height) * context.pixelsPerUnit);
    }
    const Color c = DrawColor();
    if (type == Type::Filled && fillMethod == FillMethod::Radial360)
        DrawRadialFill(frame, context, r, region.page, region.uvMin, region.uvMax, c);
    else
        DrawLinearFill(frame, context, r, region.page, region.uvMin, region.uvMax, c);
}

void Image::DrawLinearFill(FrameBuilder& frame, const UiDrawContext& context, Rect r, int page,
                           Vec2 uvMin, Vec2 uvMax, Color c) {
    Vec2 cropMin{0, 0}, cropMax{1, 1};  // fractions of the art, top-left origin
    const float f = type == Type::Filled ? fillAmount_ : 1.0f;
    if (f <= 0.0f) return;
    if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
        // The shift needs the full width, so the width shrinks last. With width 200 and f 0.25
        // from the right, x moves by 150, the crop starts at 0.75 and the width becomes 50.
        if (fillOrigin == 1) {
            r.x += r.width * (1 - f);
            cropMin.x = 1 - f;
        } else {
            cropMax.x = f;
        }
        r.width *= f;
    } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
        // Rect y runs up but crop y runs down, so filling from the top moves the rect up and keeps
        // the art's first f, while filling from the bottom keeps its last f.
        if (fillOrigin == 1) {
            r.y += r.height * (1 - f);
            cropMax.y = f;
        } else {
            cropMin.y = 1 - f;
        }
        r.height *= f;
    }
    const Mat4 m = transform().localToWorld();
    auto world = [&m](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    const Vec3 corners[4] = {world(r.x, r.y), world(r.x + r.width, r.y),
                             world(r.x + r.width, r.y + r.height), world(r.x, r.y + r.height)};
    context.Quad(frame, corners, {page, uvMin, uvMax, 0, 0}, cropMin, cropMax, c);
}

void Image::DrawRadialFill(FrameBuilder& frame, const UiDrawContext& context, Rect r, int page,
                           Vec2 uvMin, Vec2 uvMax, Color c) {
    if (fillAmount_ <= 0.0f || c.a <= 0.0f) return;
    const float pi = 3.14159265f;
    const float start =
        (static_cast<float>(fillOrigin) * 0.5f - 0.5f) * pi;  // 0 bottom, 1 right, ...
    // Angles grow counter-clockwise with y up, so a clockwise fill sweeps negative.
    const float sweep = fillAmount_ * 2.0f * pi * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i)
        angles.push_back(start + sweep * static_cast<float>(i) / kSteps);
    // The rect's corners must be exact, or the fill looks chamfered.
    for (int k = 0; k < 4; ++k) {
        const Vec2 corner{k == 0 || k == 3 ? r.x : r.x + r.width, k < 2 ? r.y : r.y + r.height};
        const float a = std::atan2(corner.y - r.center().y, corner.x - r.center().x);
        // atan2 stays within -pi..pi while the sweep may run past either end, so each corner is
        // also tried whole turns away. Only a copy strictly inside the sweep is added.
        for (float turn = -4 * pi; turn <= 4 * pi; turn += 2 * pi) {
            const float candidate = a + turn;
            if ((candidate - start) * sweep > 0 && std::fabs(candidate - start) < std::fabs(sweep))
                angles.push_back(candidate);
        }
    }
    // Multiplying by sweep orders the angles along the fill in both directions, which puts the
    // added corners in their place on the outline.
    std::sort(angles.begin(), angles.end(),
              [&](float x, float y) { return (x - start) * sweep < (y - start) * sweep; });
    // The centre comes first as the fan's hub; points and uvs must stay in step, entry for entry.
    std::vector<Vec2> points{
        context.ToScreen(frame, transform().TransformPoint({r.center().x, r.center().y, 0}))};
    std::vector<Vec2> uvs{(uvMin + uvMax) * 0.5f};
    for (float a : angles) {
        const Vec2 p = EdgePoint(r, a);
        points.push_back(context.ToScreen(frame, transform().TransformPoint({p.x, p.y, 0})));
        const Vec2 f{(p.x - r.x) / r.width, 1.0f - (p.y - r.y) / r.height};
        uvs.push_back(uvMin + (uvMax - uvMin) * f);
    }
    frame.AddScreenFan(points, uvs, page, c,
                       {context.sortingOrder, context.depth, frame.NextSequence()});
}

}  // namespace skyrun
