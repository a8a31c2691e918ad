#pragma once
// Pages of packed images (SVG rasters, glyphs) as SDL textures, so many draws share a texture
// and batch together. Every page has a white patch for flat-coloured quads.
#include <vector>

#include "engine/render/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace skyrun {

class TextureAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxPages = 6;

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies `surface` into a page; an empty region when every page is full.
    TextureRegion Add(SDL_Surface* surface);
    // The white patch of page 0 (flat colour).
    TextureRegion White();
    SDL_Texture* Texture(int page) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Forgets everything (callers re-add what they need).
    void Clear();
    // Counts Clear calls, so caches can tell their regions went stale.
    unsigned generation() const { return generation_; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    bool NewPage();
    bool Place(Page& page, int w, int h, int& x, int& y);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    unsigned generation_ = 0;
};

}  // namespace skyrun
