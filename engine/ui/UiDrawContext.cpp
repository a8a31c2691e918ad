/*
 * Turns canvas corners into draw commands, through the camera for world-space canvases and as
 * plain pixel quads otherwise.
 */
#include "engine/ui/UiDrawContext.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"

namespace skyrun {

Vec2 UiDrawContext::ToScreen(const FrameBuilder& frame, Vec3 world) const {
    if (!camera) return {world.x, world.y};
    // Viewport coordinates are fractions of the view: x 0.5 in a 1280-wide view gives 640.
    const Vec3 v = camera->WorldToViewportPoint(world);
    return {v.x * frame.view().width, v.y * frame.view().height};
}

void UiDrawContext::Quad(FrameBuilder& frame, const Vec3 corners[4], const TextureRegion& region,
                         Vec2 uvMin, Vec2 uvMax, Color color) const {
    if (color.a <= 0.0f) return;
    const DrawKey key{sortingOrder, depth, frame.NextSequence()};
    // World-space canvases go through the camera, which cuts them at the near plane.
    if (camera) {
        frame.AddWorldQuad(*camera, corners, region, uvMin, uvMax, color, key);
        return;
    }
    // No camera is set here, so ToScreen just drops z.
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = ToScreen(frame, corners[i]);
    frame.AddScreenQuad(screen, region, uvMin, uvMax, color, key);
}

}  // namespace skyrun
