#pragma once
// The layout of a UI element inside its parent's rectangle: anchors (0..1 of the parent),
// pivot (0..1 of itself), anchored position (pivot relative to the anchors, in canvas units)
// and size delta (size beyond what the anchors span). It positions the object's Transform:
// layout writes localPosition x and y; rotation, scale and localPosition z stay the Transform's.
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace skyrun {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    // Both anchors at one point of the parent.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Stretches over the whole parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size along x and y whatever the anchors span.
    void SetSize(Vec2 size);

    // The rectangle in this element's local space (pivot at the origin).
    Rect rect() const;
    // The parent's RectTransform, or nullptr at a canvas root.
    RectTransform* parentRect() const;
    // Re-applies the layout to the Transform (the canvas calls it before drawing and hits).
    void ApplyLayout();
    // World corners: bottom left, bottom right, top right, top left.
    void GetWorldCorners(Vec3 out[4]) const;
    // True when the world point, taken into this element's plane, lies inside its rect.
    bool ContainsWorldPoint(Vec3 worldPoint) const;
    // The same on the rect grown about its centre to at least `minSize` (local units).
    bool ContainsWorldPoint(Vec3 worldPoint, Vec2 minSize) const;
    // The rect grown about its centre to at least `minSize`.
    Rect GrownTo(Vec2 minSize) const;

private:
    // Changing the frame keeps the anchored position, as the layout is defined by it.
    template <typename Change>
    void KeepAnchored(Change change) {
        const Vec2 kept = anchoredPosition();
        change();
        SetAnchoredPosition(kept);
    }
    Vec2 AnchorReference() const;
    Vec2 ParentSize() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 anchored_{0.0f, 0.0f};
    Vec2 lastWritten_{0.0f, 0.0f};
    Vec2 lastReference_{0.0f, 0.0f};
    bool laidOut_ = false;
};

}  // namespace skyrun
