#include "engine/render/FrameBuilder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/QuadShape.h"
#include "engine/render/SdlConversions.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Transform.h"

namespace skyrun {

namespace {

bool SameClip(const Quad& a, const Quad& b) {
    return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

// Texture coordinates of the corners (bottom left, bottom right, top right, top left) for a
// crop given as fractions of the region (0,0 top left).
void CornerUvs(const TextureRegion& region, Vec2 uvMin, Vec2 uvMax, Vec2 out[4]) {
    const Vec2 span = region.uvMax - region.uvMin;
    const Vec2 a = region.uvMin + span * uvMin;
    const Vec2 b = region.uvMin + span * uvMax;
    out[0] = {a.x, b.y};
    out[1] = {b.x, b.y};
    out[2] = {b.x, a.y};
    out[3] = {a.x, a.y};
}

// A quad at four output-pixel corners showing the crop uvMin..uvMax of `region`.
Quad MakeQuad(const Vec2 positions[4], const TextureRegion& region, Vec2 uvMin, Vec2 uvMax,
              Color color, DrawKey key) {
    Vec2 uvs[4];
    CornerUvs(region, uvMin, uvMax, uvs);
    Quad quad;
    for (int i = 0; i < 4; ++i) quad.v[i] = {positions[i], uvs[i], color};
    quad.page = region.page;
    quad.opaque = region.opaque;
    quad.key = key;
    return quad;
}

// Geometry is cut this far (output pixels) outside the view, so the rasteriser never meets an
// edge lying exactly on the view's border; the view's clip rect trims the rest.
constexpr float kGuardBand = 8.0f;

SDL_Rect ToSdlRect(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f)};
}

// SDL's software rasteriser reads outside the texture for triangles some 700 output pixels
// across (a full-screen backdrop at 1280x720 crashed it), so it gets big quads cut into tiles
// no larger than this. Neighbouring tiles share their corners exactly: no seam opens.
constexpr float kSoftwareTilePixels = 256.0f;

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Tiles along one pair of opposite edges (1 without tiling).
int TilesAlong(bool tiled, Vec2 edgeA, Vec2 edgeB) {
    if (!tiled) return 1;
    const float extent = std::max(glm::length(edgeA), glm::length(edgeB));
    return std::max(1, static_cast<int>(std::ceil(extent / kSoftwareTilePixels)));
}

// The point at (s, t) of the quad: s runs along its bottom and top edges, t from bottom to top.
SDL_Vertex Bilinear(const Quad& q, float s, float t) {
    const QuadVertex& bl = q.v[0];
    const QuadVertex& br = q.v[1];
    const QuadVertex& tr = q.v[2];
    const QuadVertex& tl = q.v[3];
    const Vec2 position =
        glm::mix(glm::mix(bl.position, br.position, s), glm::mix(tl.position, tr.position, s), t);
    const Vec2 uv = glm::mix(glm::mix(bl.uv, br.uv, s), glm::mix(tl.uv, tr.uv, s), t);
    const Color color =
        LerpColor(LerpColor(bl.color, br.color, s), LerpColor(tl.color, tr.color, s), t);
    return {{position.x, position.y}, ToSdlColor(color), {uv.x, uv.y}};
}

// Appends `q` as two triangles, or when `tiled` as a grid of tiles sharing their corners.
void AppendQuad(const Quad& q, bool tiled, std::vector<SDL_Vertex>& vertices,
                std::vector<int>& indices) {
    const int columns =
        TilesAlong(tiled, q.v[1].position - q.v[0].position, q.v[2].position - q.v[3].position);
    const int rows =
        TilesAlong(tiled, q.v[3].position - q.v[0].position, q.v[2].position - q.v[1].position);
    const int base = static_cast<int>(vertices.size());
    if (columns == 1 && rows == 1) {
        for (int corner : {0, 1, 3, 2})
            vertices.push_back({{q.v[corner].position.x, q.v[corner].position.y},
                                ToSdlColor(q.v[corner].color),
                                {q.v[corner].uv.x, q.v[corner].uv.y}});
    } else {
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column)
                vertices.push_back(
                    Bilinear(q, static_cast<float>(column) / static_cast<float>(columns),
                             static_cast<float>(row) / static_cast<float>(rows)));
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int bl = base + row * (columns + 1) + column;
            const int br = bl + 1, tl = bl + columns + 1, tr = tl + 1;
            for (int k : {bl, br, tr, bl, tr, tl}) indices.push_back(k);
        }
}

}  // namespace

