#pragma once
// A UI picture: SVG art (or a flat colour) stretched over the rect, optionally filled
// partially (horizontal, vertical or radial fill).
#include <string>

#include "engine/ui/Graphic.h"

namespace skyrun {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    using FillOrigin = int;

    const std::string& sprite() const { return sprite_; }
    // Art name as for SpriteRenderer; empty draws the flat colour.
    void SetSprite(std::string artName) { sprite_ = std::move(artName); }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(FrameBuilder& frame, const UiDrawContext& context) override;
    // Copied into the name's own room: a clip swapping art every frame takes no new string.
    void SetAnimatedSprite(std::string_view spriteName) override { sprite_.assign(spriteName); }

private:
    void DrawLinearFill(FrameBuilder& frame, const UiDrawContext& context, Rect r, int page,
                        Vec2 uvMin, Vec2 uvMax, Color c);
    void DrawRadialFill(FrameBuilder& frame, const UiDrawContext& context, Rect r, int page,
                        Vec2 uvMin, Vec2 uvMax, Color c);
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace skyrun
