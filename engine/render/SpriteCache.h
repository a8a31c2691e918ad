#pragma once
// SVG art rasterised at the size it is drawn (rounded up to a half octave) and kept in the
// texture atlas; a raster also serves the art drawn down to half its size, so one drawn at a
// steady size costs one raster no more than 41% larger. A missing or broken file gives a
// placeholder and one logged message.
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
    // Pixels a frame rasterises at full size; past them, art comes at half its size for now
    // and sharp in the next frames, so a scene's first frame does not wait for all its art.
    static constexpr long kFramePixels = 512 * 1024;

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();

    // Between frames: starts the atlas over when the scene changed (what a scene that is gone
    // drew is not kept) or its textures outgrew the budget; what is drawn next is added again.
    // True when it started over.
    bool BeginFrame(bool sceneChanged);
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
    // The raster size for art drawn `pixels` large: the next half octave up from 16, at most
    // kMaxPixels.
    static int Bucket(float pixels);
    static std::string ArtPath(const std::string& art);
    // Takes the shared copy of every art name under content/art now, so objects first made in
    // the middle of play name their drawings without reaching the heap; the names found. The
    // folder is walked once per run.
    static int InternArtNames();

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
    // The smallest raster of `art` at least `bucket` large, if it is at most twice as large.
    const TextureRegion* Find(const std::string& art, int bucket) const;

    std::unique_ptr<TextureAtlas> atlas_;
    std::map<std::string, Source> sources_;
    std::map<std::pair<std::string, int>, TextureRegion> regions_;
    unsigned atlasGeneration_ = 0;
    int rasterCount_ = 0;
    int framesSinceClear_ = 0;
    long framePixels_ = 0;
};

}  // namespace skyrun
