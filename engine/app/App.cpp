#include "engine/app/App.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"

namespace skyrun {

App::App(std::unique_ptr<FrameClock> clock, InputSource* input)
    : clock_(std::move(clock)), input_(input), stepper_(Time::fixedDeltaTime()) {
    Time::Reset();
    Input::Reset();
    EventSystem::Reset();
    events_.reserve(64);
    physics_ = std::make_unique<PhysicsWorld>();
    animation_ = std::make_unique<AnimationSystem>();
    render_ = std::make_unique<RenderSystem>();
    audio_ = std::make_unique<AudioSystem>();
    world_ = std::make_unique<World>();
}

App::~App() = default;

void App::CollectInput() {
    events_.clear();
    if (input_) input_->Poll(events_);
    Input::BeginFrame(events_);
    if (Input::quitRequested()) quit_ = true;
    for (bool hasFocus : Input::focusChanges()) world_->BroadcastFocus(hasFocus);
}

void App::Step() {
    Time::BeginFrame(clock_->Tick());
    // 1. Input first, so a touch that begins this frame reaches this frame's Update; pointer
    //    events (UI, then world objects) are delivered right after, before any Update.
    CollectInput();
    EventSystem::Process();
    // 2. Physics before Update: behaviours read this frame's contacts and body positions.
    const int steps = stepper_.Advance(Time::deltaTime());
    for (int i = 0; i < steps; ++i) physics_->FixedStep(Time::fixedDeltaTime());
    // 3. Start for newcomers, then Update.
    world_->StartAndUpdate();
    // 4. Sequences and delayed calls after Update, so they see what Update changed.
    world_->routines().ResumeFrame(Time::frameCount(), Time::timeAsDouble(),
                                   Time::unscaledTimeAsDouble());
    // 5. Animators after the behaviours that set their parameters this frame.
    animation_->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
    audio_->Update(Time::unscaledDeltaTime());
    // 6. LateUpdate after animation (cameras follow final poses), then draw, then capture.
    world_->LateUpdate();
    render_->Render();
    world_->routines().ResumeEndOfFrame();
    // Shown only after the end-of-frame captures have read the drawn frame.
    render_->Present();
    // 7. Destroys and scene loads last, so nothing vanishes mid-frame.
    world_->FlushDestroys();
    world_->ApplyPendingSceneLoad();
    // 8. Saved changes a lock held back, after the frame's own writes (scene starts included).
    Platform::Prefs().RetryPending();
}

void App::RunFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Step();
}

void App::RunUntilQuit(long maxFrames) {
    while (!quit_ && (maxFrames <= 0 || Time::frameCount() < maxFrames)) {
        Step();
        clock_->PaceTo(Time::targetFrameRate());
    }
}

}  // namespace skyrun
