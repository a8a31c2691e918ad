/*
 * Plays small inline controllers on an Animator and checks which clip events fire, in what order,
 * and what the tracks write. Event tests attach an EventRecorder that appends to the fixture's
 * journal, which is then compared with the expected names. Frames(n) steps the world by frames of
 * a sixtieth of a second, while Advance moves a single animator by a chosen time in one go. Track
 * results are read from the transforms and from FakeSprite, and the last tests count the warnings
 * for a missing child or an unknown event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimatedVisual.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The star's eating animation: "speed" drives it; events at the start, the burst and the end.
constexpr const char* kStar = R"({
  "parameters": [{"name": "speed", "type": "float", "default": 0}],
  "states": [{"name": "Eat", "clip": "eat", "speedParameter": "speed"}],
  "clips": {"eat": {"length": 1, "events": [
    {"time": 1.0, "function": "DestroyMe"},
    {"time": 0.0, "function": "StopAnimation"},
    {"time": 0.5, "function": "PlayExplosionSound", "string": "bang"}
  ]}}
})";

// A drawn thing that remembers what the animation wrote.
class FakeSprite : public Component, public AnimatedVisual {
public:
    // Counts calls rather than different names, so a repeated write of the same sprite would show
    // up in the count.
    void SetAnimatedSprite(std::string_view name) override {
        sprite = name;
        ++spriteChanges;
    }
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
    std::string sprite;
    int spriteChanges = 0;
    Color color = Color::White();
};

class AnimationPlaybackTest : public AppFixture {
protected:
    // The clip lists its events as 1.0, 0.0, 0.5, so a journal in time order proves they were
    // sorted. The speed parameter defaults to 0, so the star stands still until a test sets it.
    Animator* MakeStar() {
        GameObject* star = world().CreateObject("Star");
        star->AddComponent<EventRecorder>(
            &journal, std::vector<std::string>{"StopAnimation", "PlayExplosionSound", "DestroyMe"});
        Animator* animator = star->AddComponent<Animator>();
        animator->SetController(ControllerFrom(kStar));
        return animator;
    }
};

TEST_F(AnimationPlaybackTest, SpeedParameterOneFillsInOneSecondWithEventsInTimeOrder) {
    Animator* star = MakeStar();
    Frames(1);
    EXPECT_THAT(journal, IsEmpty());  // speed 0 holds, even at the start
    star->SetFloat("speed", 1.0f);
    // 29 frames reach 0.483 s, just short of the burst at 0.5, so the start event is the one fired
    // so far.
    Frames(29);
    EXPECT_THAT(journal, ElementsAre("StopAnimation"));
    EXPECT_NEAR(star->normalizedTime(), 29.0f / 60.0f, 1e-3f);
    // Makes 61 moving frames, one more than the clip's second needs, so rounding cannot leave the
    // end event unreached.
    Frames(32);
    EXPECT_THAT(journal, ElementsAre("StopAnimation", "PlayExplosionSound:bang", "DestroyMe"));
    Frames(30);  // a finished clip holds at its end and fires nothing more
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_FLOAT_EQ(star->normalizedTime(), 1.0f);
}

TEST_F(AnimationPlaybackTest, NegativeSpeedRunsBackInThreeSecondsFiringStartEventThenStops) {
    Animator* star = MakeStar();
    star->SetFloat("speed", 1.0f);
    Frames(45);  // three quarters full
    // The way forward has already fired the start and the burst; clearing leaves just what the way
    // back fires.
    journal.clear();
    star->SetFloat("speed", -1.0f / 3.0f);
    // One second at a third of normal speed goes from 0.75 back to about 0.417, crossing the burst
    // at 0.5 from above.
    Frames(60);  // back by a third
    EXPECT_NEAR(star->normalizedTime(), 0.75f - 1.0f / 3.0f, 0.02f);
    EXPECT_THAT(journal, ElementsAre("PlayExplosionSound:bang"));
    // Another 1.5 s would take 0.5 off the remaining 0.417, so playback reaches the start, fires
    // its event and is held at 0.
    Frames(90);
    EXPECT_THAT(journal, ElementsAre("PlayExplosionSound:bang", "StopAnimation"));
    // Time goes on with the speed still negative: the position must stay at 0 and the start event
    // must not fire again.
    Frames(60);
    EXPECT_FLOAT_EQ(star->normalizedTime(), 0.0f);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AnimationPlaybackTest, OneLongFrameFiresEveryCrossedEventOnceInOrder) {
    Animator* star = MakeStar();
    star->SetFloat("speed", 1.0f);
    // Twice the clip's length in one step, so the three events are crossed in a single update and
    // playback is held at the end.
    star->Advance(2.0f);
    EXPECT_THAT(journal, ElementsAre("StopAnimation", "PlayExplosionSound:bang", "DestroyMe"));
    star->SetFloat("speed", -1.0f);
    // Running back from the end does not fire the end event again, since playback already rests on
    // it; it crosses the burst, then the start.
    star->Advance(2.0f);
    EXPECT_THAT(journal, ElementsAre("StopAnimation", "PlayExplosionSound:bang", "DestroyMe",
                                     "PlayExplosionSound:bang", "StopAnimation"));
}

// Here the negative speed belongs to the state itself. Playback begins at the end, so the end
// event fires first, unlike a reversal after the end has already fired.
TEST_F(AnimationPlaybackTest, StateWithNegativeSpeedStartsAtItsEndAndPlaysBackwards) {
    GameObject* object = world().CreateObject("Panel");
    object->AddComponent<EventRecorder>(&journal, std::vector<std::string>{"Start", "End"});
    Animator* animator = object->AddComponent<Animator>();
    animator->SetController(ControllerFrom(R"({
      "states": [{"name": "Out", "clip": "c", "speed": -2}],
      "clips": {"c": {"length": 1, "events": [{"time": 0, "function": "Start"},
                                              {"time": 1, "function": "End"}]}}})"));
    // At speed -2 the one-second clip takes 30 frames; the other ten leave a margin and show that
    // it holds at 0.
    Frames(40);
    EXPECT_THAT(journal, ElementsAre("End", "Start"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimationPlaybackTest, LoopingClipFiresEachEventOncePerPass) {
    GameObject* soldier = world().CreateObject("Soldier");
    soldier->AddComponent<EventRecorder>(&journal, std::vector<std::string>{"Step"});
    Animator* animator = soldier->AddComponent<Animator>();
    animator->SetController(ControllerFrom(R"({
      "states": [{"name": "Walk", "clip": "walk"}],
      "clips": {"walk": {"length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Step"}]}}})"));
    Frames(120);  // two seconds: four passes
    // The event falls at 0.25, 0.75, 1.25 and 1.75 s, well away from the two-second mark, so
    // rounding at the last frame cannot change the count.
    EXPECT_EQ(journal.size(), 4u);
    // For a looping clip the normalized time keeps counting passes instead of wrapping to 0. The
    // tolerance is a little more than one frame, which is 0.033 of a pass.
    EXPECT_NEAR(animator->normalizedTime(), 4.0f, 0.05f);
}

TEST_F(AnimationPlaybackTest, EventsReachEveryComponentThatOffersThem) {
    GameObject* object = world().CreateObject("Tree");
    object->AddComponent<EventRecorder>(&journal, std::vector<std::string>{"TrunONWakeUpCollider"});
    object->AddComponent<EventRecorder>(&journal, std::vector<std::string>{"TrunONWakeUpCollider"});
    // Offers another name, so it must add nothing to the journal.
    object->AddComponent<EventRecorder>(&journal, std::vector<std::string>{"Other"});
    object->AddComponent<Animator>()->SetController(ControllerFrom(R"({
      "states": [{"name": "Wake", "clip": "w"}],
      "clips": {"w": {"length": 0.1, "events": [{"time": 0.05, "function": "TrunONWakeUpCollider"}]}}})"));
    Frames(10);
    EXPECT_THAT(journal, ElementsAre("TrunONWakeUpCollider", "TrunONWakeUpCollider"));
}

TEST_F(AnimationPlaybackTest, EventThatDeactivatesTheObjectStopsTheRestOfTheFrame) {
    GameObject* object = world().CreateObject("Shot");
    Animator* animator = object->AddComponent<Animator>();
    // Offers "B" so that its absence from the journal means the event was held back, not that
    // nobody listened.
    auto* recorder = object->AddComponent<EventRecorder>(&journal, std::vector<std::string>{"B"});
    recorder->RegisterEvent("Hide", [&](const AnimationEventArg&) {
        journal.push_back("Hide");
        object->SetActive(false);
    });
    animator->SetController(ControllerFrom(R"({
      "states": [{"name": "S", "clip": "c"}],
      "clips": {"c": {"length": 1, "events": [{"time": 0.1, "function": "Hide"},
                                              {"time": 0.2, "function": "B"}]}}})"));
    // One frame reaches 0.017 s, before the first event, so both events lie ahead of the long step
    // below.
    Frames(1);
    // This step crosses 0.1 and 0.2 together. The first handler deactivates the object, and the
    // second event must then be dropped although its time has passed.
    animator->Advance(1.0f);
    EXPECT_THAT(journal, ElementsAre("Hide"));
}

TEST_F(AnimationPlaybackTest, TracksPoseChildrenWithBlendsAndSteps) {
    GameObject* root = world().CreateObject("Card");
    GameObject* face = world().CreateObject("Face", &root->transform());
    GameObject* badge = world().CreateObject("Badge", &face->transform());
    // A depth unlike the default, so the check below can tell whether the position track overwrote
    // it.
    face->transform().SetLocalPosition({0, 0, 7});
    auto* sprite = face->AddComponent<FakeSprite>();
    // Paths start at the animator's object: an empty path is the card itself, and "Face/Badge"
    // goes down two levels.
    root->AddComponent<Animator>()->SetController(ControllerFrom(R"({
      "states": [{"name": "Flip", "clip": "flip"}],
      "clips": {"flip": {"length": 1, "tracks": [
        {"path": "Face", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [4, 2]}]},
        {"path": "Face", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
        {"path": "Face", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "Face", "property": "sprite", "keys": [{"time": 0, "value": "front"}, {"time": 0.5, "value": "back"}]},
        {"path": "Face/Badge", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.4, "value": false}]}
      ]}}})"));
    // Half a second gives the midpoints: position (2, 1), rotation 45, scale 2 between 1 and 3,
    // alpha 0.5. Sprite and active do not blend; they switch when their key's time is reached.
    Frames(30);  // half way
    EXPECT_NEAR(face->transform().localPosition().x, 2.0f, 0.05f);
    EXPECT_NEAR(face->transform().localPosition().y, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(face->transform().localPosition().z, 7.0f);  // two numbers leave z alone
    EXPECT_NEAR(face->transform().localEulerAngles().z, 45.0f, 1.0f);
    EXPECT_NEAR(root->transform().localScale().x, 2.0f, 0.05f);
    // A scale key with one number leaves z as it was.
    EXPECT_FLOAT_EQ(root->transform().localScale().z, 1.0f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    EXPECT_EQ(sprite->sprite, "back");
    // "front" at the start and "back" at 0.5 make two writes over 30 frames.
    EXPECT_EQ(sprite->spriteChanges, 2);  // written on change only
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(AnimationPlaybackTest, MissingChildPathIsRejectedAndTheObjectLivesOnWithoutAnimation) {
    // Capturing starts before the controller is set, so a warning from there or from the first
    // frames is counted.
    LogCapture log;
    GameObject* object = world().CreateObject("Plane");
    Animator* animator = object->AddComponent<Animator>();
    animator->SetController(ControllerFrom(R"({
      "states": [{"name": "Fly", "clip": "fly"}],
      "clips": {"fly": {"length": 1, "tracks": [
        {"path": "Propeller", "property": "rotation", "keys": [{"time": 0, "value": 0}]}]}}})"));
    Frames(3);
    EXPECT_FALSE(animator->hasController());
    // Exactly one over three frames: the controller is dropped, so the warning does not come back
    // with each frame.
    EXPECT_EQ(log.CountWarnings("test.json: clip 'fly' animates child path 'Propeller'"), 1);
    animator->SetTrigger("anything");  // no controller: quietly nothing
    Frames(1);
}

TEST_F(AnimationPlaybackTest, UnknownEventNameIsAWarningNotACrash) {
    LogCapture log;
    GameObject* object = world().CreateObject("Cloud");
    object->AddComponent<Animator>()->SetController(ControllerFrom(R"({
      "states": [{"name": "S", "clip": "c"}],
      "clips": {"c": {"length": 0.1, "events": [{"time": 0.05, "function": "TrunONthunderCollider"}]}}})"));
    // Goes well past the 0.1 s clip, which does not loop, so the event comes up once and gives one
    // warning.
    Frames(20);
    EXPECT_EQ(log.CountWarnings("calls 'TrunONthunderCollider', which nothing on 'Cloud' offers"),
              1);
}

}  // namespace
}  // namespace skyrun::test
