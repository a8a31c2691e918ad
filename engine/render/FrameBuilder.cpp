#include "engine/render/FrameBuilder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Transform.h"

namespace skyrun {

namespace {

SDL_Color ToSdl(const Color& c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

bool SameClip(const Quad& a, const Quad& b) {
    return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

FrameBuilder::FrameBuilder(SpriteCache* sprites, FontLibrary* fonts)
    : sprites_(sprites), fonts_(fonts) {
    quads_.reserve(1024);
}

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

void FrameBuilder::AddQuad(Quad quad) {
    if (quad.page < 0 && atlas()) {
        // Flat colours sample the atlas's white patch so they batch with textured quads.
        const TextureRegion white = atlas()->White();
        quad.page = white.page;
        for (QuadVertex& v : quad.v) v.uv = (white.uvMin + white.uvMax) * 0.5f;
    }
    if (!clips_.empty()) {
        quad.clipped = true;
        quad.clip = clips_.back();
    }
    quads_.push_back(quad);
}

void FrameBuilder::AddScreenQuad(const Vec2 corners[4], const TextureRegion& region, Vec2 uvMin,
                                 Vec2 uvMax, Color color, DrawKey key) {
    // uvMin/uvMax are fractions of the region (0,0 top left), so fills can crop it.
    const Vec2 span = region.uvMax - region.uvMin;
    const Vec2 a = region.uvMin + span * uvMin;
    const Vec2 b = region.uvMin + span * uvMax;
    const Vec2 uvs[4] = {{a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}};
    Quad quad;
    for (int i = 0; i < 4; ++i) quad.v[i] = {ToOutput(corners[i]), uvs[i], color};
    quad.page = region.page;
    quad.key = key;
    AddQuad(quad);
}

void FrameBuilder::SetCamera(const Camera& camera) {
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    camera_ = {&camera,
               camera.transform().position(),
               glm::conjugate(camera.transform().rotation()),
               1.0f / (tanHalf * camera.aspect()),
               1.0f / tanHalf,
               camera.nearClipPlane,
               camera.farClipPlane};
}

Vec3 FrameBuilder::ProjectToScreen(Vec3 world) const {
    const Vec3 v = camera_.inverseRotation * (world - camera_.position);
    const float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    return {(0.5f + 0.5f * v.x * camera_.scaleX / z) * view_.width,
            (0.5f + 0.5f * v.y * camera_.scaleY / z) * view_.height, v.z};
}

void FrameBuilder::AddWorldQuad(const Camera& camera, const Vec3 corners[4],
                                const TextureRegion& region, Color color, DrawKey key, bool flipX,
                                bool flipY) {
    if (camera_.camera != &camera) SetCamera(camera);
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 v = ProjectToScreen(corners[i]);
        if (v.z <= camera_.nearClip || v.z > camera_.farClip) return;
        screen[i] = {v.x, v.y};
    }
    const Vec2 uvMin{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
    const Vec2 uvMax{flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    AddScreenQuad(screen, region, uvMin, uvMax, color, key);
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
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(out.x, outer.x), y0 = std::max(out.y, outer.y);
        const float x1 = std::min(out.x + out.width, outer.x + outer.width);
        const float y1 = std::min(out.y + out.height, outer.y + outer.height);
        out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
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

static void DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& first,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    if (first.clipped) {
        const SDL_Rect clip{static_cast<int>(first.clip.x), static_cast<int>(first.clip.y),
                            static_cast<int>(first.clip.width + 0.5f),
                            static_cast<int>(first.clip.height + 0.5f)};
        SDL_RenderSetClipRect(renderer, &clip);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    if (first.clipped) SDL_RenderSetClipRect(renderer, nullptr);
    vertices.clear();
    indices.clear();
}

int FrameBuilder::Flush(SDL_Renderer* renderer) {
    Sort();
    int calls = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads_.size() * 4);
    indices.reserve(quads_.size() * 6);
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Quad& q = quads_[i];
        const int base = static_cast<int>(vertices.size());
        for (const QuadVertex& v : q.v)
            vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        const bool last = i + 1 == quads_.size();
        if (last || quads_[i + 1].page != q.page || !SameClip(quads_[i + 1], q)) {
            SDL_Texture* texture = atlas() && q.page >= 0 ? atlas()->Texture(q.page) : nullptr;
            if (renderer) DrawBatch(renderer, texture, q, vertices, indices);
            vertices.clear();
            indices.clear();
            ++calls;
        }
    }
    return calls;
}

}  // namespace skyrun
