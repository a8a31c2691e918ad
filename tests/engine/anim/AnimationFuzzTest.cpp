// Seeded damaged variants of an animator controller file: each is read with usable numbers or
// reported with its place, and none crashes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/platform/TextMutator.h"

namespace skyrun {
namespace {

// A valid controller that uses many features at once, among them a trigger, Any State, an exit
// time, a looping clip, colours as hex and as numbers, and events, so that random damage reaches
// many branches of the parser.
const char* kSeed = R"({
  "parameters": [{"name": "speed", "type": "float", "default": 1}, {"name": "hit", "type": "trigger"}],
  "defaultState": "Fly",
  "states": [{"name": "Fly", "clip": "fly", "speedParameter": "speed"}, {"name": "Hit", "clip": "hit"}],
  "transitions": [{"from": "Any State", "to": "Hit", "conditions": [{"parameter": "hit"}]},
                  {"from": "Hit", "to": "Fly", "exitTime": 1}],
  "clips": {
    "fly": {"length": 0.5, "loop": true, "tracks": [
      {"path": "Face", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [4, 2]}]},
      {"path": "", "property": "color", "keys": [{"time": 0, "value": "#FF8800"}, {"time": 0.5, "value": [1, 0, 0, 1]}]},
      {"path": "Face", "property": "sprite", "keys": [{"time": 0, "value": "front"}]}],
      "events": [{"time": 0.25, "function": "Step", "string": "left"}]},
    "hit": {"length": 1, "events": [{"time": 0, "function": "Hurt"}]}
  }})";

TEST(AnimationFuzz, DamagedControllerFilesAreReadOrReportedNeverCrash) {
    // The fixed seed repeats the same 3000 texts on each run, and a failing one is printed in
    // full.
    test::TextMutator mutator(9);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = mutator.Mutate(kSeed);
        std::string error;
        const auto controller = AnimatorControllerLoader::Parse(text, "fuzz.json", {}, error);
        if (!controller) {
            // A refusal must name the file it was given.
            ASSERT_NE(error.find("fuzz.json"), std::string::npos) << text;
            continue;
        }
        ++read;
        for (const AnimatorState& state : controller->states) {
            // Damage can leave a state without a clip, which is still a readable controller.
            if (!state.clip) continue;
            ASSERT_TRUE(std::isfinite(state.clip->length)) << text;
            for (const AnimationTrack& track : state.clip->tracks)
                for (const AnimationKey& key : track.keys)
                    for (int i = 0; i < 4; ++i) ASSERT_TRUE(std::isfinite(key.value[i])) << text;
        }
    }
    // Guards against an empty pass: if no variant were readable, the number checks above would not
    // have run at all.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace skyrun
