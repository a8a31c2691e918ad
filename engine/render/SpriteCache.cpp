/*
 * Turns SVG text into atlas regions on demand and remembers them by art name and raster size. Get
 * looks for a raster already made, then loads the source and rasterises it into the texture atlas.
 * A missing or broken source is replaced by the placeholder and marked, so its warning is not
 * repeated. BeginFrame belongs between frames: it resets the pixel budget that Get spends and may
 * empty the atlas, after which Get sees a new generation and drops its stale regions.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/InternedName.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/SvgViewBox.h"
#include "engine/render/TextureAtlas.h"

namespace skyrun {

namespace {

// Drawn for art that is missing or broken, so the object stays visible and obviously wrong.
constexpr const char* kPlaceholderSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
    "<rect x='2' y='2' width='60' height='60' rx='8' fill='#FF4FD8' stroke='#2A2A33' "
    "stroke-width='4'/><path d='M14 14 L50 50 M50 14 L14 50' stroke='#2A2A33' "
    "stroke-width='6'/></svg>";

std::map<std::string, std::string>& RegisteredArt() {
    static std::map<std::string, std::string> art;
    return art;
}

}  // namespace

void SpriteCache::RegisterArt(const std::string& art, std::string svg) {
    RegisteredArt()[art] = std::move(svg);
}

SpriteCache::SpriteCache(SDL_Renderer* renderer)
    : atlas_(std::make_unique<TextureAtlas>(renderer)) {}

// Defined here because the header only declares TextureAtlas, and unique_ptr needs the full type
// to delete it.
SpriteCache::~SpriteCache() = default;

int SpriteCache::Bucket(float pixels) {
    // Each step a half octave above the last, from kMinPixels to kMaxPixels.
    static constexpr int kSteps[] = {16, 23, 32, 45, 64, 91, 128, 181, 256, 362, 512, 724, 1024};
    static_assert(kSteps[0] == kMinPixels && std::size(kSteps) > 0 &&
                  kSteps[std::size(kSteps) - 1] == kMaxPixels);
    for (int step : kSteps)
        if (step >= pixels) return step;
    // Reached by sizes above 1024 and by NaN, for which no comparison is true.
    return std::isnan(pixels) ? kMinPixels : kMaxPixels;
}

std::string SpriteCache::ArtPath(const std::string& art) {
    return (Paths::ContentDir() / "art" / (art + ".svg")).string();
}

int SpriteCache::InternArtNames() {
    // Shared names last for the whole run: one walk of the folder is enough.
    static int names = -1;
    if (names >= 0) return names;
    names = 0;
    const std::filesystem::path root = Paths::ContentDir() / "art";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        // "group/name.svg" becomes "group/name", with forward slashes whatever the platform's
        // separator, which is the form ArtPath takes.
        const std::filesystem::path art = it->path().lexically_relative(root).replace_extension();
        InternedName::Intern(art.generic_string());
        ++names;
    }
    if (error) Log::Warning("Art names could not be listed: " + error.message());
    return names;
}

void SpriteCache::AddInline(const std::string& art, std::string svg) {
    Source source;
    source.svg = std::move(svg);
    ReadViewBox(art, source);
    sources_[art] = std::move(source);
    // Rasters of the old text would otherwise still be served; their texels stay in the atlas
    // until it is cleared.
    std::erase_if(regions_, [&](const auto& entry) { return entry.first.first == art; });
}

// Tries this cache's sources, then registered art, then the file. The reference stays valid while
// other art is loaded, since map nodes do not move.
SpriteCache::Source& SpriteCache::Load(const std::string& art) {
    auto found = sources_.find(art);
    if (found != sources_.end()) return found->second;
    Source source;
    if (auto registered = RegisteredArt().find(art); registered != RegisteredArt().end()) {
        source.svg = registered->second;
    } else {
        std::ifstream file(ArtPath(art), std::ios::binary);
        std::stringstream text;
        if (file) text << file.rdbuf();
        source.svg = text.str();
    }
    if (source.svg.find("<svg") == std::string::npos) {
        Log::Warning("art '" + art + "': missing or not SVG (" + ArtPath(art) +
                     "); drawing a placeholder");
        source.svg = kPlaceholderSvg;
        source.missing = true;
    }
    ReadViewBox(art, source);
    return sources_.emplace(art, std::move(source)).first->second;
}

void SpriteCache::ReadViewBox(const std::string& art, Source& source) {
    SvgViewBoxReader::Result viewBox = SvgViewBoxReader::Read(source.svg);
    if (viewBox.status == SvgViewBoxReader::Status::Invalid) {
        Log::Warning("art '" + art + "': its viewBox is not four usable numbers; drawing a " +
                     "placeholder");
        source.svg = kPlaceholderSvg;
        source.missing = true;
        viewBox = SvgViewBoxReader::Read(source.svg);
    }
    source.aspect = viewBox.status == SvgViewBoxReader::Status::Valid ? viewBox.box.Aspect() : 1.0f;
}

float SpriteCache::Aspect(const std::string& art) {
    return Load(art).aspect;
}

TextureRegion SpriteCache::Rasterise(const std::string& art, Source& source, int bucket) {
    // The longer side gets the bucket and the other follows the aspect: at bucket 128, aspect 2
    // gives 128 x 64 and aspect 0.5 gives 64 x 128. Very thin art keeps at least one pixel.
    const int w =
        source.aspect >= 1.0f ? bucket : std::max(1, static_cast<int>(bucket * source.aspect));
    const int h =
        source.aspect >= 1.0f ? std::max(1, static_cast<int>(bucket / source.aspect)) : bucket;
    // The stream reads source.svg in place without a copy, so the text must stay unchanged until
    // the surface is made.
    SDL_RWops* rw = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    // The missing flag limits this to one retry: if the placeholder itself fails, the null surface
    // goes on to Add, which returns an empty region.
    if (!surface && !source.missing) {
        Log::Warning("art '" + art + "': the SVG does not parse; drawing a placeholder");
        source.svg = kPlaceholderSvg;
        source.missing = true;
        return Rasterise(art, source, bucket);
    }
    TextureRegion region = atlas_->Add(surface);
    if (surface) SDL_FreeSurface(surface);
    ++rasterCount_;
    return region;
}

bool SpriteCache::BeginFrame(bool sceneChanged) {
    // A frame that alone needs more than the budget must not start over every frame.
    constexpr int kSettleFrames = 300;
    ++framesSinceClear_;
    framePixels_ = 0;
    if (!sceneChanged && !(atlas_->overBudget() && framesSinceClear_ > kSettleFrames)) return false;
    atlas_->Clear();
    framesSinceClear_ = 0;
    return true;
}

const TextureRegion* SpriteCache::Find(const std::string& art, int bucket) const {
    // Keys sort by name and then size, so the first candidate is the smallest raster large enough.
    // For bucket 64 that accepts 64, 91 or 128, but not 181.
    auto found = regions_.lower_bound({art, bucket});
    if (found == regions_.end() || found->first.first != art || found->first.second > 2 * bucket)
        return nullptr;
    return &found->second;
}

TextureRegion SpriteCache::Get(const std::string& art, float pixels) {
    if (atlas_->generation() != atlasGeneration_) {
        regions_.clear();
        atlasGeneration_ = atlas_->generation();
    }
    const int bucket = Bucket(pixels);
    if (const TextureRegion* found = Find(art, bucket)) return *found;
    // Tested before rasterising, so the raster that crosses the budget is still made at full size.
    // Past it, bucket 128 drops to 64, while 16 stays 16. Find ignores rasters below the wanted
    // bucket, so a later frame with budget left makes the sharp one.
    const int size = framePixels_ < kFramePixels ? bucket : Bucket(bucket * 0.5f);
    if (size != bucket)
        if (const TextureRegion* found = Find(art, size)) return *found;
    const TextureRegion region = Rasterise(art, Load(art), size);
    framePixels_ += static_cast<long>(region.pixelWidth) * region.pixelHeight;
    regions_[{art, size}] = region;
    return region;
}

}  // namespace skyrun
