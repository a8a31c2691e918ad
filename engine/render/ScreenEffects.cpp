/*
 * Lets a camera draw into an offscreen texture, then composites it onto the default target in up
 * to three passes. BeginCamera sizes that texture and makes it the render target; EndCamera has to
 * come after the camera's drawing, since it switches the target back before using the texture. The
 * passes run in a fixed order, plain copy or fringes, then vignette, then curves, each working on
 * what the earlier ones left. Textures are kept between frames and remade when a size or the
 * smoothness changes.
 */
#include "engine/render/ScreenEffects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/render/SdlConversions.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {

template <typename T>
const T* ActiveEffect(const Camera& camera) {
    const T* effect = camera.gameObject().GetComponent<T>();
    return effect && effect->enabled() ? effect : nullptr;
}

}  // namespace

ScreenEffects::ScreenEffects(SDL_Renderer* renderer) : renderer_(renderer) {}

ScreenEffects::~ScreenEffects() {
    Release();
}

// The object stays usable afterwards, because the drawing code rebuilds any texture it finds null.
// The renderer must outlive this object, as SDL destroys a renderer's textures along with it.
void ScreenEffects::Release() {
    for (SDL_Texture** texture : {&target_, &vignette_, &curvesTexture_}) {
        if (*texture) SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
    targetWidth_ = targetHeight_ = 0;
    vignetteSmoothness_ = -1.0f;
    // Swapping with an empty vector drops the buffer; clear() would keep its capacity.
    std::vector<std::uint32_t>().swap(pixels_);
}

bool ScreenEffects::Wanted(const Camera& camera) {
    return ActiveEffect<VignetteEffect>(camera) || ActiveEffect<ColorCurvesEffect>(camera);
}

bool ScreenEffects::BeginCamera(Rect view) {
    // SDL refuses a texture with a zero side, so a view that rounds to 0 gets one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(view.width)));
    const int h = std::max(1, static_cast<int>(std::lround(view.height)));
    if (!target_ || w != targetWidth_ || h != targetHeight_) {
        if (target_) SDL_DestroyTexture(target_);
        target_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // Recorded even when creation failed; the null target_ still makes the next call try
        // again.
        targetWidth_ = w;
        targetHeight_ = h;
    }
    return target_ && SDL_SetRenderTarget(renderer_, target_) == 0;
}

void ScreenEffects::EndCamera(const Camera& camera, Rect view, RenderStats& stats) {
    SDL_SetRenderTarget(renderer_, nullptr);
    const VignetteEffect* vignette = ActiveEffect<VignetteEffect>(camera);
    // Runs even with a null vignette, since this pass is what puts the camera's picture on screen.
    Passes passes = DrawFringed(vignette, view);
    const auto add = [&passes](Passes more) {
        passes.written += more.written;
        passes.blended += more.blended;
    };
    if (vignette) add(DrawVignette(*vignette, view));
    // Curves come last so that they remap the fringes and the vignette too.
    if (const ColorCurvesEffect* curves = ActiveEffect<ColorCurvesEffect>(camera))
        add(ApplyCurves(*curves, view));
    const SDL_Rect dst = RoundedSdlRect(view);
    // With fringes, a vignette and the fast invert, written is 4 + 1 + 1 = 6 and blended is 3 + 1
    // + 1 = 5: six draw calls, six areas written, five blended.
    const double area = static_cast<double>(dst.w) * dst.h;
    stats.drawCalls += passes.written;
    stats.pixelsWritten += passes.written * area;
    stats.pixelsBlended += passes.blended * area;
}

ScreenEffects::Passes ScreenEffects::DrawFringed(const VignetteEffect* vignette, Rect view) {
    const SDL_Rect dst = RoundedSdlRect(view);
    const float shift = vignette ? vignette->chromaticAberration : 0.0f;
    if (shift <= 0.0f) {
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, target_, nullptr, &dst);
        return {1, 0};
    }
    // Red drawn larger than green, green larger than blue: fringes grow toward the edges.
    // None is smaller than the view, so the border keeps every channel.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The copies below are added together, so they need plain black to start from.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &dst);
    SDL_RenderSetClipRect(renderer_, &dst);
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_ADD);
    const Uint8 masks[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const float grow[3] = {2.0f * shift, shift, 0.0f};
    for (int i = 0; i < 3; ++i) {
        // Height grows in proportion to width. For an 800 x 400 view at (0, 0) and a shift of 2,
        // red lands at (-4, -2) sized 808 x 404, green at (-2, -1) sized 804 x 402, and blue fits
        // the view.
        const Rect r{view.x - grow[i], view.y - grow[i] * view.height / view.width,
                     view.width + 2 * grow[i],
                     view.height + 2 * grow[i] * view.height / view.width};
        const SDL_Rect d = RoundedSdlRect(r);
        SDL_SetTextureColorMod(target_, masks[i][0], masks[i][1], masks[i][2]);
        SDL_RenderCopy(renderer_, target_, nullptr, &d);
    }
    // The mod stays with the texture; without this reset a later plain copy would show blue alone.
    SDL_SetTextureColorMod(target_, 255, 255, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return {4, 3};
}

SDL_Texture* ScreenEffects::VignetteTexture(float smoothness) {
    if (vignette_ && smoothness == vignetteSmoothness_) return vignette_;
    if (vignette_) SDL_DestroyTexture(vignette_);
    constexpr int kSize = 128;
    std::vector<Uint32> pixels(kSize * kSize);
    // The darkening starts at this radius. The lower clamp of 0.05 keeps the divisor 1 - inner
    // above zero.
    const float inner = 1.0f - std::clamp(smoothness, 0.05f, 1.0f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f,
                        dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            // Scaled so a corner is near 1 and the middle of an edge near 0.71. With smoothness
            // 0.4, inner is 0.6, so r = 0.8 gives t = 0.5 and alpha 0.25, stored as 64.
            const float r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            const float t = std::clamp((r - inner) / (1.0f - inner), 0.0f, 1.0f);
            // White with the shape in alpha, so DrawVignette can change tint and strength without
            // rebuilding the texture.
            pixels[static_cast<std::size_t>(y * kSize + x)] =
                (Uint32(ColorByte(t * t)) << 24) | 0xFFFFFFu;
        }
    vignette_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  kSize, kSize);
    if (vignette_) {
        SDL_UpdateTexture(vignette_, nullptr, pixels.data(), kSize * 4);
        SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(vignette_, SDL_ScaleModeLinear);
    }
    vignetteSmoothness_ = smoothness;
    return vignette_;
}

