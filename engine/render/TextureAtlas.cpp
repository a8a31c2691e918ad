/*
 * Packs images into SDL textures by stacking shelves down a page and filling each shelf from left
 * to right. Add converts the image, Place picks a page and shelf, and Upload claims the width,
 * writes the bordered pixels and works out the texture coordinates. Space comes back through
 * Clear, which drops all pages at once, so a region's page index holds until then. A page that
 * cannot be made travels as -1 and ends in an empty region.
 */
#include "engine/render/TextureAtlas.h"

#include <SDL.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace skyrun {

namespace {

// Texels around every image, copies of its edge: linear filtering at the edge blends with the
// image's own colours, never with a neighbour or transparent black (which drew grey seams
// between tiles of paper as the camera zoomed in).
constexpr int kBorder = 1;
constexpr int kWhiteSize = 4;

// An image wider or taller than this gets a page of its own rather than a shelf.
constexpr int kLargestShared = TextureAtlas::kPageSize / 2;

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

int TextureAtlas::NewPage(int width, int height, bool shared) {
    if (!renderer_) return -1;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Warning(std::string("texture atlas: cannot create a page: ") + SDL_GetError());
        return -1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Page page;
    page.texture = texture;
    page.width = width;
    page.height = height;
    page.shared = shared;
    pages_.push_back(std::move(page));
    // A shared page costs 512 x 512 x 4 bytes = 1 MiB, so 24 of them sit exactly at the budget and
    // one more goes over it.
    bytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    return static_cast<int>(pages_.size()) - 1;
}

void TextureAtlas::BestShelf(int page, int w, int h, Spot& best, int& waste) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
    for (std::size_t i = 0; i < p.shelves.size(); ++i) {
        const Shelf& shelf = p.shelves[i];
        // The waste limit carries over from pages searched before, and >= lets the first of two
        // equal shelves win.
        if (shelf.height < h || shelf.usedWidth + w > p.width || shelf.height - h >= waste)
            continue;
        waste = shelf.height - h;
        best = {page, static_cast<int>(i)};
    }
}

TextureAtlas::Spot TextureAtlas::Place(int w, int h) {
    // These sizes include the border: an image 254 wide makes 256 and can share, one of 255 makes
    // 257 and cannot.
    if (w > kLargestShared || h > kLargestShared) return {NewPage(w, h, false), -1};
    // The shelf that wastes the least height; one over twice as tall as the image only when no
    // page has room for a new shelf.
    Spot best;
    int waste = std::numeric_limits<int>::max();
    for (int i = 0; i < pageCount(); ++i)
        if (pages_[static_cast<std::size_t>(i)].shared) BestShelf(i, w, h, best, waste);
    // For h = 20, a shelf up to 40 tall is taken at once; one of 50 wastes 30 and is held back as
    // the fallback below.
    if (best.page >= 0 && waste <= h) return best;
    int page = -1;
    for (int i = 0; i < pageCount() && page < 0; ++i) {
        const Page& p = pages_[static_cast<std::size_t>(i)];
        if (p.shared && p.shelvesHeight + h <= p.height) page = i;
    }
    if (page < 0 && best.page >= 0) return best;
    if (page < 0) page = NewPage(kPageSize, kPageSize, true);
    if (page < 0) return {};
    Page& p = pages_[static_cast<std::size_t>(page)];
    // A shelf keeps the height of the image that opened it. That height is taken from the page
    // here, the width later in Upload.
    p.shelves.push_back({p.shelvesHeight, h, 0});
    p.shelvesHeight += h;
    return {page, static_cast<int>(p.shelves.size()) - 1};
}

TextureRegion TextureAtlas::Upload(SDL_Surface* argb, Spot spot) {
    Page& page = pages_[static_cast<std::size_t>(spot.page)];
    const int w = argb->w + 2 * kBorder, h = argb->h + 2 * kBorder;
    int x = 0, y = 0;
    if (spot.shelf >= 0) {
        Shelf& shelf = page.shelves[static_cast<std::size_t>(spot.shelf)];
        x = shelf.usedWidth;
        y = shelf.y;
        shelf.usedWidth += w;
    }
    // The image inside a border of its own edge; the buffer goes as soon as the texture has it.
    std::vector<Uint32> padded(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    const auto at = [&padded, w](int column, int row) -> Uint32& {
        return padded[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(column)];
    };
    for (int row = 0; row < argb->h; ++row) {
        // Copied row by row because a surface's pitch can be wider than its pixels.
        std::memcpy(&at(kBorder, row + kBorder),
                    static_cast<const Uint8*>(argb->pixels) + row * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4u);
        at(0, row + kBorder) = at(kBorder, row + kBorder);
        at(w - 1, row + kBorder) = at(w - 1 - kBorder, row + kBorder);
    }
    // Copies whole rows with their side columns, which fills the corners too, so it has to follow
    // the loop above.
    std::memcpy(&at(0, 0), &at(0, kBorder), static_cast<std::size_t>(w) * 4u);
    std::memcpy(&at(0, h - 1), &at(0, h - 1 - kBorder), static_cast<std::size_t>(w) * 4u);
    const SDL_Rect target{x, y, w, h};
    SDL_UpdateTexture(page.texture, &target, padded.data(), w * 4);
    const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    // Coordinates skip the border: an image 100 wide at x = 0 on a 512 page spans u from 1/512 to
    // 101/512.
    const float u = static_cast<float>(x + kBorder), v = static_cast<float>(y + kBorder);
    return {
        spot.page, {u / pw, v / ph}, {(u + argb->w) / pw, (v + argb->h) / ph}, argb->w, argb->h};
}

// The caller still owns the surface; the converted copy is freed here whether or not a spot was
// found.
TextureRegion TextureAtlas::Add(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    TextureRegion region;
    const Spot spot = Place(argb->w + 2 * kBorder, argb->h + 2 * kBorder);
    if (spot.page >= 0) region = Upload(argb, spot);
    SDL_FreeSurface(argb);
    return region;
}

TextureRegion TextureAtlas::White() {
    if (white_.page >= 0) return white_;
    SDL_Surface* white =
        SDL_CreateRGBSurfaceWithFormat(0, kWhiteSize, kWhiteSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!white) return {};
    SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
    // Through Add the 4 x 4 patch gets a border as well and takes up 6 x 6 texels.
    white_ = Add(white);
    SDL_FreeSurface(white);
    return white_;
}

SDL_Texture* TextureAtlas::Texture(int page) const {
    if (page < 0 || page >= pageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(page)].texture;
}

void TextureAtlas::Clear() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    pages_.clear();
    bytes_ = 0;
    // The old patch names a page that is gone, so White has to add a new one when next called.
    white_ = {};
    ++generation_;
}

}  // namespace skyrun
