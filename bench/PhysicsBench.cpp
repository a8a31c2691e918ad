// Physics step cost in a busy arena: 200 bodies with trigger colliders moving by transform,
// alone and together with 300 animators advancing the same frame (target: under 200 us).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace skyrun {
namespace {

constexpr int kBodies = 200;
constexpr int kAnimators = 300;
constexpr float kFrame = 1.0f / 60.0f;

// A walk cycle: position and rotation tracks on a child, a step event each pass.
constexpr const char* kWalk = R"({
  "parameters": [{"name": "hit", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1}],
  "states": [{"name": "Walk", "clip": "walk", "speedParameter": "speed"}, {"name": "Hit", "clip": "walk"}],
  "transitions": [{"from": "Walk", "to": "Hit", "conditions": [{"parameter": "hit"}]}],
  "clips": {"walk": {"length": 0.5, "loop": true,
    "tracks": [
      {"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.25, "value": [0, 0.1]}, {"time": 0.5, "value": [0, 0]}]},
      {"path": "Body", "property": "rotation", "keys": [{"time": 0, "value": -5}, {"time": 0.5, "value": 5}]}],
    "events": [{"time": 0.25, "function": "Step"}]}}
})";

class Stepper : public Component {
public:
    Stepper() {
        RegisterEvent("Step", [this](const AnimationEventArg&) { ++steps; });
    }
    int steps = 0;
};

// The scene of the benchmark: every engine part it needs, without a window or sound.
class Arena {
public:
    explicit Arena(int animators) {
        Log::SetQuiet(true);
        for (int i = 0; i < kBodies; ++i) {
            GameObject* soldier = world.CreateObject("Soldier");
            soldier->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            soldier->AddComponent<CircleCollider2D>(0.4f)->SetIsTrigger(true);
            soldiers.push_back(soldier);
        }
        std::string error;
        auto controller = AnimatorControllerLoader::Parse(kWalk, "bench-walk.json", {}, error);
        for (int i = 0; i < animators; ++i) {
            GameObject* walker = world.CreateObject("Walker");
            world.CreateObject("Body", &walker->transform());
            walker->AddComponent<Stepper>();
            walker->AddComponent<Animator>()->SetController(controller);
        }
    }
    ~Arena() { Log::SetQuiet(false); }

    // Soldiers walk back and forth across a 20 x 12 arena, crossing each other now and then.
    void Move() {
        time += kFrame;
        for (int i = 0; i < kBodies; ++i) {
            const float lane = static_cast<float>(i % 20) * 0.6f - 6.0f;
            const float x = 9.0f * std::sin(time * 0.7f + static_cast<float>(i));
            soldiers[i]->transform().SetPosition({x, lane, 0});
        }
    }

    PhysicsWorld physics;
    AnimationSystem animation;
    World world;
    std::vector<GameObject*> soldiers;
    float time = 0.0f;
};

void BM_Physics200TriggerBodies(benchmark::State& state) {
    Arena arena(0);
    for (auto _ : state) {
        arena.Move();
        arena.physics.FixedStep(0.02f);
    }
}
BENCHMARK(BM_Physics200TriggerBodies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Physics200BodiesAnd300Animators(benchmark::State& state) {
    Arena arena(kAnimators);
    for (auto _ : state) {
        arena.Move();
        arena.physics.FixedStep(0.02f);
        arena.animation.Advance(kFrame, kFrame);
    }
}
BENCHMARK(BM_Physics200BodiesAnd300Animators)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
