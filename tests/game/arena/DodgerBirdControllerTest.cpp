/*
 * Checks how the bird takes hits, dies and revives, and how each control type moves it. The
 * fixture wires a controller to a body, a hit counter and a camera by hand; tests then pick a
 * control type, feed in bullets, touches or direct calls, and let frames pass. Timing matters
 * throughout, since hits are ignored for a while after one lands and steering closes in on its
 * goal over many frames. Screen size and time scale are global, so the fixture sets both afresh
 * before each test.
 */
#include "game/arena/DodgerBirdController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using ControlType = DodgerBirdController::ControlType;

class DodgerBirdControllerTest : public test::AppFixture {
protected:
    // The main camera sits at x 0, which is what makes the middle of the screen x 0 in the pointer
    // test. The slider object gets no Slider here; the test that needs one adds it.
    DodgerBirdControllerTest() {
        Screen::SetSize(1280, 720);
        Time::SetTimeScale(1.0f);
        GameObject* camera = world().CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        bird = world().CreateObject("Bird");
        bird->transform().SetPosition({2, 3, 0});
        body = bird->AddComponent<Rigidbody2D>();
        bird->AddComponent<CircleCollider2D>(0.5f);
        controller = bird->AddComponent<DodgerBirdController>();
        controller->myRigidBody = body;
        controller->hitsText = world().CreateObject("Hits")->AddComponent<Text>();
        sliderObject = world().CreateObject("Slider");
    }

    // The type is set before the first frame runs, so the controller begins in that mode.
    void Start(ControlType type) {
        controller->controlType = type;
        Frames(1);
    }
    // A bullet touching the bird, and the seconds until the next one can hit.
    void Shoot(float thenWait = 2.1f) {
        GameObject* bullet = world().CreateObject("Bullet");
        bullet->SetTag("Bullet");
        auto* shape = bullet->AddComponent<CircleCollider2D>(0.1f);
        controller->OnTriggerEnter2D(*shape);
        Frames(static_cast<int>(thenWait * 60.0f));
    }

    GameObject* bird = nullptr;
    Rigidbody2D* body = nullptr;
    DodgerBirdController* controller = nullptr;
    GameObject* sliderObject = nullptr;
};

TEST_F(DodgerBirdControllerTest, FiveBulletsKillAndTheCountShowsFive) {
    Start(ControlType::point);
    int bulletsSeen = 0;
    controller->onBulletHit = [&](GameObject&) { ++bulletsSeen; };
    for (int i = 0; i < 4; ++i) Shoot();
    EXPECT_FALSE(controller->IsDead());
    EXPECT_TRUE(body->simulated());
    // This sixth bullet of the run's list would be the fifth hit: the four before it were each
    // followed by the full wait, so all of them counted.
    Shoot();
    EXPECT_TRUE(controller->IsDead());
    EXPECT_FALSE(body->simulated());
    EXPECT_EQ(controller->hits, 5);
    EXPECT_EQ(controller->hitsText->text(), "Hits: 5");
    // The wait after the fatal hit has passed as well, so being dead is what turns this bullet
    // away. The callback stays silent for it too, which the count of 5 below confirms.
    Shoot();
    EXPECT_EQ(controller->hits, 5) << "a dead bird takes no more";
    EXPECT_EQ(bulletsSeen, 5);
}

TEST_F(DodgerBirdControllerTest, AHitIsShownForTwoSecondsAndIgnoresFurtherBullets) {
    Start(ControlType::point);
    Shoot(1.0f);
    // This bullet comes 60 frames after the first, inside the two seconds, and is ignored. Another
    // 72 frames bring the total to 132, past 120, so the next bullet counts. If the ignored one
    // had restarted the wait, the next would come after just 72 frames and be refused.
    Shoot(1.2f);
    EXPECT_EQ(controller->hits, 1);
    Shoot();
    EXPECT_EQ(controller->hits, 2);
}

