#pragma once
// Base of everything a canvas draws (Image, Text): a colour and whether it catches pointers.
#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Canvas;
class FrameBuilder;
class RectTransform;
struct UiDrawContext;

class Graphic : public Component, public AnimatedVisual {
public:
    Color color = Color::White();
    // Whether the pointer can hit this graphic.
    bool raycastTarget = true;
    // The pointer hits at least this much around the graphic's centre (its own units), so a
    // small control still takes a fingertip; zero hits the rect only.
    Vec2 minHitSize{0.0f, 0.0f};
    // Multiplied into `color` by the control that owns this graphic (pressed, disabled looks).
    Color tint = Color::White();

    // The RectTransform on this object (added when missing).
    RectTransform& rectTransform();
    // The nearest canvas above this graphic, or nullptr.
    Canvas* canvas() const;
    // Colour alpha times every CanvasGroup alpha above it.
    float EffectiveAlpha() const;
    // Whether the pointer may hit it: raycast target, visible, no blocking CanvasGroup above.
    bool IsRaycastable() const;
    // True when a screen point (game-view pixels, bottom-left origin) is on it, within clipping.
    bool HitTestScreen(Vec2 screen) const;

    // The game-view rect (bottom-left origin) of every RectMask2D above, intersected; false
    // when nothing clips this graphic.
    bool ClipRect(Rect& out) const;
    // Bounding box of a RectTransform on screen (game-view pixels, bottom-left origin).
    static Rect ScreenBounds(const RectTransform& rect);
    // Colour with tint and group alpha applied.
    Color DrawColor() const;

    void Awake() override;

    // Animation tracks set colour and alpha; graphics without art ignore sprite swaps.
    void SetAnimatedSprite(std::string_view) override {}
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
    // Appends this graphic's quads.
    virtual void Draw(FrameBuilder& frame, const UiDrawContext& context) = 0;
};

}  // namespace skyrun
