#pragma once
// Gathers one camera's (or the overlay's) quads, projects them into output pixels, sorts them
// by sorting order then depth, and batches runs on one texture into single geometry calls.
// Pixels cost the least it can: quads whose texels are opaque draw at full alpha without
// blending, and those whose texels land one to one on pixels with nearest filtering; both give
// the pixels blending and linear filtering would.
#include <cstdint>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/QuadShape.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderStats.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace skyrun {

class Camera;
class PolygonClipper;
class SpriteCache;
class FontLibrary;
class TextureAtlas;

class FrameBuilder {
public:
    FrameBuilder(SpriteCache* sprites, FontLibrary* fonts);
    ~FrameBuilder();

    // Starts a pass into the game view `view` (output pixels, top-left origin).
    void Begin(Rect view);
    Rect view() const { return view_; }
    SpriteCache* sprites() const { return sprites_; }
    FontLibrary* fonts() const { return fonts_; }
    TextureAtlas* atlas() const;

    // Game-view point (pixels, bottom-left origin) to output pixels.
    Vec2 ToOutput(Vec2 screen) const;
    // A quad from four game-view corners (bottom left, bottom right, top right, top left).
    void AddScreenQuad(const Vec2 corners[4], const TextureRegion& region, Vec2 uvMin, Vec2 uvMax,
                       Color color, DrawKey key);
    // Takes the camera's pose once, so the world quads after it project cheaply.
    void SetCamera(const Camera& camera);
    // False when four world corners seen through `camera` all lie beyond one side of the view
    // (or before the near plane, or past the far one): nothing of them can show.
    bool MaySee(const Camera& camera, const Vec3 corners[4]);
    // A world point in game-view pixels through the current camera; z is the view depth.
    Vec3 ProjectToScreen(Vec3 world) const;
    // A quad from four world corners seen through `camera`; what lies outside the view or
    // nearer than the near plane is cut away. uvMin/uvMax crop the region as for screen quads.
    void AddWorldQuad(const Camera& camera, const Vec3 corners[4], const TextureRegion& region,
                      Vec2 uvMin, Vec2 uvMax, Color color, DrawKey key);
    void AddWorldQuad(const Camera& camera, const Vec3 corners[4], const TextureRegion& region,
                      Color color, DrawKey key, bool flipX = false, bool flipY = false);
    // A general polygon fan in game-view pixels (radial fills).
    void AddScreenFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, int page,
                      Color color, DrawKey key);
    // Clip subsequent quads to a game-view rect (bottom-left origin); PopClip restores.
    void PushClip(Rect screenRect);
    void PopClip();
    std::uint32_t NextSequence() { return sequence_++; }

    // Sorts and draws everything gathered, adding the calls, quads and pixels to `stats`.
    void Flush(SDL_Renderer* renderer, RenderStats& stats);
    // The rows of the view (full width) that opaque quads gathered so far leave showing: a
    // fill under them needs to reach no further.
    Rect UnhiddenRows();
    // On, every quad is blended and filtered linearly: the reference the shortcuts must match.
    void SetAlwaysBlend(bool on) { alwaysBlend_ = on; }
    int quadCount() const { return static_cast<int>(quads_.size()); }
    const std::vector<Quad>& quads() const { return quads_; }
    // Sorts the gathered quads into drawing order (exposed for tests).
    void Sort();

private:
    struct DrawMode {
        bool opaque = false;   // blending off
        bool nearest = false;  // nearest filtering
        bool operator==(const DrawMode&) const = default;
    };
    DrawMode ModeFor(const Quad& quad) const;
    // Each sorted quad's mode and pixels, for Flush.
    void ChooseModes();
    // The rectangle a quad is drawn inside: its clip within the view.
    Rect ClipOf(const Quad& quad) const;
    void DrawBatch(SDL_Renderer* renderer, const Quad& first, DrawMode mode);
    // Flat colours onto the atlas's white patch, and the current clip rect.
    void Prepare(Quad& quad) const;
    void AddQuad(Quad quad);
    bool InsideView(const Quad& quad) const;
    // Cuts a quad reaching out of the view to the view and adds the pieces.
    void AddClippedQuad(const Quad& quad);
    // A world quad crossing the view's edges or the near / far planes, cut in view space.
    void AddClippedWorldQuad(const Vec3 view[4], const Quad& model);
    // A convex polygon in output pixels as quads sharing `model`'s texture, key and clip.
    void AddPolygon(const PolygonClipper& polygon, const Quad& model);
    Vec3 ToView(Vec3 world) const;
    bool InFrustum(Vec3 view) const;
    // A view-space point divided by `depth` into game-view pixels (bottom-left origin).
    Vec2 Perspective(Vec3 view, float depth) const;
    Vec2 ViewToOutput(Vec3 view) const;

    struct CameraSnapshot {
        const Camera* camera = nullptr;
        Vec3 position{0, 0, 0};
        Quat inverseRotation = IdentityQuat();
        float scaleX = 1.0f;  // 1 / (tan(fov / 2) * aspect)
        float scaleY = 1.0f;  // 1 / tan(fov / 2)
        float nearClip = 0.3f;
        float farClip = 1000.0f;
        // The view's half extents in scaled units, widened by the guard band.
        float guardX = 1.0f;
        float guardY = 1.0f;
    };
    SpriteCache* sprites_;
    FontLibrary* fonts_;
    CameraSnapshot camera_;
    Rect view_;
    std::vector<Quad> quads_;
    std::vector<Rect> clips_;
    // One batch's geometry, kept between flushes so a frame takes nothing from the heap.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<ConvexShape> covering_;  // scratch for OpaqueOverView
    std::vector<DrawMode> modes_;
    std::vector<float> pixels_;
    std::uint32_t sequence_ = 0;
    bool alwaysBlend_ = false;
};

}  // namespace skyrun
