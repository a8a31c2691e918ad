#pragma once
// Packed images (SVG rasters, glyphs) in SDL textures, so many draws share a texture and batch
// together. Small images share shelf pages; an image too big to share gets a page of its own,
// sized to it. Nothing is cleared or kept on the CPU side: each image is uploaded with a border
// repeating its edge, so filtering never reaches a neighbour or untouched texels and an opaque
// edge stays opaque.
#include <cstddef>
#include <vector>

#include "engine/render/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace skyrun {

class TextureAtlas {
public:
    static constexpr int kPageSize = 512;
    // Texture memory past which the owner should start over between frames.
    static constexpr std::size_t kBudgetBytes = 24u << 20;

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies `surface` into a page; an empty region when no texture can be made for it.
    TextureRegion Add(SDL_Surface* surface);
    // A white patch for flat colours, kept on a shelf page.
    TextureRegion White();
    SDL_Texture* Texture(int page) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Bytes of texture memory the pages hold.
    std::size_t bytes() const { return bytes_; }
    bool overBudget() const { return bytes_ > kBudgetBytes; }
    // Forgets everything and frees the textures (callers re-add what they need).
    void Clear();
    // Counts Clear calls, so caches can tell their regions went stale.
    unsigned generation() const { return generation_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool shared = false;  // a shelf page (or one image's own)
        std::vector<Shelf> shelves;
        int shelvesHeight = 0;
    };
    struct Spot {
        int page = -1;
        int shelf = -1;  // -1 on a page of its own
    };
    int NewPage(int width, int height, bool shared);
    // Where an image of w x h texels (border included) goes; reserves nothing yet.
    Spot Place(int w, int h);
    // The shelf of `page` that wastes the least height below `waste`, which it lowers.
    void BestShelf(int page, int w, int h, Spot& best, int& waste) const;
    TextureRegion Upload(SDL_Surface* argb, Spot spot);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    TextureRegion white_;
    std::size_t bytes_ = 0;
    unsigned generation_ = 0;
};

}  // namespace skyrun
