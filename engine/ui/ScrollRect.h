#pragma once
// A scroll view: `content` moves inside `viewport` (which clips it) when dragged; normalised
// positions run 0..1 (horizontal: 0 left edge shown, 1 right; vertical: 0 bottom, 1 top).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace skyrun {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerDownHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // defaults to this object's RectTransform
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    UIEvent<Vec2> onValueChanged;

    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    Vec2 normalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    void SetVerticalNormalizedPosition(float t);
    void SetNormalizedPosition(Vec2 t);
    // Sets the content's size (canvas units) and keeps the normalised position valid.
    void SetContentSize(Vec2 size);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    RectTransform& ViewportRect() const;
    // How far content may move along each axis (content size minus viewport size, >= 0).
    Vec2 ScrollRange() const;
    Vec2 ContentOffset() const;
    void SetContentOffset(Vec2 offset);
    bool dragging_ = false;
    Vec2 velocity_{0, 0};
};

}  // namespace skyrun
