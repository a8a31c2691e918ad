// The "Dodger" practice as a player meets it: soldiers fire at a bird that stays put, it dies
// after five hits, revives, and its controls change the scheme and the steering rate.
#include "game/scenes/DodgerScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arena/AnalogJoystick.h"
#include "game/arena/DodgerBirdController.h"
#include "game/arena/DodgerGunner.h"
#include "game/common/Tags.h"
#include "game/enemies/BulletMovement.h"
#include "game/scenes/StartupScene.h"
#include "game/services/PluginManager.h"
#include "game/templates/ProjectileTemplates.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class DodgerSceneTest : public test::AppFixture {
protected:
    DodgerSceneTest() {
        Screen::SetSize(1280, 720);
        Time::SetTimeScale(1.0f);
        // The seed is set before the scene loads, so each test starts from the same sequence of
        // random numbers.
        Random::Seed(5);
        DodgerScene::Register();
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        world().LoadSceneNow(DodgerScene::kName);
        Frames(1);
        bird = world().FindObjectOfType<DodgerBirdController>();
    }
    void Press(const char* name) {
        // Goes straight to the button's handler, with no pointer involved, so it does not show
        // that the button can be reached on screen. A wrong name fails here and ends only this
        // helper.
        GameObject* object = world().Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->onClick.Invoke();
    }

    DodgerBirdController* bird = nullptr;
};

TEST_F(DodgerSceneTest, SoldiersShootTheBirdDeadAndItCanRevive) {
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(world().FindObjectsOfType<DodgerGunner>().size(), 3u);
    EXPECT_EQ(bird->hitsText->text(), "Hits: 0");
    int cheers = 0;
    // Runs in steps of one second for at most 60 s. Cheering is sampled once per step, so a short
    // cheer between two samples is missed; one sighting is enough for the check below.
    for (int second = 0; second < 60 && !bird->IsDead(); ++second) {
        Frames(60);
        for (DodgerGunner* gunner : world().FindObjectsOfType<DodgerGunner>())
            cheers += gunner->IsCelebrating() ? 1 : 0;
    }
    ASSERT_TRUE(bird->IsDead()) << "a bird that never moves is hit five times";
    // The loop may notice the death up to a second after the fifth hit, so the count also has to
    // stay at five while bullets keep coming.
    EXPECT_EQ(bird->hits, 5);
    EXPECT_EQ(bird->hitsText->text(), "Hits: 5");
    EXPECT_GT(cheers, 0) << "the shooter cheers its hits";
    EXPECT_FALSE(bird->myRigidBody->simulated());

    // Reviving clears the count; the ten seconds that follow show that the bird can be hit again
    // and is a target once more.
    Press("Revive");
    EXPECT_FALSE(bird->IsDead());
    EXPECT_EQ(bird->hitsText->text(), "Hits: 0");
    Frames(600);
    EXPECT_GT(bird->hits, 0) << "the revived bird is hit again";
}

TEST_F(DodgerSceneTest, TheButtonCyclesTheSchemesAndTheSliderSetsTheRate) {
    Text* label = bird->toggleControlButtonText.Get();
    ASSERT_NE(label, nullptr);
    // The phrase key is compared and not the shown text, so the check does not depend on the
    // language.
    EXPECT_EQ(label->phraseKey(), "Dodger/Control by point");
    Press("Toggle Control");
    EXPECT_EQ(bird->controlType, DodgerBirdController::ControlType::delta);
    EXPECT_EQ(label->phraseKey(), "Dodger/Control by delta");
    bird->dampingSlider->SetValue(0.8f);
    // The slider's value is not the rate itself: 0.8 on the slider comes out as a rate of 1.6.
    EXPECT_NEAR(bird->controlDamping, 1.6f, 1e-5f);
}

TEST_F(DodgerSceneTest, TheStickShowsOnlyForTheJoystickSchemeAndSteersTheBird) {
    GameObject* stick = &bird->joystickController->gameObject();
    EXPECT_FALSE(stick->activeSelf());
    // The button steps from point to delta to joystick, so two presses reach the stick and a third
    // leaves it again.
    Press("Toggle Control");
    Press("Toggle Control");
    ASSERT_EQ(bird->controlType, DodgerBirdController::ControlType::joystick);
    EXPECT_TRUE(stick->activeSelf());
    const float startX = bird->transform().position().x;
    input.MouseDown(MouseButton::Left, {400.0f, 300.0f});
    // The press gets a frame of its own, so the stick has its starting point before the pointer
    // moves. The pointer then sits 80 pixels to the right and is held there for a second.
    Frames(1);
    input.MouseMove({480.0f, 300.0f});
    Frames(60);
    EXPECT_GT(bird->transform().position().x, startX + 0.5f) << "pushed right, it flies right";
    input.MouseUp(MouseButton::Left, {480.0f, 300.0f});
    Press("Toggle Control");
    EXPECT_FALSE(stick->activeSelf());
}

