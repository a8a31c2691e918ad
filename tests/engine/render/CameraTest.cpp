/*
 * Checks how a camera turns world points into viewport and screen coordinates and back, and which
 * camera counts as the main one. The tests build their cameras through one helper that fixes the
 * screen at 1920x1080 and the view angle at 60 degrees, so the expected numbers follow from a 16:9
 * view. A projected point carries its depth in front of the camera as z, and the way back takes
 * that same depth as input.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class CameraTest : public AppFixture {
protected:
    Camera* MakeCamera(Vec3 position, Vec3 euler = {0, 0, 0}) {
        Screen::SetSize(1920, 1080);
        GameObject* object = world().CreateObject("Camera");
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        auto* camera = object->AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        return camera;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PointStraightAheadLandsInTheViewportCentreAtItsDepth) {
    Camera* camera = MakeCamera({0, 5, -10});
    // Unturned, the camera looks along +z, so from z = -10 the point at z = 0 lies at depth 10.
    // The screen centre is 1920 / 2 = 960 and 1080 / 2 = 540.
    ExpectNear(camera->WorldToViewportPoint({0, 5, 0}), {0.5f, 0.5f, 10.0f});
    ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {960.0f, 540.0f, 10.0f});
}

TEST_F(CameraTest, ViewportEdgesFollowTheVerticalFieldOfViewAndAspect) {
    Camera* camera = MakeCamera({0, 0, -10});
    // At depth 10 a 60 degree view spans 2 * 10 * tan(30) = 11.547 units high, 16:9 of that wide.
    const float halfHeight = 10.0f * std::tan(30.0f * kDegToRad);
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    // The last case sits on the view axis at depth 10 + 10 = 20: it stays centred and only its z
    // changes.
    const struct {
        Vec3 world;
        Vec3 viewport;
    } cases[] = {
        {{0, halfHeight, 0}, {0.5f, 1.0f, 10}}, {{0, -halfHeight, 0}, {0.5f, 0.0f, 10}},
        {{-halfWidth, 0, 0}, {0.0f, 0.5f, 10}}, {{halfWidth, halfHeight, 0}, {1.0f, 1.0f, 10}},
        {{0, 0, 10}, {0.5f, 0.5f, 20}},
    };
    for (const auto& c : cases) ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Camera* camera = MakeCamera({0, 0, -10});
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -20}).z, 0.0f);
}

TEST_F(CameraTest, ScreenToWorldAtDepthTenInvertsWorldToScreen) {
    Camera* camera = MakeCamera({1, 4, -10}, {-8, 0, 0});
    const Vec3 screenPoints[] = {{960, 540, 10}, {0, 0, 10}, {1920, 1080, 10}, {300, 800, 10}};
    for (const Vec3& screen : screenPoints) {
        const Vec3 world = camera->ScreenToWorldPoint(screen);
        // Looser than the default 1e-3 because these are pixels: near 1920 neighbouring floats
        // already lie about 1e-4 apart.
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
        // Depth 10 is measured along the view direction, not as distance.
        EXPECT_NEAR(glm::dot(world - Vec3(1, 4, -10), camera->transform().forward()), 10.0f, 1e-3f);
    }
    ExpectNear(MakeCamera({0, 5, -10})->ScreenToWorldPoint({960, 540, 10}), {0, 5, 0});
}

TEST_F(CameraTest, PitchingDownMovesAPointAheadUpTheView) {
    // A positive rotation about x pitches the view down, so what was ahead rises on screen.
    Camera* camera = MakeCamera({0, 0, -10}, {10, 0, 0});
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 0}).y, 0.5f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    Camera* first = MakeCamera({0, 0, -10});
    EXPECT_EQ(Camera::main(), first);
    // The helper sets no tag, so the lone camera above was found by the fallback.
    Camera* tagged = MakeCamera({0, 0, -5});
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
}

}  // namespace
}  // namespace skyrun::test
