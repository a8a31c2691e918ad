#pragma once
// A perspective camera looking along its transform's forward axis (+z unrotated). Viewport
// points run 0..1 from the bottom left of the game view; screen points are game-view pixels
// from the bottom left; the z of a viewport or screen point is the depth along the view.
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/LetterboxFill.h"
#include "engine/scene/Component.h"

namespace skyrun {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in increasing depth; a later one draws over the earlier ones.
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::FromHex("#F6F1E4");
    // Bit per GameObject layer (0..31) that this camera draws.
    unsigned cullingMask = 0xFFFFFFFFu;
    // The main camera's fill for the bars beside a game view of another shape; without one
    // they are flat background colour.
    std::optional<LetterboxFill> letterboxFill;

    // The camera tagged "MainCamera" that is active and enabled, else the first active one.
    static Camera* main();
    // Every active and enabled camera, in increasing depth.
    static std::vector<Camera*> allCameras();

    // Width over height of the game view.
    float aspect() const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // `viewport.z` / `screen.z` is the depth along the view at which the world point lies.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(Vec2 screen) const;
    // World-to-view matrix (left-handed, +z forward) and the view-to-clip projection.
    Mat4 worldToCameraMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace skyrun
