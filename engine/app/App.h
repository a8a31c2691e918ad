#pragma once
// The engine instance: owns the world and the subsystems and runs one frame in the fixed order.
#include <memory>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FixedStepper.h"
#include "engine/core/FrameClock.h"
#include "engine/input/InputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace skyrun {

class App {
public:
    // `input` is not owned and may be null (no input at all).
    App(std::unique_ptr<FrameClock> clock, InputSource* input);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs one whole frame.
    void Step();
    // Runs `frames` frames without pacing (headless runs and tests).
    void RunFrames(int frames);
    // Runs paced frames until a quit is requested or `maxFrames` (> 0) have run.
    void RunUntilQuit(long maxFrames = 0);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    World& world() { return *world_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    RenderSystem& render() { return *render_; }
    AudioSystem& audio() { return *audio_; }
    FrameClock& clock() { return *clock_; }
    void SetInputSource(InputSource* input) { input_ = input; }
    InputSource* inputSource() const { return input_; }

private:
    void CollectInput();

    std::unique_ptr<FrameClock> clock_;
    InputSource* input_;
    std::vector<InputEvent> events_;
    FixedStepper stepper_;
    bool quit_ = false;
    // Declared before the world so they outlive it: components reach them while being torn down.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<World> world_;
};

}  // namespace skyrun
