// The level title banner never hides what a player must see: the head, the star, a threat.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/StarManager.h"
#include "support/ScreenBox.h"

namespace skyrun::test {
namespace {

class LevelTitleBannerTest : public LevelFixture {
protected:
    void SetUp() override { StartLevel(); }

    RectTransform& Banner() const {
        return *level->levelTitleAnimator->gameObject().GetComponent<RectTransform>();
    }
    ScreenBox BannerBox() const {
        Vec3 corners[4];
        Banner().GetWorldCorners(corners);
        ScreenBox box;
        for (const Vec3& corner : corners) box.Add(corner);
        return box;
    }
    // Where everything drawn by `object` and its children lands on the screen.
    static ScreenBox DrawnBox(GameObject& object) {
        ScreenBox box;
        for (SpriteRenderer* sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
            Vec3 corners[4];
            sprite->WorldCorners(corners);
            for (const Vec3& corner : corners) box.Add(Camera::main()->WorldToScreenPoint(corner));
        }
        return box;
    }
};

TEST_F(LevelTitleBannerTest, AtTheStartOfALevelTheHeadAndTheStarStayInView) {
    auto* star = world().FindObjectOfType<StarManager>();
    ASSERT_NE(star, nullptr);
    // Through the banner's pop-in and its whole stay, while the head drops from its spawn.
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        ASSERT_TRUE(Banner().gameObject().activeInHierarchy()) << "frame " << frame;
        EXPECT_FALSE(BannerBox().Overlaps(DrawnBox(player->gameObject()))) << "frame " << frame;
        EXPECT_FALSE(BannerBox().Overlaps(DrawnBox(star->gameObject()))) << "frame " << frame;
    }
}

// The camera follows the head; wherever it flies, the banner sits on the paper below the
// ground line, where nothing stands or flies.
TEST_F(LevelTitleBannerTest, LiesBelowTheGroundWhereverTheHeadFlies) {
    Seconds(0.5f);  // fully popped in
    const ScreenBox banner = BannerBox();
    player->myRigidBody->SetBodyType(RigidbodyType2D::Kinematic);
    const Vec3 flights[] = {{0.0f, 5.0f, 0.0f},   {-9.0f, 0.8f, 0.0f}, {9.0f, 0.8f, 0.0f},
                            {0.0f, 2.0f, 0.0f},   {-9.0f, 11.0f, 0.0f}, {0.0f, 11.0f, 0.0f},
                            {9.0f, 11.0f, 0.0f}};
    for (const Vec3& head : flights) {
        player->transform().SetPosition(head);
        player->myRigidBody->SetVelocity({0.0f, 0.0f});
        Seconds(3.0f);
        const Camera& camera = *Camera::main();
        for (const float x : {-9.0f, 0.0f, 9.0f}) {
            const float ground = camera.WorldToScreenPoint({x, 0.0f, 0.0f}).y;
            EXPECT_LT(banner.top, ground) << "head at " << head.x << ", " << head.y;
        }
    }
}

}  // namespace
}  // namespace skyrun::test