FrameBuilder::FrameBuilder(SpriteCache* sprites, FontLibrary* fonts)
    : sprites_(sprites), fonts_(fonts) {
    quads_.reserve(1024);
}

FrameBuilder::~FrameBuilder() = default;

TextureAtlas* FrameBuilder::atlas() const {
    return sprites_ ? &sprites_->atlas() : nullptr;
}

void FrameBuilder::Begin(Rect view) {
    view_ = view;
    camera_ = {};
    quads_.clear();
    clips_.clear();
    sequence_ = 0;
}

Vec2 FrameBuilder::ToOutput(Vec2 screen) const {
    return {view_.x + screen.x, view_.y + view_.height - screen.y};
}

void FrameBuilder::Prepare(Quad& quad) const {
    if (quad.page < 0 && atlas()) {
        // Flat colours sample the atlas's white patch so they batch with textured quads.
        const TextureRegion white = atlas()->White();
        quad.page = white.page;
        quad.opaque = white.opaque;
        for (QuadVertex& v : quad.v) v.uv = (white.uvMin + white.uvMax) * 0.5f;
    }
    if (!clips_.empty()) {
        quad.clipped = true;
        quad.clip = clips_.back();
    }
}

void FrameBuilder::AddQuad(Quad quad) {
    Prepare(quad);
    if (InsideView(quad))
        quads_.push_back(quad);
    else
        AddClippedQuad(quad);
}

bool FrameBuilder::InsideView(const Quad& quad) const {
    const float x0 = view_.x - kGuardBand, x1 = view_.x + view_.width + kGuardBand;
    const float y0 = view_.y - kGuardBand, y1 = view_.y + view_.height + kGuardBand;
    for (const QuadVertex& v : quad.v)
        if (v.position.x < x0 || v.position.x > x1 || v.position.y < y0 || v.position.y > y1)
            return false;
    return true;
}

void FrameBuilder::AddClippedQuad(const Quad& quad) {
    ClipVertex corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {Vec3(quad.v[i].position, 0.0f), quad.v[i].uv, quad.v[i].color};
    PolygonClipper polygon(corners, 4);
    polygon.Clip({1, 0, 0, kGuardBand - view_.x});
    polygon.Clip({-1, 0, 0, view_.x + view_.width + kGuardBand});
    polygon.Clip({0, 1, 0, kGuardBand - view_.y});
    polygon.Clip({0, -1, 0, view_.y + view_.height + kGuardBand});
    AddPolygon(polygon, quad);
}

void FrameBuilder::AddPolygon(const PolygonClipper& polygon, const Quad& model) {
    // A fan from the first corner, two triangles per quad: (0, i, i+1) and (0, i+1, i+2).
    const int n = polygon.count();
    for (int i = 1; i + 1 < n; i += 2) {
        Quad quad = model;
        const int idx[4] = {0, i, i + 1, std::min(i + 2, n - 1)};
        for (int k = 0; k < 4; ++k) {
            const ClipVertex& v = polygon[idx[k]];
            quad.v[k] = {Vec2(v.position), v.uv, v.color};
        }
        quads_.push_back(quad);
    }
}

void FrameBuilder::AddScreenQuad(const Vec2 corners[4], const TextureRegion& region, Vec2 uvMin,
                                 Vec2 uvMax, Color color, DrawKey key) {
    // uvMin/uvMax are fractions of the region (0,0 top left), so fills can crop it.
    Vec2 output[4];
    for (int i = 0; i < 4; ++i) output[i] = ToOutput(corners[i]);
    AddQuad(MakeQuad(output, region, uvMin, uvMax, color, key));
}

void FrameBuilder::SetCamera(const Camera& camera) {
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    camera_ = {&camera,
               camera.transform().position(),
               glm::conjugate(camera.transform().rotation()),
               1.0f / (tanHalf * camera.aspect()),
               1.0f / tanHalf,
               camera.nearClipPlane,
               camera.farClipPlane,
               1.0f + 2.0f * kGuardBand / std::max(view_.width, 1.0f),
               1.0f + 2.0f * kGuardBand / std::max(view_.height, 1.0f)};
}

Vec3 FrameBuilder::ToView(Vec3 world) const {
    return camera_.inverseRotation * (world - camera_.position);
}

