/*
 * Builds the app for one of three modes and drives its frames until a quit, a stop condition or a
 * frame limit. Start must come before Run or StepWindow: it seeds the generator, opens the window
 * and its input in window mode, creates the app and, if asked, puts a recorder in front of its
 * input. A replay takes over the seed, window size, input and clock, so it has to be set before
 * Start. The app is given raw pointers to the window and input, which this class owns.
 */
#include "engine/app/GameHost.h"

#include <SDL.h>

#include "engine/app/ScreenshotWriter.h"
#include <chrono>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/DesktopInputMapper.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInputSource.h"

namespace skyrun {

namespace {

// SDL falls back to drivers that show nothing when there is no display; a window on one of
// those would run unseen for ever, so only a driver asked for by name may be one.
bool HasDisplay() {
    // SDL names no driver until video is initialised, so call this after SDL_InitSubSystem. With
    // SDL_VIDEODRIVER=dummy the names match and it passes; if SDL picks dummy by itself, it fails.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

int OffscreenFrames(long frameLimit) {
    return static_cast<int>(frameLimit > 0 ? frameLimit : GameHost::kDefaultOffscreenFrames);
}

}  // namespace

GameHost::GameHost(const AppOptions& options) : options_(options), mode_(ModeFor(options)) {}

GameHost::~GameHost() {
    // The app goes first, as it uses the window and input through raw pointers; then the mapper,
    // which refers to the SDL source. Only after them can the window and SDL go.
    app_.reset();
    desktopInput_.reset();
    sdlInput_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

GameHost::Mode GameHost::ModeFor(const AppOptions& options) {
    // A screenshot path wins over --headless when both are given.
    if (!options.screenshot.empty()) return Mode::Screenshot;
    return options.headless ? Mode::Headless : Mode::Window;
}

void GameHost::UseReplay(std::shared_ptr<const InputTape> tape) {
    replayTape_ = std::move(tape);
    options_.windowWidth = replayTape_->windowWidth;
    options_.windowHeight = replayTape_->windowHeight;
}

void GameHost::SetRecordedOptions(std::vector<std::string> options) {
    recordedOptions_ = std::move(options);
}

// A tape's seed wins over --seed, which wins over a random one drawn for a recording. The choice
// stays in seed_ because StartRecording writes it to the tape's header.
void GameHost::Seed() {
    if (replayTape_) {
        seed_ = replayTape_->seed;
    } else if (options_.seed) {
        seed_ = *options_.seed;
    } else if (!options_.record.empty()) {
        seed_ = std::random_device{}();
    } else {
        return;  // an ordinary run keeps the generator's own start
    }
    Random::Seed(seed_);
}

bool GameHost::Start() {
    // Seeding comes before the app exists, so random numbers drawn while it is built follow the
    // seed too. The replay must exist before StartBackend, which takes input and clock from it.
    Seed();
    if (replayTape_) replay_ = std::make_unique<InputReplay>(replayTape_);
    if (!StartBackend()) return false;
    // Headless starts no renderer, so the recorded size is handed to Screen here.
    if (replay_ && mode_ == Mode::Headless)
        Screen::SetSize(options_.windowWidth, options_.windowHeight);
    return options_.record.empty() || StartRecording();
}

std::unique_ptr<FrameClock> GameHost::MakeClock() const {
    // The replay's clock comes before the mode's, so a tape keeps its own timing in a window too.
    if (replay_) return replay_->MakeClock();
    if (mode_ == Mode::Window) return std::make_unique<RealFrameClock>();
    return std::make_unique<FixedFrameClock>();
}

bool GameHost::StartBackend() {
    if (mode_ == Mode::Window && !OpenWindow()) {
        Log::Warning("no display to open a window on: set DISPLAY, or use --headless");
        return false;
    }
    // Without a window there is no mapper, so the app gets a null source unless a replay supplies
    // one.
    InputSource* input = desktopInput_.get();
    if (replay_) input = replay_.get();
    app_ = std::make_unique<App>(MakeClock(), input);
    if (mode_ == Mode::Screenshot)
        return app_->render().StartOffscreen(options_.windowWidth, options_.windowHeight);
    if (mode_ == Mode::Headless) return true;
    if (!app_->render().StartWindow(window_, !options_.noVsync)) return false;
    // Shown only now that it draws, so the one window never flashes unpainted.
    SDL_ShowWindow(window_);
    return true;
}

bool GameHost::StartRecording() {
    InputTape header;
    header.seed = seed_;
    header.windowWidth = options_.windowWidth;
    header.windowHeight = options_.windowHeight;
    header.options = recordedOptions_;
    // The recorder wraps the source the app uses now, then takes its place. Moving the unique_ptr
    // into recorder_ leaves the object where it is, so the app's pointer stays valid.
    auto recorder = std::make_unique<InputRecorder>(app_->inputSource(), options_.record, header);
    if (!recorder->IsOpen()) {
        Log::Warning("cannot write the input recording " + options_.record);
        return false;
    }
    app_->SetInputSource(recorder.get());
    recorder_ = std::move(recorder);
    return true;
}

bool GameHost::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("video: ") + SDL_GetError());
        return false;
    }
    // Set before the checks below, so the destructor shuts SDL down even when no window opens.
    sdlStarted_ = true;
    if (!HasDisplay()) return false;
    // Made for OpenGL from the start: the GL renderer would otherwise destroy this window and
    // make another, which flashes on screen. Hidden until it draws.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL |
                   SDL_WINDOW_HIDDEN;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Gorvik: Skyrun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.windowWidth, options_.windowHeight, flags);
    if (!window_) {
        Log::Warning(std::string("window: ") + SDL_GetError());
        return false;
    }
    // The app is created after this source, so the callback looks it up on each call and gives an
    // empty rectangle until then.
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
    // A replay ends with its recording.
    if (replay_) {
        // With 500 recorded frames, a limit of 200 runs at most 200, while 0 or 900 runs at most
        // 500.
        const long recorded = static_cast<long>(replayTape_->frames.size());
        frameLimit = frameLimit > 0 ? std::min(frameLimit, recorded) : recorded;
    }
    switch (mode_) {
        case Mode::Window:
            return RunWindow(frameLimit);
        case Mode::Screenshot:
            return RunScreenshot(frameLimit);
        case Mode::Headless:
            return RunHeadless(frameLimit);
    }
    return 0;
}