TEST_F(DodgerSceneTest, BackLeavesForTheMenu) {
    Press("Back");
    Frames(40);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(DodgerSceneTest, TheDeveloperStartPanelLeadsHere) {
    // The button for this scene is looked for on the panel that the developer option brings up.
    StartupScene::Register({.developer = true});
    world().LoadSceneNow(StartupScene::kName);
    Frames(1);
    Press("Dodger");
    Frames(2);
    EXPECT_EQ(world().activeSceneName(), DodgerScene::kName);
    EXPECT_NE(world().FindObjectOfType<DodgerBirdController>(), nullptr);
    // The plugin state is static, so it is cleared here to keep it from reaching the tests that
    // follow.
    PluginManager::Reset();
}

// What a bullet shows and where it hurts, part by part in drawing order.
std::string Look(const GameObject& bullet) {
    // Puts the look into one string, so two bullets can be compared in a single check and a
    // failure prints both. Name, sprite, size and sorting order go in for each part, and the order
    // of the parts counts too. Positions and colours are left out, so a difference there goes
    // unnoticed.
    std::string look;
    for (const SpriteRenderer* part : bullet.GetComponentsInChildren<SpriteRenderer>(true))
        look += part->gameObject().name() + ":" + part->sprite() + "@" +
                std::to_string(part->size.x) + "x" + std::to_string(part->size.y) + "#" +
                std::to_string(part->sortingOrder) + " ";
    // Only the radius of each circle is noted, not its offset.
    for (const CircleCollider2D* reach : bullet.GetComponents<CircleCollider2D>())
        look += "reach " + std::to_string(reach->radius());
    return look;
}

TEST_F(DodgerSceneTest, TheSoldiersFireTheArenasBullet) {
    GameObject* arena = world().CreateObject("Arena Bullet");
    // The pattern comes from the arena's own template, so a change to that bullet changes what is
    // expected here as well.
    ProjectileTemplates::BuildBullet(*arena);
    arena->SetActive(false);  // a pattern to compare with, out of play
    const GameObject* fired = nullptr;
    // Looks after every single frame, so the bullet is caught just after it is fired, before a
    // flight or a hit can change its parts. 600 frames are ten seconds.
    for (int frame = 0; frame < 600 && !fired; ++frame) {
        Frames(1);
        if (auto* shot = world().FindObjectOfType<BulletMovement>()) fired = &shot->gameObject();
    }
    ASSERT_NE(fired, nullptr) << "a soldier fires within ten seconds";
    EXPECT_TRUE(fired->CompareTag(Tags::kBullet));
    EXPECT_EQ(Look(*fired), Look(*arena));
    EXPECT_EQ(fired->transform().GetChild(fired->transform().childCount() - 1)->gameObject().name(),
              "Hole")
        << "the hole is what a hit leaves showing";
}

TEST_F(DodgerSceneTest, TheBirdTheSoldiersAndTheControlsAreDrawn) {
    // The renderer has to run before the scene is loaded again below, so that the objects are made
    // with drawing in place. A machine without one skips the test instead of failing it.
    if (!app.render().StartOffscreen(1280, 720)) GTEST_SKIP() << "no offscreen renderer here";
    // Starts before the load, so warnings from building the scene count as well as those from the
    // 150 frames and the capture.
    LogCapture log;
    world().LoadSceneNow(DodgerScene::kName);
    Frames(150);
    const CapturedImage image = app.render().CaptureFrame();
    // The picture is written only when the variable names a folder. It is for looking at; the test
    // itself judges by the absence of warnings and does not compare pixels.
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR"))
        image.SavePng((std::filesystem::path(out) / "dodger.png").string());
    EXPECT_EQ(log.CountWarnings(), 0);
}

}  // namespace
}  // namespace skyrun
