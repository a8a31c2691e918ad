#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

SpriteRenderer::SpriteRenderer(const SpriteDef& def)
    : color(def.color),
      sortingOrder(def.sortingOrder),
      size(def.size),
      pivot(def.pivot),
      flipX(def.flipX),
      flipY(def.flipY),
      sprite_(def.sprite) {}

void SpriteRenderer::OnEnable() {
    RenderSystem::AddWorld(this);
}
void SpriteRenderer::OnDisable() {
    RenderSystem::RemoveWorld(this);
}
int SpriteRenderer::renderLayer() const {
    return gameObject().layer();
}

void SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    const float x0 = -pivot.x * size.x;
    const float y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x;
    const float y1 = y0 + size.y;
    // One matrix for all four corners: each TransformPoint would walk the parents again.
    const Mat4 m = transform().localToWorld();
    out[0] = Vec3(m * Vec4(x0, y0, 0, 1));
    out[1] = Vec3(m * Vec4(x1, y0, 0, 1));
    out[2] = Vec3(m * Vec4(x1, y1, 0, 1));
    out[3] = Vec3(m * Vec4(x0, y1, 0, 1));
}

// Longest projected edge in output pixels: the size the art must be rasterised at.
static float ProjectedPixels(const FrameBuilder& frame, const Vec3 c[4]) {
    const Vec3 p0 = frame.ProjectToScreen(c[0]), p1 = frame.ProjectToScreen(c[1]),
               p3 = frame.ProjectToScreen(c[3]);
    return std::max(glm::length(Vec2(p1 - p0)), glm::length(Vec2(p3 - p0)));
}

void SpriteRenderer::SubmitWorld(FrameBuilder& frame, const Camera& camera) {
    if (sprite_.empty() || color.a <= 0.0f) return;
    Vec3 corners[4];
    WorldCorners(corners);
    // Art out of sight is not rasterised: a scene's first frame pays only for what it shows.
    if (!frame.MaySee(camera, corners)) return;
    TextureRegion region;
    if (frame.sprites()) region = frame.sprites()->Get(sprite_.str(), ProjectedPixels(frame, corners));
    const float depth = frame.ProjectToScreen((corners[0] + corners[2]) * 0.5f).z;
    frame.AddWorldQuad(camera, corners, region, color, {sortingOrder, depth, frame.NextSequence()},
                       flipX, flipY);
}

}  // namespace skyrun
