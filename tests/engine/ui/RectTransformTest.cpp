/*
 * Checks how a rectangle is placed inside its parent from anchors, pivot, size and anchored
 * position. The tests set those values on a child and compare the world corners that result, or
 * move things the other way and read the anchored position back. The parent is centred on the
 * origin, so expected corners can be worked out from half its width and height.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class RectTransformTest : public AppFixture {
protected:
    RectTransform* parent = nullptr;

    void SetUp() override {
        parent = world().CreateObject("Parent")->AddComponent<RectTransform>();
        // The parent then spans x from -200 to 200 and y from -100 to 100, which the expected
        // numbers below build on.
        parent->SetSizeDelta({400, 200});
    }
    RectTransform* Child() {
        GameObject* object = world().CreateObject("Child");
        // With false the child keeps its local pose, so it starts at the parent's own origin.
        object->transform().SetParent(&parent->transform(), false);
        return object->AddComponent<RectTransform>();
    }
};

// Corner 0 is the bottom left and corner 2 the top right. Two opposite corners fix a rectangle
// that is not turned, so the other two are not compared.
void ExpectCorners(const RectTransform& rect, Vec2 bottomLeft, Vec2 topRight) {
    Vec3 c[4];
    rect.GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f);
    EXPECT_NEAR(c[2].x, topRight.x, 1e-3f);
    EXPECT_NEAR(c[2].y, topRight.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceTheRectInItsParent) {
    // In the first case the anchor is the parent's corner (-200, -100). Adding the position (10,
    // 20) puts the pivot at (-190, -80), and the size takes the top right to (-140, -50). Size is
    // added to the span between the anchors, so the stretched case is 400 - 20 = 380 wide and 200
    // - 20 = 180 high.
    const struct {
        Vec2 anchorMin, anchorMax, pivot, position, size, bottomLeft, topRight;
    } cases[] = {
        // bottom-left corner anchor, pivot at the child's bottom left
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {-190, -80}, {-140, -50}},
        // top-right anchor, pivot top right, pulled in by 5
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}, {175, 75}, {195, 95}},
        // centred
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {100, 50}, {-20, -25}, {80, 25}},
        // stretched over the parent, 10 in from every side
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90}, {190, 90}},
        // a band along the top, 40 high
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-200, 60}, {200, 100}},
    };
    for (const auto& c : cases) {
        RectTransform* child = Child();
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.size);
        child->SetAnchoredPosition(c.position);
        ExpectCorners(*child, c.bottomLeft, c.topRight);
        // Compared exactly: the value must come back as it was set, without rounding from the trip
        // through the layout.
        EXPECT_EQ(child->anchoredPosition(), c.position);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsChildrenOnTheirAnchors) {
    RectTransform* corner = Child();
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({20, 20});
    corner->SetAnchoredPosition({0, 0});
    RectTransform* fill = Child();
    fill->Stretch(10, 10, 10, 10);
    parent->SetSizeDelta({800, 600});
    // No frame runs in this test, so the layout is brought up to date by hand before the corners
    // are read.
    corner->ApplyLayout();
    fill->ApplyLayout();
    // Half the new size is (400, 300), where the corner child's pivot goes; its own 20 reach
    // inward from there. The filled one stays 10 in from each side.
    ExpectCorners(*corner, {380, 280}, {400, 300});
    ExpectCorners(*fill, {-390, -290}, {390, 290});
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyIsKeptAsTheAnchoredPosition) {
    RectTransform* child = Child();
    child->SetAnchors({1, 0}, {1, 0});
    child->SetAnchoredPosition({-50, 50});
    child->transform().SetLocalPosition({-150, 0, 0});
    // The layout has to take over the moved position instead of putting the old one back. The
    // anchor is the parent's bottom right corner (200, -100), so (-150, 0) lies (-350, 100) from
    // it.
    child->ApplyLayout();
    EXPECT_EQ(child->transform().localPosition(), Vec3(-150, 0, 0));
    EXPECT_EQ(child->anchoredPosition(), Vec2(-350, 100));
}

}  // namespace
}  // namespace skyrun::test