TEST_F(DodgerBirdControllerTest, ReviveBringsTheBirdBackToSteerAndBeHit) {
    Start(ControlType::point);
    for (int i = 0; i < 5; ++i) Shoot();
    ASSERT_TRUE(controller->IsDead());
    controller->Revive();
    EXPECT_FALSE(controller->IsDead());
    EXPECT_TRUE(body->simulated());
    EXPECT_EQ(controller->hits, 0);
    EXPECT_EQ(controller->hitsText->text(), "Hits: 0");
    // The count has to start again from 0: had it stayed at 5, this bullet would make it 6 and the
    // bird would not survive it.
    Shoot();
    EXPECT_EQ(controller->hits, 1);
    EXPECT_FALSE(controller->IsDead()) << "one hit after a revive is only the first";
}

TEST_F(DodgerBirdControllerTest, TapDodgeLiftsLessTheHigherTheBird) {
    Start(ControlType::tap);
    controller->rightForce = {6, 8, 0};
    controller->leftForce = {-6, 8, 0};
    struct Case {
        float y;
        bool right;
        Vec2 velocity;
    } cases[] = {{10.0f, true, {6, 0}}, {0.0f, true, {6, 8}}, {5.0f, false, {-6, 4}}};
    // No frame runs between the dodge and the checks, so gravity cannot change the velocity being
    // read.
    for (const Case& c : cases) {
        bird->transform().SetPosition({0, c.y, 0});
        c.right ? controller->DodgeRight() : controller->DodgeLeft();
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-4f) << c.y;
        EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-4f) << c.y;
    }
}

TEST_F(DodgerBirdControllerTest, TheSliderSetsTheSteeringRateBetweenOneAndTwo) {
    auto* slider = sliderObject->AddComponent<Slider>();
    controller->dampingSlider = slider;
    // The rate is twice the slider's value but not below 1: 0.8 gives 1.6, while 0.3 would give
    // 0.6 and is raised to 1.
    for (const auto& [value, damping] : {std::pair{0.3f, 1.0f}, std::pair{0.8f, 1.6f},
                                        std::pair{1.0f, 2.0f}, std::pair{0.0f, 1.0f}}) {
        // Setting the value without notifying leaves the explicit setDamping call as the one step
        // that carries it over.
        slider->SetValueWithoutNotify(value);
        controller->setDamping();
        EXPECT_NEAR(controller->controlDamping, damping, 1e-5f) << value;
    }
}

TEST_F(DodgerBirdControllerTest, FiveTogglesReturnToTheStartAndEachSetsItsBody) {
    controller->toggleControlButtonText = world().CreateObject("Label")->AddComponent<Text>();
    Start(ControlType::point);
    const struct {
        ControlType type;
        RigidbodyType2D body;
        const char* key;
    } steps[] = {
        {ControlType::delta, RigidbodyType2D::Kinematic, "Dodger/Control by delta"},
        {ControlType::joystick, RigidbodyType2D::Kinematic, "Dodger/Control by joystick"},
        {ControlType::jetpacki, RigidbodyType2D::Dynamic, "Dodger/Control by jetpacki"},
        {ControlType::tap, RigidbodyType2D::Dynamic, "Dodger/Control by tap"},
        {ControlType::point, RigidbodyType2D::Kinematic, "Dodger/Control by point"},
    };
    // The order of the rows is the order of the cycle, so each toggle depends on the one before.
    // The two types that fly by forces need a Dynamic body, the three steered ones a Kinematic
    // one. The label is compared by phrase key, so the current language does not matter.
    for (const auto& step : steps) {
        controller->toggleControlType();
        EXPECT_EQ(controller->controlType, step.type);
        EXPECT_EQ(body->bodyType(), step.body);
        EXPECT_EQ(controller->toggleControlButtonText->phraseKey(), step.key);
    }
}