Vec2 FrameBuilder::Perspective(Vec3 view, float depth) const {
    return {(0.5f + 0.5f * view.x * camera_.scaleX / depth) * view_.width,
            (0.5f + 0.5f * view.y * camera_.scaleY / depth) * view_.height};
}

Vec3 FrameBuilder::ProjectToScreen(Vec3 world) const {
    const Vec3 v = ToView(world);
    return Vec3(Perspective(v, std::fabs(v.z) < 1e-6f ? 1e-6f : v.z), v.z);
}

Vec2 FrameBuilder::ViewToOutput(Vec3 view) const {
    return ToOutput(Perspective(view, std::max(view.z, 1e-6f)));
}

bool FrameBuilder::InFrustum(Vec3 view) const {
    return view.z > camera_.nearClip && view.z <= camera_.farClip &&
           std::fabs(view.x * camera_.scaleX) <= camera_.guardX * view.z &&
           std::fabs(view.y * camera_.scaleY) <= camera_.guardY * view.z;
}

bool FrameBuilder::MaySee(const Camera& camera, const Vec3 corners[4]) {
    if (camera_.camera != &camera) SetCamera(camera);
    // One bit per side of the view a corner lies beyond; a side all four share hides the quad.
    unsigned shared = ~0u;
    for (int i = 0; i < 4; ++i) {
        const Vec3 v = ToView(corners[i]);
        const float x = v.x * camera_.scaleX, y = v.y * camera_.scaleY;
        shared &= (v.z <= camera_.nearClip ? 1u : 0u) | (v.z > camera_.farClip ? 2u : 0u) |
                  (x < -camera_.guardX * v.z ? 4u : 0u) | (x > camera_.guardX * v.z ? 8u : 0u) |
                  (y < -camera_.guardY * v.z ? 16u : 0u) | (y > camera_.guardY * v.z ? 32u : 0u);
    }
    return shared == 0u;
}

void FrameBuilder::AddWorldQuad(const Camera& camera, const Vec3 corners[4],
                                const TextureRegion& region, Vec2 uvMin, Vec2 uvMax, Color color,
                                DrawKey key) {
    if (camera_.camera != &camera) SetCamera(camera);
    Vec3 view[4];
    Vec2 output[4];
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
        view[i] = ToView(corners[i]);
        output[i] = ViewToOutput(view[i]);
        inside = inside && InFrustum(view[i]);
    }
    Quad quad = MakeQuad(output, region, uvMin, uvMax, color, key);
    Prepare(quad);
    if (inside)
        quads_.push_back(quad);
    else
        AddClippedWorldQuad(view, quad);
}

void FrameBuilder::AddWorldQuad(const Camera& camera, const Vec3 corners[4],
                                const TextureRegion& region, Color color, DrawKey key, bool flipX,
                                bool flipY) {
    const Vec2 uvMin{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
    const Vec2 uvMax{flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    AddWorldQuad(camera, corners, region, uvMin, uvMax, color, key);
}

void FrameBuilder::AddClippedWorldQuad(const Vec3 view[4], const Quad& model) {
    // Cut in view space, before the divide by depth: the near and far planes and the sides of
    // the view widened by the guard band (x * scaleX = +-guardX * z), so new corners get their
    // true texture position.
    ClipVertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {view[i], model.v[i].uv, model.v[i].color};
    PolygonClipper polygon(corners, 4);
    const float sx = camera_.scaleX, sy = camera_.scaleY;
    const float kx = camera_.guardX, ky = camera_.guardY;
    for (const Vec4& plane :
         {Vec4(0, 0, 1, -camera_.nearClip), Vec4(0, 0, -1, camera_.farClip), Vec4(sx, 0, kx, 0),
          Vec4(-sx, 0, kx, 0), Vec4(0, sy, ky, 0), Vec4(0, -sy, ky, 0)})
        polygon.Clip(plane);
    for (int i = 0; i < polygon.count(); ++i)
        polygon[i].position = Vec3(ViewToOutput(polygon[i].position), 0.0f);
    AddPolygon(polygon, model);
}

void FrameBuilder::AddScreenFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                                int page, Color color, DrawKey key) {
    // Each fan triangle travels as a quad whose last two corners coincide.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Quad quad;
        const std::size_t idx[4] = {0, i, i + 1, i + 1};
        for (int k = 0; k < 4; ++k) quad.v[k] = {ToOutput(points[idx[k]]), uvs[idx[k]], color};
        quad.page = page;
        quad.key = key;
        AddQuad(quad);
    }
}