ScreenEffects::Passes ScreenEffects::DrawVignette(const VignetteEffect& vignette, Rect view) {
    SDL_Texture* texture = VignetteTexture(vignette.smoothness);
    if (!texture) return {};
    const SDL_Rect dst = RoundedSdlRect(view);
    SDL_SetTextureColorMod(texture, ColorByte(vignette.color.r), ColorByte(vignette.color.g),
                           ColorByte(vignette.color.b));
    SDL_SetTextureAlphaMod(texture, ColorByte(vignette.intensity));
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    return {1, 1};
}

ScreenEffects::Passes ScreenEffects::ApplyCurves(const ColorCurvesEffect& curves, Rect view) {
    const SDL_Rect rect = RoundedSdlRect(view);
    if (curves.isInvert()) {
        // Fast path where the renderer blends custom modes: white * (1 - dst) is the inverse.
        const SDL_BlendMode invert = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        // A renderer that cannot do this mode reports an error and the general path takes over.
        // Where it works, a channel at 200 becomes 55 and destination alpha is kept.
        if (SDL_SetRenderDrawBlendMode(renderer_, invert) == 0) {
            SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
            SDL_RenderFillRect(renderer_, &rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            return {1, 1};
        }
    }
    // General path: read the frame back, map every channel, draw it again.
    pixels_.resize(static_cast<std::size_t>(rect.w) * rect.h);
    // On failure the view stays as the earlier passes left it, and the stats gain nothing.
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels_.data(),
                             rect.w * 4) != 0)
        return {};
    for (Uint32& p : pixels_) {
        // Each byte indexes its channel's table: 0xFF102030 reads red entry 16, green 32 and blue
        // 48.
        const Uint32 r = curves.curves[0][(p >> 16) & 0xFF];
        const Uint32 g = curves.curves[1][(p >> 8) & 0xFF];
        const Uint32 b = curves.curves[2][p & 0xFF];
        p = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
    int w = 0, h = 0;
    if (curvesTexture_) SDL_QueryTexture(curvesTexture_, nullptr, nullptr, &w, &h);
    if (!curvesTexture_ || w != rect.w || h != rect.h) {
        if (curvesTexture_) SDL_DestroyTexture(curvesTexture_);
        curvesTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, rect.w, rect.h);
    }
    if (!curvesTexture_) return {};
    // Every mapped pixel is opaque: the copy replaces what is there.
    SDL_SetTextureBlendMode(curvesTexture_, SDL_BLENDMODE_NONE);
    SDL_UpdateTexture(curvesTexture_, nullptr, pixels_.data(), rect.w * 4);
    SDL_RenderCopy(renderer_, curvesTexture_, nullptr, &rect);
    return {1, 0};
}

}  // namespace skyrun
