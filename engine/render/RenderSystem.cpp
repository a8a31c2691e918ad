/*
 * Turns the registered renderables into pixels once per frame: each camera collects the world list
 * into batches that are flushed in turn, then the overlays go on top. Starting a backend builds
 * the sprite cache, frame builder and effects around one SDL renderer, and stopping takes them
 * down in reverse. Without a renderer a frame is only counted. Render must come before Present,
 * which shows the result and logs from the times and counts Render recorded.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/LetterboxPainter.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/SdlConversions.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace skyrun {

namespace {

// The instance constructed last. The resize handler is a static function and reaches its object
// only through this.
RenderSystem* g_current = nullptr;

// Close enough to the process's start: statics are made before main, after the loader's few ms.
const auto g_started = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_started)
        .count();
}

std::string Milliseconds(double ms) {
    return std::to_string(static_cast<long>(std::lround(ms))) + " ms";
}

// A function-local static exists from its first use, so registering works however early it
// happens. The list holds plain pointers it does not own: an object must be removed before it
// dies.
std::vector<IWorldRenderable*>& WorldList() {
    static std::vector<IWorldRenderable*> list;
    return list;
}

std::vector<IOverlayRenderable*>& OverlayList() {
    static std::vector<IOverlayRenderable*> list;
    return list;
}

}  // namespace

RenderSystem::RenderSystem() {
    g_current = this;
    Input::SetResizeHandler(&RenderSystem::WindowResized);
}

void RenderSystem::WindowResized(int width, int height) {
    RenderSystem* current = g_current;
    if (!current) return;
    // Drawing: the game view is fitted into the new output. Headless: the view is the size given.
    if (current->renderer_)
        current->RefreshOutputSize();
    else
        Screen::SetSize(width, height);
}

// A newer instance may have taken over g_current, so it is cleared only while it still points
// here.
RenderSystem::~RenderSystem() {
    StopBackend();
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

std::size_t RenderSystem::textureBytes() const {
    return sprites_ ? sprites_->atlas().bytes() : 0;
}

FontLibrary& RenderSystem::fonts() {
    return FontLibrary::Shared();
}

void RenderSystem::AddWorld(IWorldRenderable* r) {
    WorldList().push_back(r);
}
// Drops every entry equal to the pointer, so one call undoes repeated adds; an unknown pointer
// changes nothing.
void RenderSystem::RemoveWorld(IWorldRenderable* r) {
    std::erase(WorldList(), r);
}
void RenderSystem::AddOverlay(IOverlayRenderable* r) {
    OverlayList().push_back(r);
}
void RenderSystem::RemoveOverlay(IOverlayRenderable* r) {
    std::erase(OverlayList(), r);
}

// The side that is too long is cut to the aspect and the view centred on whole pixels. At 16:9,
// 2560x1080 is too wide: the view is 1920 wide at x = 320. 1280x1024 is too tall: the view is 720
// high at y = 152. Sizes below one count as one, which keeps the divisions defined.
Rect RenderSystem::FitGameView(int outputWidth, int outputHeight, float aspect) {
    const float w = static_cast<float>(std::max(1, outputWidth));
    const float h = static_cast<float>(std::max(1, outputHeight));
    if (w / h > aspect) {
        const float viewW = std::round(h * aspect);
        return {std::floor((w - viewW) * 0.5f), 0.0f, viewW, h};
    }
    const float viewH = std::round(w / aspect);
    return {0.0f, std::floor((h - viewH) * 0.5f), w, viewH};
}

// Takes over the renderer, which StopBackend later destroys. Missing PNG support only warns. The
// sprite cache comes before the frame builder, which is handed a pointer to it. Callers set
// backend_ themselves once this succeeds.
bool RenderSystem::AttachRenderer(SDL_Renderer* renderer) {
    if (!renderer) {
        Log::Warning(std::string("renderer: cannot start: ") + SDL_GetError());
        return false;
    }
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) Log::Warning("renderer: PNG support is missing");
    renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sprites_ = std::make_unique<SpriteCache>(renderer_);
    frame_ = std::make_unique<FrameBuilder>(sprites_.get(), &FontLibrary::Shared());
    FontLibrary::Shared().CheckUsable();
    effects_ = std::make_unique<ScreenEffects>(renderer_);
    RefreshOutputSize();
    return true;
}

bool RenderSystem::StartOffscreen(int width, int height) {
    StopBackend();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_ || !AttachRenderer(SDL_CreateSoftwareRenderer(surface_))) {
        StopBackend();
        return false;
    }
    backend_ = RenderBackend::Offscreen;
    return true;
}

bool RenderSystem::StartWindow(SDL_Window* window, bool vsync) {
    StopBackend();
#ifdef __GLIBC__
    // The GL driver keeps texture storage in ordinary allocations. Left to itself the allocator
    // raises its mmap threshold past a freed page's size and serves the next pages from the
    // heap, where an atlas starting over leaves holes the process keeps; fixed, every page is
    // its own mapping and goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    // The hint is read when a renderer is created, so it has to be set first. If the accelerated
    // request fails, the second try asks for no features, vsync included, and takes what SDL
    // offers.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    window_ = window;
    if (!AttachRenderer(renderer)) {
        window_ = nullptr;
        return false;
    }
    backend_ = RenderBackend::Window;
    return true;
}

// Order matters: the helpers work with the renderer and the frame builder points at the sprite
// cache, so they go first, and the software renderer draws into the surface, which must outlive
// it. The window belongs to the caller and is only forgotten. Everything ends null, so calling
// this again is harmless.
void RenderSystem::StopBackend() {
    effects_.reset();
    frame_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    backend_ = RenderBackend::Headless;
}

// Render calls this each frame too, so a changed output size is picked up even without a resize
// event. Screen gets the game view's size, without the bars.
void RenderSystem::RefreshOutputSize() {
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputWidth_ = w;
    outputHeight_ = h;
    gameView_ = FitGameView(w, h);
    Screen::SetSize(static_cast<int>(gameView_.width), static_cast<int>(gameView_.height));
}

void RenderSystem::Render() {
    ++stats_.frames;
    if (!renderer_) return;
    frameStartMs_ = MillisecondsSinceStart();
    // Taken before any drawing, so LogFirstFrame can subtract it and report this frame's
    // rasterisations alone.
    rastersAtFrameStart_ = sprites_->rasterCount();
    RefreshOutputSize();
    ForgetGoneScene();
    stats_.drawCalls = 0;
    stats_.quads = 0;
    stats_.pixelsWritten = 0.0;
    stats_.pixelsBlended = 0.0;
    frame_->SetAlwaysBlend(alwaysBlend_);
    if (drawEnabled_) {
        // Bars beside a game view of another shape take the main camera's background (the
        // game's paper), not black, and its letterbox fill's rules over it.
        const Camera* main = Camera::main();
        const Color bars = main ? main->backgroundColor : Color::Black();
        SDL_SetRenderDrawColor(renderer_, ColorByte(bars.r), ColorByte(bars.g), ColorByte(bars.b),
                               255);
        SDL_RenderClear(renderer_);
        if (main && main->letterboxFill)
            LetterboxPainter::Paint(renderer_, *main->letterboxFill, gameView_, outputWidth_,
                                    outputHeight_, main);
    }
    for (Camera* camera : Camera::allCameras()) DrawCamera(*camera);
    DrawOverlays();
}

// Scenes are told apart by name alone, so loading the same one again is no change. BeginFrame runs
// every frame, changed or not; its result decides whether memory is trimmed.
void RenderSystem::ForgetGoneScene() {
    static const std::string kNoScene;
    const World* world = World::CurrentOrNull();
    const std::string& scene = world ? world->activeSceneName() : kNoScene;
    const bool changed = scene != drawnScene_;
    if (changed) {
        goneScene_ = drawnScene_;
        drawnScene_ = scene;
        firstFrameOfScene_ = true;
        effects_->Release();
    }
    if (!sprites_->BeginFrame(changed)) return;
#ifdef __GLIBC__
    // What the textures and effects held goes back to the system, not only to the allocator.
    malloc_trim(0);
#endif
}

void RenderSystem::DrawCamera(Camera& camera) {
    const bool effects =
        drawEnabled_ && ScreenEffects::Wanted(camera) && effects_->BeginCamera(gameView_);
    // With effects the camera is drawn from the origin, and EndCamera is given the view's real
    // place in the output.
    const Rect view = effects ? Rect{0, 0, gameView_.width, gameView_.height} : gameView_;
    frame_->Begin(view);
    frame_->SetCamera(camera);
    // The layer is masked to 0..31 to keep the shift in range: layer 33 tests bit 1. The list is
    // walked directly, so SubmitWorld must not add or remove world renderables.
    for (IWorldRenderable* r : WorldList())
        if (camera.cullingMask & (1u << (static_cast<unsigned>(r->renderLayer()) & 31u)))
            r->SubmitWorld(*frame_, camera);
    // The background fill goes under the quads, where opaque ones leave it showing.
    if (camera.clearFlags == Camera::ClearFlags::SolidColor)
        FillView(frame_->UnhiddenRows(), camera.backgroundColor);
    // Only now do the collected quads reach the renderer, which is why the fill above lands
    // beneath them although it was issued after they were submitted.
    Submit();
    if (effects) effects_->EndCamera(camera, gameView_, stats_);
}

void RenderSystem::FillView(Rect view, Color color) {
    const SDL_Rect rect = RoundedSdlRect(view);
    if (rect.w <= 0 || rect.h <= 0) return;
    ++stats_.drawCalls;
    stats_.pixelsWritten += static_cast<double>(rect.w) * rect.h;
    if (!drawEnabled_) return;
    SDL_SetRenderDrawColor(renderer_, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                           255);
    // Opaque: blending would give the same pixels at more cost.
    SDL_SetRenderDrawBlendMode(renderer_, alwaysBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    // Back to the mode AttachRenderer set: LetterboxPainter sets only a colour and counts on
    // blending for its alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (alwaysBlend_) stats_.pixelsBlended += static_cast<double>(rect.w) * rect.h;
}

void RenderSystem::DrawOverlays() {
    frame_->Begin(gameView_);
    // Walks a copy, so SubmitOverlay may register or remove overlays. One removed during the loop
    // is still called this frame and must stay alive until it ends.
    for (IOverlayRenderable* r : std::vector<IOverlayRenderable*>(OverlayList()))
        r->SubmitOverlay(*frame_);
    Submit();
}

void RenderSystem::Submit() {
    frame_->Flush(drawEnabled_ ? renderer_ : nullptr, stats_);
}

void RenderSystem::Present() {
    if (backend_ != RenderBackend::Window || !renderer_) return;
    SDL_RenderPresent(renderer_);
    const double shown = MillisecondsSinceStart();
    if (firstFrameOfScene_) LogFirstFrame(shown);
    firstFrameOfScene_ = false;
    // Updated after the log, which needs the previous frame's time to measure the gap between
    // scenes.
    lastShownMs_ = shown;
}

// Shown at 5200 ms, with the last frame at 5000 and this one begun at 5150, it reports 200 ms
// after the old scene and 50 ms for the frame. The first scene has no predecessor, so that part is
// left out.
void RenderSystem::LogFirstFrame(double shownMs) {
    const int rasters = sprites_->rasterCount() - rastersAtFrameStart_;
    std::string line =
        "'" + drawnScene_ + "' first shown " + Milliseconds(shownMs) + " after start";
    if (!goneScene_.empty())
        line += ", " + Milliseconds(shownMs - lastShownMs_) + " after the last frame of '" +
                goneScene_ + "'";
    line += " (its frame: " + Milliseconds(shownMs - frameStartMs_) + ", " +
            std::to_string(rasters) + (rasters == 1 ? " rasterisation)" : " rasterisations)");
    Log::Info(line);
}

// Call between Render and Present, since a window's back buffer is undefined once presented. Rows
// are packed at three bytes a pixel without padding. A failed read gives an empty image, not a
// sized blank one.
CapturedImage RenderSystem::CaptureFrame(bool wholeOutput) const {
    CapturedImage image;
    if (!renderer_) return image;
    const SDL_Rect rect =
        wholeOutput ? SDL_Rect{0, 0, outputWidth_, outputHeight_} : RoundedSdlRect(gameView_);
    image.width = rect.w;
    image.height = rect.h;
    image.rgb.resize(static_cast<std::size_t>(rect.w) * rect.h * 3);
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                             rect.w * 3) != 0) {
        Log::Warning(std::string("screen capture failed: ") + SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace skyrun