void GameHost::StopWhen(std::function<bool()> done) {
    stopWhen_ = std::move(done);
}

bool GameHost::Done() const {
    return app_->quitRequested() || (stopWhen_ && stopWhen_());
}

void GameHost::StepApp() {
    if (options_.frameCosts.empty()) {
        app_->Step();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    app_->Step();
    frameCosts_.Add(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

bool GameHost::FinishFrameCosts() {
    if (options_.frameCosts.empty() || frameCosts_.Write(options_.frameCosts)) return true;
    Log::Warning("cannot write the frame costs to " + options_.frameCosts);
    return false;
}

int GameHost::RunHeadless(long frameLimit) {
    // With a stop condition and no frame limit, the run lasts until the condition holds.
    const long frames = frameLimit > 0 || !stopWhen_ ? OffscreenFrames(frameLimit) : 0;
    for (long frame = 0; (frames == 0 || frame < frames) && !Done(); ++frame) StepApp();
    return FinishFrameCosts() ? 0 : 1;
}

int GameHost::RunWindow(long frameLimit) {
    // Counted from here, so frames run before this call do not use up the limit.
    const long first = Time::frameCount();
    while (!Done() && (frameLimit <= 0 || Time::frameCount() - first < frameLimit)) {
        // Minimised: wait for the window instead of spinning a core.
        if (sdlInput_->minimized()) SDL_WaitEventTimeout(nullptr, 100);
        StepApp();
        app_->clock().PaceTo(Time::targetFrameRate());
    }
    return FinishFrameCosts() ? 0 : 1;
}

// Done is checked again after the step, so the frame that ends the game already returns false. The
// costs are written then, so the caller should stop at the first false.
bool GameHost::StepWindow() {
    const long limit = options_.FrameLimit();
    const bool over = Done() || (limit > 0 && Time::frameCount() >= limit);
    if (!over) StepApp();
    if (!over && !Done()) return true;
    FinishFrameCosts();
    return false;
}

int GameHost::RunScreenshot(long frameLimit) {
    app_->RunFrames(OffscreenFrames(frameLimit));
    const bool saved = ScreenshotWriter::Write(app_->render().CaptureFrame(true), options_.screenshot);
    if (saved) Log::Info("screenshot written to " + options_.screenshot);
    return saved ? 0 : 1;
}

}  // namespace skyrun
