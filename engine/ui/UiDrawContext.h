#pragma once
// How a canvas pass maps its graphics to the game view.
#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"

namespace skyrun {

class Camera;
class FrameBuilder;

struct UiDrawContext {
    const Camera* camera = nullptr;  // set for world-space canvases
    float pixelsPerUnit = 1.0f;      // game-view pixels per canvas unit
    int sortingOrder = 0;
    float depth = 0.0f;

    // A world point to game-view pixels (bottom-left origin).
    Vec2 ToScreen(const FrameBuilder& frame, Vec3 world) const;
    // Emits a quad from four world corners (bottom left, bottom right, top right, top left);
    // uvMin/uvMax crop the region (0,0 top left .. 1,1 bottom right).
    void Quad(FrameBuilder& frame, const Vec3 corners[4], const TextureRegion& region, Vec2 uvMin,
              Vec2 uvMax, Color color) const;
};

}  // namespace skyrun
