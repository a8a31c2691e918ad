#pragma once
// Fonts found by the platform (FontFiles), opened per pixel size, with a fallback chain per glyph:
// the chosen face, then DejaVu Sans (Latin, Greek, Cyrillic), then Droid Sans Fallback
// (Chinese, Japanese). Glyphs are rasterised once into atlas pages; text layout (wrapping,
// alignment, line spacing) produces glyph quads.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Rect.h"

typedef struct _TTF_Font TTF_Font;

namespace skyrun {

class TextureAtlas;

struct GlyphQuad {
    Rect rect;             // pixels, top-left origin of the laid-out block
    TextureRegion region;  // empty page when drawn without a renderer
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vec2 size{0, 0};  // pixels of the whole block
    int lineCount = 0;
    // False when wrapping had to split a word that is wider than the line on its own.
    bool wordsWhole = true;
};

struct TextStyle {
    std::string font{};  // fontconfig pattern, empty for the default face
    int pixelSize = 20;
    float wrapWidth = 0.0f;  // pixels; 0 = no wrapping
    float lineSpacing = 1.0f;
    int horizontalAlign = 0;  // 0 left, 1 centre, 2 right (within the block)
    bool operator==(const TextStyle&) const = default;
};

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVu Sans:bold";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library of the running renderer, or a shared measuring-only one.
    static FontLibrary& Shared();
    // Lays out UTF-8 text; with an atlas the glyphs are rasterised into it.
    TextLayout Layout(std::string_view utf8, const TextStyle& style, TextureAtlas* atlas);
    // True when the default face or one of its fallbacks opens; otherwise logs one clear
    // warning (once per process: texts will not show) and answers false.
    bool CheckUsable();

private:
    struct Face {
        std::string file;
        std::map<int, TTF_Font*> sizes;
    };
    struct GlyphKey {
        int face;
        int size;
        std::uint32_t codepoint;
        auto operator<=>(const GlyphKey&) const = default;
    };
    struct Glyph {
        int advance = 0;
        TextureRegion region;
        int width = 0;
        int height = 0;
    };
    struct Placed {
        std::uint32_t codepoint;
        int face;
        float x;
        const Glyph* glyph;
    };
    using Line = std::vector<Placed>;
    int FaceIndex(const std::string& pattern);
    TTF_Font* Open(int face, int size);
    int FaceFor(const std::vector<int>& chain, std::uint32_t codepoint, int size);
    std::vector<int> Chain(const std::string& pattern);
    Glyph& GlyphFor(int face, int size, std::uint32_t cp, TextureAtlas* atlas);
    std::vector<Line> BreakLines(const std::vector<std::uint32_t>& cps, const TextStyle& style,
                                 const std::vector<int>& chain, TextureAtlas* atlas,
                                 bool& wordsWhole);
    static float LineWidth(const Line& line);
    void SyncAtlas(TextureAtlas* atlas);

    std::vector<Face> faces_;
    std::map<std::string, int> patterns_;
    std::map<GlyphKey, Glyph> glyphs_;
    const TextureAtlas* atlas_ = nullptr;
    unsigned atlasGeneration_ = 0;
    bool warnedMissing_ = false;
    bool ready_ = false;
};

}  // namespace skyrun
