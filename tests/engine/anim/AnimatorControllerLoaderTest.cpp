/*
 * Checks what the controller loader refuses and what it does with files on disk. The parameterized
 * test hands faulty JSON straight to Parse and expects no controller, plus an error naming the
 * file and the problem. The ControllerFileTest cases write real files into a temporary folder and
 * load them, covering clips in separate files, the cache, and broken or missing files, after which
 * the object must live on without animation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/platform/TempDir.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// One faulty controller. The label becomes part of the test's name, so it must be unique and made
// of letters and digits; the message is a piece of text the error has to contain, not the whole of
// it.
struct BadCase {
    const char* label;
    const char* json;
    const char* message;
};

class BadControllerTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadControllerTest, IsRejectedWithAMessageNamingFileAndProblem) {
    std::string error;
    // The file name is just the label for messages here; the text comes from the case, and no
    // star.json is needed.
    EXPECT_EQ(AnimatorControllerLoader::Parse(GetParam().json, "star.json", {}, error), nullptr);
    EXPECT_NE(error.find("star.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Keep the rest of a new case valid, so that the fault under test is the one reported. The
// transition to a missing state has an exit time, for example; without it, it would also have
// nothing to wait for. WrongValueType is well-formed JSON, yet a value of the wrong type is
// reported as bad JSON too.
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerTest,
    ::testing::Values(
        BadCase{"NotJson", R"({"states": [)", "bad JSON"},
        BadCase{"NoStates", R"({"parameters": []})", "no \"states\""},
        BadCase{"MissingDefaultState", R"({"defaultState": "X", "states": [{"name": "A"}]})",
                "default state 'X'"},
        BadCase{
            "TransitionToMissingState",
            R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
            "'A' -> 'B': names a missing state"},
        BadCase{"ConditionOnMissingParameter",
                R"({"states": [{"name": "A"}], "transitions": [{"from": "Any State", "to": "A",
                    "conditions": [{"parameter": "hide"}]}]})",
                "missing parameter 'hide'"},
        BadCase{"MissingClip", R"({"states": [{"name": "A", "clip": "nope"}]})",
                "missing clip 'nope'"},
        BadCase{"SpeedParameterNotFloat",
                R"({"parameters": [{"name": "speed", "type": "bool"}],
                    "states": [{"name": "A", "speedParameter": "speed"}]})",
                "speed parameter 'speed'"},
        BadCase{"TransitionWithNothingToWaitFor",
                R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                "needs conditions or an exit time"},
        BadCase{"WrongModeForType",
                R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "n", "mode": "if"}]}]})",
                "mode 'if' does not suit"},
        BadCase{"BadTrackProperty",
                R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"length": 1,
                    "tracks": [{"path": "x", "property": "wobble", "keys": [{"time": 0, "value": 1}]}]}}})",
                "unknown property 'wobble'"},
        BadCase{"ClipWithoutLength",
                R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {}}})",
                "clip 'c': missing \"length\""},
        BadCase{"WrongValueType", R"({"states": [{"name": "A", "speed": "fast"}]})", "bad JSON"}),
    [](const auto& info) { return std::string(info.param.label); });

class ControllerFileTest : public AppFixture {
protected:
    // The cache outlives a fixture, so it is emptied before and after each case; a controller
    // loaded by one case cannot then answer for another.
    ControllerFileTest() { AnimatorControllerLoader::ClearCache(); }
    ~ControllerFileTest() override { AnimatorControllerLoader::ClearCache(); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(dir / name) << text;
    }
    // A folder of its own: the cases of this fixture run in parallel processes under ctest.
    TempDir temp;
    // Refers into temp, so it must stay declared after it: members are initialized in order of
    // declaration.
    const std::filesystem::path& dir = temp.Path();
};

TEST_F(ControllerFileTest, StatesMayNameClipFilesBesideTheController) {
    // The controller has no "clips" of its own, so "box-land" has to be found as box-land.json in
    // the same folder.
    Write("box.json", R"({"states": [{"name": "Land", "clip": "box-land"}]})");
    Write("box-land.json", R"({"length": 0.5})");
    auto controller = AnimatorControllerLoader::LoadFile(dir / "box.json");
    ASSERT_TRUE(controller);
    EXPECT_FLOAT_EQ(controller->states[0].clip->length, 0.5f);
    // Compares pointers, so the second load must return the very same object, not an equal copy.
    EXPECT_EQ(AnimatorControllerLoader::LoadFile(dir / "box.json"), controller);  // cached
}

TEST_F(ControllerFileTest, BrokenOrMissingFileLeavesTheObjectWithoutAnimation) {
    Write("broken.json", "{ not json");
    LogCapture log;
    GameObject* object = world().CreateObject("Box");
    Animator* animator = object->AddComponent<Animator>();
    // The result of the failed load goes straight into SetController, which must accept it and
    // leave the animator without a controller.
    animator->SetController(AnimatorControllerLoader::LoadFile(dir / "broken.json"));
    EXPECT_FALSE(animator->hasController());
    EXPECT_EQ(log.CountWarnings("broken.json: bad JSON"), 1);
    // The other way in, by controller name: it reports failure through its return value as well as
    // by a warning.
    EXPECT_FALSE(animator->LoadController("no-such-controller"));
    EXPECT_EQ(log.CountWarnings("no-such-controller.json is missing"), 1);
    // Runs the animator without a controller, to show that updating it does no harm to its object.
    Frames(2);
    EXPECT_TRUE(Ref<GameObject>(object).IsAlive());
}

}  // namespace
}  // namespace skyrun::test
