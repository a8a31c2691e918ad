#pragma once
// SVG art rasterised once per needed pixel size (rounded up to a power of two) and kept in
// the texture atlas. A missing or broken file gives a placeholder and one logged message.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"

struct SDL_Renderer;

namespace skyrun {

class TextureAtlas;

class SpriteCache {
public:
    static constexpr int kMinPixels = 16;
    static constexpr int kMaxPixels = 1024;

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();

    // The region for `art` drawn about `pixels` large on screen (its longer side).
    TextureRegion Get(const std::string& art, float pixels);
    // Width over height of the art's view box (1 when unknown).
    float Aspect(const std::string& art);
    // Registers SVG text under an art name for this cache (tests and generated art).
    void AddInline(const std::string& art, std::string svg);
    // Registers SVG text under an art name for every cache, now and later.
    static void RegisterArt(const std::string& art, std::string svg);
    bool Has(const std::string& art) const { return sources_.count(art) > 0; }
    TextureAtlas& atlas() { return *atlas_; }
    // Rasterisations done so far (each art and size once).
    int rasterCount() const { return rasterCount_; }
    static int Bucket(float pixels);
    static std::string ArtPath(const std::string& art);

private:
    struct Source {
        std::string svg;
        float aspect = 1.0f;
        bool missing = false;
    };
    Source& Load(const std::string& art);
    // Sets the aspect from the view box; junk there makes the source the placeholder.
    static void ReadViewBox(const std::string& art, Source& source);
    TextureRegion Rasterise(const std::string& art, Source& source, int bucket);

    std::unique_ptr<TextureAtlas> atlas_;
    std::map<std::string, Source> sources_;
    std::map<std::pair<std::string, int>, TextureRegion> regions_;
    unsigned atlasGeneration_ = 0;
    int rasterCount_ = 0;
};

}  // namespace skyrun
