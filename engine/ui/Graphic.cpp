/*
 * Works out how a UI graphic looks and where the pointer can hit it. Colour, tint and group alpha
 * multiply into the drawn colour, and the masks above intersect into one clip rect in game-view
 * pixels. Hit testing applies that clip first, then asks the RectTransform about a world point,
 * which takes a camera ray on a world-space canvas. Raycastability is a separate check that the
 * hit test does not make.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace skyrun {

// Called for its side effect of adding a missing RectTransform; HitTestScreen is const, only looks
// one up and reports no hit without it.
void Graphic::Awake() {
    rectTransform();
}

RectTransform& Graphic::rectTransform() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    return rect ? *rect : *gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

// Tint alpha counts too: colour 0.8, tint 0.5 and groups 0.5 give 0.2.
float Graphic::EffectiveAlpha() const {
    return color.a * tint.a * CanvasGroup::AlphaAbove(gameObject());
}

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, EffectiveAlpha()};
}

bool Graphic::IsRaycastable() const {
    return raycastTarget && isActiveAndEnabled() && CanvasGroup::BlocksRaycastsAbove(gameObject());
}

// Screen position of a world point as the canvas shows it.
static Vec2 CanvasScreenPoint(const Canvas* canvas, Vec3 world) {
    if (canvas && canvas->renderMode == Canvas::RenderMode::WorldSpace)
        if (const Camera* camera = Camera::main()) {
            const Vec3 s = camera->WorldToScreenPoint(world);
            return {s.x, s.y};
        }
    // Overlay positions already are screen pixels; a graphic without a canvas is treated the same
    // way.
    return {world.x, world.y};
}

// A rotated element gets the upright box around its four corners, which is larger than the
// element.
Rect Graphic::ScreenBounds(const RectTransform& rect) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& c : corners) {
        const Vec2 p = CanvasScreenPoint(canvas, c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Graphic::ClipRect(Rect& out) const {
    bool clipped = false;
    // Starts at the parent, so a mask on this object does not clip its own graphic.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!object.GetComponent<RectMask2D>()) continue;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect r = ScreenBounds(*rect);
        // The first mask assigns because `out` may come in uninitialised; it stays untouched when
        // the result is false.
        out = clipped ? out.Intersection(r) : r;
        clipped = true;
    }
    return clipped;
}

bool Graphic::HitTestScreen(Vec2 screen) const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    Rect clip;
    if (ClipRect(clip) && !clip.Contains(screen)) return false;
    const Canvas* owner = canvas();
    if (owner && owner->renderMode == Canvas::RenderMode::WorldSpace) {
        const Camera* camera = Camera::main();
        if (!camera) return false;
        // Meet the element's plane along the pointer's ray, then test in its own space.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vec3 normal = transform().forward();
        const float facing = glm::dot(ray.direction, normal);
        // A ray almost parallel to the plane would make the division below blow up.
        if (std::fabs(facing) < 1e-6f) return false;
        const float distance = glm::dot(transform().position() - ray.origin, normal) / facing;
        // A distance of zero or less puts the plane at or behind the ray's origin.
        return distance > 0 && rect->ContainsWorldPoint(ray.GetPoint(distance), minHitSize);
    }
    return rect->ContainsWorldPoint({screen.x, screen.y, transform().position().z}, minHitSize);
}

}  // namespace skyrun
