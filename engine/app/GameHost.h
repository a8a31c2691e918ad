#pragma once
// Runs the app on the backend the command line asks for: a real window (default), offscreen
// into a PNG (--screenshot, no display needed) or headless (--headless, nothing drawn).
#include <memory>

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"

struct SDL_Window;

namespace skyrun {

class DesktopInputMapper;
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

    // Opens the backend; a window that cannot open falls back to headless with a warning.
    bool Start();
    App& app() { return *app_; }
    Mode mode() const { return mode_; }
    // Runs until a quit or `frameLimit` frames (> 0); writes the screenshot when asked.
    // Returns the process exit code.
    int Run(long frameLimit);
    static Mode ModeFor(const AppOptions& options);

private:
    bool OpenWindow();
    void ToggleFullscreen();
    int RunWindow(long frameLimit);
    int RunScreenshot(long frameLimit);

    AppOptions options_;
    Mode mode_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlInputSource> sdlInput_;
    std::unique_ptr<DesktopInputMapper> desktopInput_;
    std::unique_ptr<App> app_;
};

}  // namespace skyrun
