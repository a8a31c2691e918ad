#pragma once
// Draws the frame: every visible sprite, particle and canvas, through the active backend.
// Headless (the default) draws nothing; offscreen draws with SDL's software renderer into
// memory (no display needed); window draws with SDL's OpenGL renderer.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderStats.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace skyrun {

class Camera;
class SpriteCache;
class FontLibrary;
class FrameBuilder;
class ScreenEffects;

enum class RenderBackend { Headless, Offscreen, Window };

// Something drawn through a camera, sorted with the sprites.
class IWorldRenderable {
public:
    virtual ~IWorldRenderable() = default;
    virtual void SubmitWorld(FrameBuilder& frame, const Camera& camera) = 0;
    // GameObject layer, for the camera's culling mask.
    virtual int renderLayer() const = 0;
};

// Something drawn over every camera in game-view pixels (screen-space canvases, GUI labels).
class IOverlayRenderable {
public:
    virtual ~IOverlayRenderable() = default;
    virtual void SubmitOverlay(FrameBuilder& frame) = 0;
};

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    // Input's resize handler: the game view follows the window (Screen's only writer).
    static void WindowResized(int width, int height);
    void Render();

    // Draws into memory at `width` x `height` with the software renderer.
    bool StartOffscreen(int width, int height);
    // Draws into `window` (not owned) with the accelerated renderer.
    bool StartWindow(SDL_Window* window, bool vsync);
    // Back to drawing nothing; releases textures and the renderer.
    void StopBackend();
    RenderBackend backend() const { return backend_; }

    // Output size in pixels (the window's drawable size, or the offscreen image).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    // The 16:9 game view inside the output, letterboxed or pillarboxed (top-left origin).
    Rect gameView() const { return gameView_; }
    // Recomputes the output and game view (after a resize) and publishes Screen's size.
    void RefreshOutputSize();
    static Rect FitGameView(int outputWidth, int outputHeight, float aspect = 16.0f / 9.0f);
    // Shows the drawn frame in the window (after end-of-frame captures read it).
    void Present();

    // The last drawn frame's game view as RGB (or the whole output, bars included); empty
    // when headless.
    CapturedImage CaptureFrame(bool wholeOutput = false) const;
    const RenderStats& stats() const { return stats_; }
    // Off: frames are still built, sorted and batched but nothing reaches the renderer (to
    // measure the game thread's share alone).
    void SetDrawEnabled(bool enabled) { drawEnabled_ = enabled; }
    // On, every draw blends and filters linearly and nothing hidden is skipped: the slower
    // reference the cheaper path must look the same as.
    void SetAlwaysBlend(bool on) { alwaysBlend_ = on; }

    SpriteCache& sprites() { return *sprites_; }
    // Bytes of texture memory the atlas pages hold (0 without a renderer).
    std::size_t textureBytes() const;
    FontLibrary& fonts();
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // Registration of things to draw (components register themselves while enabled).
    static void AddWorld(IWorldRenderable* r);
    static void RemoveWorld(IWorldRenderable* r);
    static void AddOverlay(IOverlayRenderable* r);
    static void RemoveOverlay(IOverlayRenderable* r);

private:
    bool AttachRenderer(SDL_Renderer* renderer);
    // A new scene's first frame drops the textures the last one drew (and the atlas starts over
    // when it outgrew its budget).
    void ForgetGoneScene();
    // In a window, logs when a scene's first frame showed and what it cost (the cold start's
    // figures: the first scene's frame, then each next scene's after the last frame before it).
    void LogFirstFrame(double shownMs);
    void DrawCamera(Camera& camera);
    // Fills `view` (output pixels) with a camera's background colour.
    void FillView(Rect view, Color color);
    void DrawOverlays();
    void Submit();

    RenderBackend backend_ = RenderBackend::Headless;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Window* window_ = nullptr;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    Rect gameView_;
    std::string drawnScene_;
    std::string goneScene_;  // the scene before drawnScene_, until its first frame is logged
    bool firstFrameOfScene_ = false;
    double frameStartMs_ = 0.0;
    double lastShownMs_ = 0.0;
    int rastersAtFrameStart_ = 0;
    RenderStats stats_;
    bool drawEnabled_ = true;
    bool alwaysBlend_ = false;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<FrameBuilder> frame_;
    std::unique_ptr<ScreenEffects> effects_;
};

}  // namespace skyrun
