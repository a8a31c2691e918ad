#include "engine/render/TextureAtlas.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace skyrun {

namespace {
constexpr int kPadding = 2;  // keeps filtering from bleeding between neighbours
constexpr int kWhiteSize = 4;
}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

bool TextureAtlas::NewPage() {
    if (!renderer_ || static_cast<int>(pages_.size()) >= kMaxPages) return false;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!texture) {
        Log::Warning(std::string("texture atlas: cannot create a page: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0u);
    for (int i = 0; i < kWhiteSize; ++i)
        for (int j = 0; j < kWhiteSize; ++j)
            clear[static_cast<std::size_t>(i) * kPageSize + j] = 0xFFFFFFFFu;
    SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSize * 4);
    pages_.push_back({texture, kWhiteSize + kPadding, 0, kWhiteSize + kPadding});
    return true;
}

bool TextureAtlas::Place(Page& page, int w, int h, int& x, int& y) {
    if (page.shelfX + w > kPageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > kPageSize || w > kPageSize) return false;
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

TextureRegion TextureAtlas::Add(SDL_Surface* surface) {
    if (!surface || (pages_.empty() && !NewPage())) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    const int w = argb->w + kPadding, h = argb->h + kPadding;
    int x = 0, y = 0;
    int page = static_cast<int>(pages_.size()) - 1;
    if (!Place(pages_[static_cast<std::size_t>(page)], w, h, x, y)) {
        if (!NewPage() || !Place(pages_.back(), w, h, x, y)) {
            SDL_FreeSurface(argb);
            return {};
        }
        page = static_cast<int>(pages_.size()) - 1;
    }
    const SDL_Rect target{x, y, argb->w, argb->h};
    SDL_UpdateTexture(pages_[static_cast<std::size_t>(page)].texture, &target, argb->pixels,
                      argb->pitch);
    const float size = static_cast<float>(kPageSize);
    TextureRegion region{
        page, {x / size, y / size}, {(x + argb->w) / size, (y + argb->h) / size}, argb->w, argb->h};
    SDL_FreeSurface(argb);
    return region;
}

TextureRegion TextureAtlas::White() {
    if (pages_.empty() && !NewPage()) return {};
    const float size = static_cast<float>(kPageSize);
    return {0, {1.0f / size, 1.0f / size}, {3.0f / size, 3.0f / size}, 2, 2};
}

SDL_Texture* TextureAtlas::Texture(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(page)].texture;
}

void TextureAtlas::Clear() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    pages_.clear();
    ++generation_;
}

}  // namespace skyrun
