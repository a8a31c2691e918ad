// The plane's pointer on the top edge: it shows under the plane while the plane flies wholly
// above the view and is gone once any of it shows, with the camera near and far.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/CapturedImage.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/EdgePointer.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "scenes/FieldFixture.h"
#include "support/PixelCount.h"

namespace skyrun::test {
namespace {

// The plane's drawing reaches this far below its position.
constexpr float kReachBelow = 0.6f;

class PlaneEdgePointerTest : public FieldFixture {
protected:
    // A plane that holds still at `x`, neither firing nor dropping its box.
    AirForceEnemyAI* StillPlane(float x) {
        auto* plane =
            Spawn<AirForceEnemyAI>("Enemy/AirPlane", EnemyTypes::AirPlane, {x, 8.0f, -0.25f});
        Frames(1);
        plane->speed = 0.0f;
        plane->rocketCount = 0;
        plane->isDelivered = true;
        return plane;
    }
    // The height at which the bottom of the plane's drawing meets the top of the view.
    static float TopOfView(float x, float z) {
        float y = 0.0f;
        while (Camera::main()->WorldToViewportPoint({x, y - kReachBelow, z}).y < 1.0f) y += 0.01f;
        return y;
    }
    void MoveTo(AirForceEnemyAI& plane, float x, float y) {
        plane.transform().SetPosition({x, y, -0.25f});
        Frames(1);
    }
};

TEST_F(PlaneEdgePointerTest, ThePointerShowsUnderThePlaneOnlyWhileItIsAboveTheView) {
    const struct {
        const char* camera;
        Vec3 head;
    } cameras[] = {{"nearest: head by the ground", {0.0f, 1.0f, 0.0f}},
                   {"farthest: head at the ceiling", {0.0f, 11.0f, 0.0f}}};
    for (const auto& c : cameras) {
        PlaceHead(c.head);
        Seconds(4.0f);  // the camera settles
        AirForceEnemyAI* plane = StillPlane(3.0f);
        ASSERT_NE(plane, nullptr);
        auto* pointer = plane->gameObject().GetComponent<EdgePointer>();
        ASSERT_TRUE(pointer && pointer->marker) << "the plane carries its edge pointer";
        GameObject& marker = *pointer->marker;
        const float top = TopOfView(3.0f, -0.25f);

        MoveTo(*plane, 3.0f, top + 0.3f);
        ASSERT_TRUE(marker.activeInHierarchy()) << c.camera << ": just above the view";
        const float seen = Camera::main()->WorldToViewportPoint(plane->transform().position()).x;
        EXPECT_NEAR(marker.GetComponent<RectTransform>()->anchorMin().x, seen, 0.01f) << c.camera;
        EXPECT_FLOAT_EQ(marker.GetComponent<RectTransform>()->anchorMin().y, 1.0f) << c.camera;
        MoveTo(*plane, 3.0f, top + 6.0f);
        EXPECT_TRUE(marker.activeInHierarchy()) << c.camera << ": far above the view";

        MoveTo(*plane, 3.0f, top - 0.3f);
        EXPECT_FALSE(marker.activeInHierarchy()) << c.camera << ": its underside shows";
        MoveTo(*plane, 3.0f, c.head.y);
        EXPECT_FALSE(marker.activeInHierarchy()) << c.camera << ": level with the head";
        MoveTo(*plane, 40.0f, top + 1.0f);
        EXPECT_FALSE(marker.activeInHierarchy()) << c.camera << ": above but off to the side";
        plane->gameObject().SetActive(false);
    }
}

TEST_F(PlaneEdgePointerTest, ThePointerIsDrawnInThePlanesRedOnTheTopEdge) {
    if (!app.render().StartOffscreen(1280, 720)) GTEST_SKIP() << "no offscreen renderer here";
    PlaceHead({0.0f, 1.0f, 0.0f});
    Seconds(4.0f);
    // Left of the score, where nothing of the HUD holds the edge and the marker sits on it.
    AirForceEnemyAI* plane = StillPlane(-6.0f);
    MoveTo(*plane, -6.0f, TopOfView(-6.0f, -0.25f) + 1.0f);
    Frames(1);
    const CapturedImage image = app.render().CaptureFrame();
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR"))
        image.SavePng((std::filesystem::path(out) / "plane_pointer.png").string());
    CapturedImage strip = image;
    strip.height = 60;  // the top rows only
    strip.rgb.resize(static_cast<std::size_t>(strip.width * strip.height * 3));
    EXPECT_GT(CountColor(strip, 0xD8, 0x34, 0x3B, 12), 200) << "the marker in the plane's red";
}

}  // namespace
}  // namespace skyrun::test
