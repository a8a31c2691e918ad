/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and a Transform
 * position. Sizes and anchor points are computed from the parent's rect on demand, recursing up
 * the chain, while positions change only when ApplyLayout writes them. It remembers the last
 * position written and its reference point, so a Transform moved from elsewhere is noticed and
 * turned back into an anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace skyrun {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vec2(0, 0);
}

Rect RectTransform::rect() const {
    // Parent width 200, anchors 0 to 1 and delta -20 give width 180; with no parent rect the size
    // is the delta alone.
    const Vec2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    const Rect pr = parent->rect();
    // Parent x from -100 to 100, anchors 0.25 to 0.75 and pivot 0 give -50; pivot 1 gives 50.
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 lp = transform().localPosition();
    const Vec2 current{lp.x, lp.y};
    if (current == lastWritten_) return anchored_;
    // Someone moved the Transform itself: its position is the truth.
    return current - (laidOut_ ? lastReference_ : AnchorReference());
}

void RectTransform::ApplyLayout() {
    const Vec3 lp = transform().localPosition();
    // Must run before lastWritten_ and lastReference_ are replaced below, as it takes an outside
    // move from their old values.
    if (Vec2(lp.x, lp.y) != lastWritten_) anchored_ = anchoredPosition();
    const Vec2 reference = AnchorReference();
    const Vec2 position = reference + anchored_;
    transform().SetLocalPosition({position.x, position.y, lp.z});
    lastWritten_ = position;
    lastReference_ = reference;
    laidOut_ = true;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchored_ = v;
    const Vec3 lp = transform().localPosition();
    // Marks the current position as already seen; otherwise ApplyLayout could take it for an
    // outside move and overwrite `v`.
    lastWritten_ = {lp.x, lp.y};
    ApplyLayout();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    KeepAnchored([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    KeepAnchored([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vec2 v) {
    KeepAnchored([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    KeepAnchored([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Both anchors change within one step, so no layout runs with only one of them updated.
    KeepAnchored([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Left 10, right 30 and pivot 0.5 give delta -40 and position -10: in a parent 200 wide, a
    // width of 160 with those insets.
    SetAnchoredPosition({left + sizeDelta_.x * pivot_.x, bottom + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetSize(Vec2 size) {
    // The delta holds only for the parent's present size; with stretched anchors the element
    // resizes with its parent later.
    SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_));
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x + r.width, r.y, 0});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.TransformPoint({r.x, r.y + r.height, 0});
}

bool RectTransform::ContainsWorldPoint(Vec3 worldPoint) const {
    const Vec3 local = transform().InverseTransformPoint(worldPoint);
    return rect().Contains({local.x, local.y});
}

bool RectTransform::ContainsWorldPoint(Vec3 worldPoint, Vec2 minSize) const {
    const Vec3 local = transform().InverseTransformPoint(worldPoint);
    return GrownTo(minSize).Contains({local.x, local.y});
}

Rect RectTransform::GrownTo(Vec2 minSize) const {
    Rect r = rect();
    // Width 30 with a minimum of 50 grows by 20, 10 on each side; a side already large enough
    // grows by 0.
    const float growX = std::max(0.0f, minSize.x - r.width);
    const float growY = std::max(0.0f, minSize.y - r.height);
    return {r.x - growX * 0.5f, r.y - growY * 0.5f, r.width + growX, r.height + growY};
}

}  // namespace skyrun
