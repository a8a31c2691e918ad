#include "engine/app/GameHost.h"

#include <SDL.h>

#include "engine/app/ScreenshotWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/DesktopInputMapper.h"
#include "engine/input/SdlInputSource.h"

namespace skyrun {

namespace {

int OffscreenFrames(long frameLimit) {
    return static_cast<int>(frameLimit > 0 ? frameLimit : GameHost::kDefaultOffscreenFrames);
}

}  // namespace

GameHost::GameHost(const AppOptions& options) : options_(options), mode_(ModeFor(options)) {}

GameHost::~GameHost() {
    app_.reset();
    desktopInput_.reset();
    sdlInput_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

GameHost::Mode GameHost::ModeFor(const AppOptions& options) {
    if (!options.screenshot.empty()) return Mode::Screenshot;
    return options.headless ? Mode::Headless : Mode::Window;
}

bool GameHost::Start() {
    if (mode_ == Mode::Window && !OpenWindow()) {
        Log::Warning("no window could be opened; running headless");
        mode_ = Mode::Headless;
    }
    if (mode_ == Mode::Window) {
        app_ = std::make_unique<App>(std::make_unique<RealFrameClock>(), desktopInput_.get());
        return app_->render().StartWindow(window_, !options_.noVsync);
    }
    app_ = std::make_unique<App>(std::make_unique<FixedFrameClock>(), nullptr);
    if (mode_ == Mode::Screenshot)
        return app_->render().StartOffscreen(options_.windowWidth, options_.windowHeight);
    return true;
}

bool GameHost::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("video: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Gorvik: Skyrun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.windowWidth, options_.windowHeight, flags);
    if (!window_) {
        Log::Warning(std::string("window: ") + SDL_GetError());
        return false;
    }
    sdlInput_ = std::make_unique<SdlInputSource>(window_, [this] {
        const Rect v = app_ ? app_->render().gameView() : Rect{};
        return Vec4(v.x, v.y, v.width, v.height);
    });
    sdlInput_->SetFullscreenToggle([this] { ToggleFullscreen(); });
    desktopInput_ = std::make_unique<DesktopInputMapper>(*sdlInput_);
    return true;
}

void GameHost::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_,
                            full ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
}

int GameHost::Run(long frameLimit) {
    switch (mode_) {
        case Mode::Window:
            return RunWindow(frameLimit);
        case Mode::Screenshot:
            return RunScreenshot(frameLimit);
        case Mode::Headless:
            app_->RunFrames(OffscreenFrames(frameLimit));
            return 0;
    }
    return 0;
}

int GameHost::RunWindow(long frameLimit) {
    const long first = Time::frameCount();
    while (!app_->quitRequested() && (frameLimit <= 0 || Time::frameCount() - first < frameLimit)) {
        // Minimised: wait for the window instead of spinning a core.
        if (sdlInput_->minimized()) SDL_WaitEventTimeout(nullptr, 100);
        app_->Step();
        app_->clock().PaceTo(Time::targetFrameRate());
    }
    return 0;
}

int GameHost::RunScreenshot(long frameLimit) {
    app_->RunFrames(OffscreenFrames(frameLimit));
    const bool saved = ScreenshotWriter::Write(app_->render().CaptureFrame(true), options_.screenshot);
    if (saved) Log::Info("screenshot written to " + options_.screenshot);
    return saved ? 0 : 1;
}

}  // namespace skyrun
