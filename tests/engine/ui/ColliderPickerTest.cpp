/*
 * Checks that touches on world objects with box colliders reach the pointer handlers on the same
 * object. A world point is turned into a screen point through the main camera, then sent in as a
 * press and a release. The probes write what they get into the fixture's journal, so one
 * comparison covers which object was hit, which events came and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/OffscreenFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEvents.h"

namespace skyrun::test {
namespace {

// A world button: writes "<object>:down/up/click" for the pointer events it gets.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    // The journal is borrowed, so it must outlive the component.
    explicit PointerProbe(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData& event) override {
        Write("click");
        // The point is copied out because the event belongs to the caller and is not kept here.
        lastWorldPoint = event.worldPosition;
    }
    Vec3 lastWorldPoint{0, 0, 0};

private:
    // The object's name goes in front so that several buttons can share one journal and still be
    // told apart.
    void Write(const char* what) { journal_->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* journal_;
};

class ColliderPickerTest : public OffscreenFixture {
protected:
    void SetUp() override { MakeCamera(); }
    PointerProbe* MakeButton(const char* name, Vec3 position, Vec2 size) {
        GameObject* object = world().CreateObject(name);
        object->transform().SetPosition(position);
        // The collider is what the ray hits and the probe is what hears of it, so both sit on one
        // object.
        object->AddComponent<BoxCollider2D>(size);
        return object->AddComponent<PointerProbe>(&journal);
    }
    Vec2 ScreenOf(Vec3 world) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Tap(Vec2 down, Vec2 up) {
        input.TouchDown(0, down);
        // Gives the press a frame of its own, so it is handled before the release arrives.
        Frames(1);
        input.TouchUp(0, up);
        Frames(1);
    }
};

TEST_F(ColliderPickerTest, ATapOnAWorldColliderPressesReleasesAndClicksItsObject) {
    PointerProbe* play = MakeButton("Play", {-3, 0, 0}, {2, 2});
    Frames(1);
    // Tapped off centre: the box spans x from -4 to -2 and y from -1 to 1. An event that carried
    // the object's position instead of the point hit would give -3 and 0 below.
    Tap(ScreenOf({-3.5f, 0.5f, 0}), ScreenOf({-3.5f, 0.5f, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Play:down", "Play:up", "Play:click"}));
    EXPECT_NEAR(play->lastWorldPoint.x, -3.5f, 0.05f);
    EXPECT_NEAR(play->lastWorldPoint.y, 0.5f, 0.05f);

    journal.clear();
    Tap(ScreenOf({3, 0, 0}), ScreenOf({3, 0, 0}));  // nothing there
    EXPECT_TRUE(journal.empty());
    // Released off the button: up without a click.
    Tap(ScreenOf({-3, 0, 0}), ScreenOf({3, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Play:down", "Play:up"}));
}

TEST_F(ColliderPickerTest, TheColliderNearestTheCameraAlongThePointerRayWins) {
    MakeButton("Back", {0, 0, 5}, {20, 20});
    MakeButton("Front", {1, 0, -3}, {1, 1});  // nearer, created later
    MakeButton("Middle", {1, 0, 0}, {1, 1});  // same line of sight, farther than Front
    GameObject* hidden = world().CreateObject("Hidden");
    // A disabled collider as wide as Back but nearer, at z = 0. If it still counted, it would take
    // the second tap below from Back.
    hidden->AddComponent<BoxCollider2D>(Vec2{20, 20})->SetEnabled(false);
    hidden->AddComponent<PointerProbe>(&journal);
    Frames(1);
    // Front's centre seen from the camera: Middle and Back lie behind it along the ray.
    const Vec2 front = ScreenOf({1, 0, -3});
    Tap(front, front);
    EXPECT_EQ(journal, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    journal.clear();
    // A point on Back clear of the two small boxes, which shows that the far collider is reachable
    // when nothing enabled lies before it.
    Tap(ScreenOf({-2, 2, 5}), ScreenOf({-2, 2, 5}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

}  // namespace
}  // namespace skyrun::test