TEST_F(DodgerBirdControllerTest, BeforeAnyInputTheBirdStaysWhereItIs) {
    for (ControlType type : {ControlType::point, ControlType::delta, ControlType::joystick}) {
        // Inside the bird's area, so no bound moves it either.
        bird->transform().SetPosition({2, 1, 0});
        controller->controlType = type;
        // One controller serves all three types, so Start is called by hand to begin afresh in
        // each mode.
        controller->Start();
        Frames(60);
        EXPECT_NEAR(bird->transform().position().x, 2.0f, 1e-3f) << static_cast<int>(type);
        EXPECT_NEAR(bird->transform().position().y, 1.0f, 1e-3f) << static_cast<int>(type);
    }
}

TEST_F(DodgerBirdControllerTest, PointSteersTowardThePointerAndDeltaKeepsTheGrabOffset) {
    Start(ControlType::point);
    const Vec2 screenCentre{640, 360};
    input.TouchDown(0, screenCentre);
    // Steering closes in gradually, so four seconds are allowed before the bird is expected within
    // 0.05 of the pointer.
    Frames(240);
    EXPECT_NEAR(bird->transform().position().x, 0.0f, 0.05f) << "the screen's centre is x 0";
    // The first touch must end before the mode changes, or the next test step would begin with a
    // finger still down.
    input.TouchUp(0, screenCentre);
    Frames(1);

    bird->transform().SetPosition({2, 3, 0});
    controller->controlType = ControlType::delta;
    controller->Start();
    input.TouchDown(0, screenCentre);
    // The finger rests for one frame before it moves, so the grab is registered at the screen's
    // centre while the bird is at x 2. The later move of 64 pixels, a twentieth of the width, then
    // shifts the bird from its own place.
    Frames(1);
    input.TouchMove(0, screenCentre + Vec2{64, 0});
    Frames(240);
    EXPECT_GT(bird->transform().position().x, 2.3f) << "moved right with the finger, from its place";
    EXPECT_LT(bird->transform().position().x, 3.5f);
}

TEST_F(DodgerBirdControllerTest, TheBirdsAreaFollowsAResize) {
    Start(ControlType::delta);
    const float wideMax = controller->boundXMax;
    // Halving the width at the same height halves the aspect ratio, so the camera sees less to
    // each side. The bounds are read after a frame, which gives the controller the chance to
    // notice the new size.
    Screen::SetSize(640, 720);
    Frames(1);
    EXPECT_LT(controller->boundXMax, wideMax);
    EXPECT_GT(controller->boundXMax, controller->boundXMin);
    Screen::SetSize(1280, 720);
    Frames(1);
    EXPECT_NEAR(controller->boundXMax, wideMax, 1e-4f);
}

TEST_F(DodgerBirdControllerTest, TheFallingTiltGrowsTheSameAtAnyFrameRate) {
    // One second of falling at 60 and at 20 frames per second leans the bird alike.
    float lean[2] = {0.0f, 0.0f};
    for (int run = 0; run < 2; ++run) {
        // Both runs use the same bird, so the lean of the first must be cleared before the second.
        bird->transform().SetRotation(Quat(1, 0, 0, 0));
        controller->controlType = ControlType::tap;
        controller->Start();
        const int frames = run == 0 ? 60 : 20;
        // Time and Update are driven by hand, 60 steps of 1/60 s or 20 of 1/20 s, one second
        // either way. The velocity is set again before each step, so both runs see the same fall
        // speed.
        for (int i = 0; i < frames; ++i) {
            body->SetVelocity({0, -5});
            Time::BeginFrame(1.0 / frames);
            controller->Update();
        }
        lean[run] = bird->transform().eulerAngles().z;
    }
    EXPECT_GT(lean[0], 15.0f) << "a second of falling leans it well over";
    EXPECT_NEAR(lean[0], lean[1], 3.0f);
}

}  // namespace
}  // namespace skyrun
