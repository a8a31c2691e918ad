#pragma once
// Draws one piece of SVG art as a quad in the world, facing the camera's axes.
#include <string>
#include <string_view>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Color.h"
#include "engine/core/InternedName.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Component.h"

namespace skyrun {

// Creation defaults for a sprite renderer (designated initialisers keep builders readable).
struct SpriteDef {
    InternedName sprite{};   // art name: "group/name" for content/art/group/name.svg
    Vec2 size{1.0f, 1.0f};   // world units
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the art's bottom left
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

class SpriteRenderer : public Component, public IWorldRenderable, public AnimatedVisual {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const SpriteDef& def);

    const std::string& sprite() const { return sprite_.str(); }
    // Art name; empty draws nothing. A missing file draws a placeholder and logs once.
    void SetSprite(std::string_view artName) { sprite_ = artName; }
    Color color = Color::White();
    // Later orders draw on top; within one order the farther sprite draws first.
    int sortingOrder = 0;
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The four corners in world space: bottom left, bottom right, top right, top left.
    void WorldCorners(Vec3 out[4]) const;

    void OnEnable() override;
    void OnDisable() override;
    void SubmitWorld(FrameBuilder& frame, const Camera& camera) override;
    int renderLayer() const override;

    // Animation tracks swap the art and set colour and alpha; art names are shared copies, so
    // a swap every frame allocates nothing.
    void SetAnimatedSprite(std::string_view spriteName) override { SetSprite(spriteName); }
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }

private:
    // Sprites made in play share their art names instead of copying them.
    InternedName sprite_;
};

}  // namespace skyrun
