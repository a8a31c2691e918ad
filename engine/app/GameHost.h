#pragma once
// Runs the app on the backend the command line asks for: a real window (default), offscreen
// into a PNG (--screenshot, no display needed) or headless (--headless, nothing drawn); records
// its input (--record) or plays a recording back (--replay).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/app/FrameCostLog.h"
#include "engine/input/InputTape.h"

struct SDL_Window;

namespace skyrun {

class DesktopInputMapper;
class InputReplay;
class SdlInputSource;

class GameHost {
public:
    enum class Mode { Window, Screenshot, Headless };
    // Frames run without a window (headless or for a screenshot) when no limit is given.
    static constexpr long kDefaultOffscreenFrames = 60;

    explicit GameHost(const AppOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Plays `tape` back instead of taking input (its seed, clock and window size), from Start on.
    void UseReplay(std::shared_ptr<const InputTape> tape);
    // With --record, the options the recording keeps so a replay runs the same way.
    void SetRecordedOptions(std::vector<std::string> options);
    // Seeds the random generator (--seed, a replay's seed, or a fresh one for a recording) and
    // opens the backend. False (with the reason logged) when a window was asked for and none
    // can open, or a recording cannot be written.
    bool Start();
    App& app() { return *app_; }
    Mode mode() const { return mode_; }
    // Ends a windowed or headless run after the frame where `done` first holds.
    void StopWhen(std::function<bool()> done);
    // Runs until a quit, the stop condition or `frameLimit` frames (> 0); writes the screenshot
    // when asked. Returns the process exit code.
    int Run(long frameLimit);
    // One frame of a windowed run, for a main loop the browser drives (it paces the frames);
    // false once the game has quit or the stop condition holds.
    bool StepWindow();
    static Mode ModeFor(const AppOptions& options);

private:
    bool OpenWindow();
    void Seed();
    bool StartBackend();
    std::unique_ptr<FrameClock> MakeClock() const;
    bool StartRecording();
    void ToggleFullscreen();
    int RunWindow(long frameLimit);
    int RunHeadless(long frameLimit);
    bool Done() const;
    // One step of the app, timed when --frame-costs asks.
    void StepApp();
    // The frame costs to their file when asked; false (logged) when it cannot be written.
    bool FinishFrameCosts();
    int RunScreenshot(long frameLimit);

    AppOptions options_;
    Mode mode_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlInputSource> sdlInput_;
    std::unique_ptr<DesktopInputMapper> desktopInput_;
    std::shared_ptr<const InputTape> replayTape_;
    std::unique_ptr<InputReplay> replay_;
    std::vector<std::string> recordedOptions_;
    std::unique_ptr<InputSource> recorder_;
    std::uint32_t seed_ = 0;
    std::function<bool()> stopWhen_;
    FrameCostLog frameCosts_;
    std::unique_ptr<App> app_;
};

}  // namespace skyrun
