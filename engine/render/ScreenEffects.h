#pragma once
// Applies a camera's screen effects: the camera draws into its own texture, which is then
// composited into the game view with colour fringes, a vignette and colour curves.
#include <cstdint>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/RenderStats.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace skyrun {

class Camera;
class ColorCurvesEffect;
class VignetteEffect;

class ScreenEffects {
public:
    explicit ScreenEffects(SDL_Renderer* renderer);
    ~ScreenEffects();
    ScreenEffects(const ScreenEffects&) = delete;
    ScreenEffects& operator=(const ScreenEffects&) = delete;

    // Whether any effect on the camera is switched on.
    static bool Wanted(const Camera& camera);
    // Redirects drawing into the camera texture; the pass then draws at (0, 0). False when
    // the renderer has no render targets (effects are skipped).
    bool BeginCamera(Rect view);
    // Composites the camera texture into `view` with the effects, adding its draw calls and
    // pixels to `stats`.
    void EndCamera(const Camera& camera, Rect view, RenderStats& stats);
    // Frees the textures and pixels kept between frames (made again when next needed).
    void Release();

private:
    // Each returns its draws, blended or not, over the whole view.
    struct Passes {
        int written = 0;
        int blended = 0;
    };
    Passes DrawFringed(const VignetteEffect* vignette, Rect view);
    Passes DrawVignette(const VignetteEffect& vignette, Rect view);
    Passes ApplyCurves(const ColorCurvesEffect& curves, Rect view);
    SDL_Texture* VignetteTexture(float smoothness);

    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    SDL_Texture* vignette_ = nullptr;
    float vignetteSmoothness_ = -1.0f;
    SDL_Texture* curvesTexture_ = nullptr;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace skyrun