void FrameBuilder::PushClip(Rect screenRect) {
    Rect out{view_.x + screenRect.x, view_.y + view_.height - screenRect.y - screenRect.height,
             screenRect.width, screenRect.height};
    if (!clips_.empty()) out = out.Intersection(clips_.back());
    clips_.push_back(out);
}

void FrameBuilder::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void FrameBuilder::Sort() {
    std::stable_sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) {
        if (a.key.sortingOrder != b.key.sortingOrder)
            return a.key.sortingOrder < b.key.sortingOrder;
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        return a.key.sequence < b.key.sequence;
    });
}

Rect FrameBuilder::UnhiddenRows() {
    if (alwaysBlend_) return view_;
    // Shapes too small to matter would only cost time.
    const float smallest = view_.width * view_.height / 1024.0f;
    covering_.clear();
    for (const Quad& q : quads_) {
        if (!ModeFor(q).opaque) continue;
        const ConvexShape shape = ShapeInside(q, ClipOf(q));
        if (Area(shape) >= smallest) covering_.push_back(shape);
    }
    return covering_.empty() ? view_ : UncoveredRows(covering_, view_);
}

Rect FrameBuilder::ClipOf(const Quad& quad) const {
    return quad.clipped ? quad.clip.Intersection(view_) : view_;
}

FrameBuilder::DrawMode FrameBuilder::ModeFor(const Quad& quad) const {
    if (alwaysBlend_ || quad.page < 0 || !atlas()) return {};
    DrawMode mode;
    mode.opaque = quad.opaque && std::all_of(std::begin(quad.v), std::end(quad.v),
                                             [](const QuadVertex& v) { return v.color.a >= 1.0f; });
    mode.nearest = OneTexelPerPixel(quad, atlas()->PageSize(quad.page));
    return mode;
}

// Everything stays inside the game view: nothing spills into the letterbox bars.
void FrameBuilder::DrawBatch(SDL_Renderer* renderer, const Quad& first, DrawMode mode) {
    SDL_Texture* texture = atlas() && first.page >= 0 ? atlas()->Texture(first.page) : nullptr;
    const SDL_Rect clip = ToSdlRect(ClipOf(first));
    SDL_RenderSetClipRect(renderer, &clip);
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_ScaleMode scale = mode.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(texture, &current);
        // The filter is texture state, set at once: what is queued must draw with the old one.
        if (current != scale) {
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture, scale);
        }
    }
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void FrameBuilder::ChooseModes() {
    modes_.resize(quads_.size());
    pixels_.resize(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        modes_[i] = ModeFor(quads_[i]);
        pixels_[i] = Area(ShapeInside(quads_[i], ClipOf(quads_[i])));
    }
    // A run too small to pay for a draw call of its own stays in the blended, linearly filtered
    // batch around it, which gives the same pixels.
    const float worthIt = view_.width * view_.height / 64.0f;
    for (std::size_t start = 0, end = 0; start < quads_.size(); start = end) {
        float pixels = 0.0f;
        for (end = start; end < quads_.size() && modes_[end] == modes_[start] &&
                          quads_[end].page == quads_[start].page &&
                          SameClip(quads_[end], quads_[start]);
             ++end)
            pixels += pixels_[end];
        if (pixels < worthIt) std::fill(modes_.begin() + start, modes_.begin() + end, DrawMode{});
    }
}

void FrameBuilder::Flush(SDL_Renderer* renderer, RenderStats& stats) {
    Sort();
    ChooseModes();
    vertices_.clear();
    indices_.clear();
    const bool tiled = IsSoftware(renderer);
    stats.quads += static_cast<int>(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Quad& q = quads_[i];
        stats.pixelsWritten += pixels_[i];
        if (!modes_[i].opaque) stats.pixelsBlended += pixels_[i];
        AppendQuad(q, tiled, vertices_, indices_);
        const bool last = i + 1 == quads_.size();
        if (last || quads_[i + 1].page != q.page || !SameClip(quads_[i + 1], q) ||
            !(modes_[i + 1] == modes_[i])) {
            if (renderer) DrawBatch(renderer, q, modes_[i]);
            vertices_.clear();
            indices_.clear();
            ++stats.drawCalls;
        }
    }
    if (renderer && !quads_.empty()) SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace skyrun
