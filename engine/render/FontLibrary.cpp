/*
 * Turns UTF-8 text into positioned glyph quads. A layout first resolves the font pattern to a
 * chain of faces, then gives each character the first face that has it, breaks the characters into
 * lines by their advances, and finally aligns the lines and places the glyphs. Faces, opened sizes
 * and glyphs are cached in the library and shared by later layouts. The atlas must be synchronised
 * before glyphs are fetched, or cached regions could refer to contents it no longer holds.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/FontFiles.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/Utf8.h"

namespace skyrun {

namespace {

constexpr const char* kLatinFallback = "DejaVu Sans";
constexpr const char* kCjkFallback = "Droid Sans Fallback";

// Chinese and Japanese text may break between any two characters.
bool IsCjk(std::uint32_t cp) {
    return cp >= 0x2E80 && cp <= 0xFFEF;
}

}  // namespace

FontLibrary::FontLibrary() {
    // SDL_ttf may already be running; it is started here only if it is not. A failed start leaves
    // ready_ false, and Open then answers nullptr for every face.
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    for (Face& face : faces_)
        for (auto& [size, font] : face.sizes) TTF_CloseFont(font);
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

bool FontLibrary::CheckUsable() {
    // An empty pattern stands for the default font, so this tries that font and then the
    // fallbacks, stopping at the first that opens.
    for (int face : Chain({}))
        if (Open(face, TextStyle{}.pixelSize)) return true;
    static bool warned = false;
    if (!warned)
        Log::Warning(std::string("no usable font: neither '") + kDefaultFont + "' nor a " +
                     "fallback opens, so texts will not show (install fonts-dejavu-core)");
    warned = true;
    return false;
}

int FontLibrary::FaceIndex(const std::string& pattern) {
    auto found = patterns_.find(pattern);
    if (found != patterns_.end()) return found->second;
    const std::string file = FontFiles::Find(pattern);
    int index = -1;
    // Patterns that resolve to the same file share one face, and so its opened sizes and glyphs.
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].file == file) index = static_cast<int>(i);
    if (index < 0 && !file.empty()) {
        faces_.push_back({file, {}});
        index = static_cast<int>(faces_.size()) - 1;
    }
    // A failed lookup is remembered as -1 too, so the same pattern is not searched for again.
    patterns_[pattern] = index;
    return index;
}

TTF_Font* FontLibrary::Open(int face, int size) {
    if (!ready_ || face < 0) return nullptr;
    Face& f = faces_[static_cast<std::size_t>(face)];
    auto found = f.sizes.find(size);
    if (found != f.sizes.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(f.file.c_str(), size);
    if (!font) Log::Warning("font file '" + f.file + "' does not open: " + TTF_GetError());
    // A null result is cached as well, so a broken file is tried and logged once per size.
    f.sizes[size] = font;
    return font;
}

std::vector<int> FontLibrary::Chain(const std::string& pattern) {
    std::vector<int> chain;
    for (const std::string& p : {pattern.empty() ? std::string(kDefaultFont) : pattern,
                                 std::string(kLatinFallback), std::string(kCjkFallback)}) {
        const int index = FaceIndex(p);
        // Fallbacks can resolve to a face already listed; keeping the first place preserves the
        // order of preference.
        if (index >= 0 && std::find(chain.begin(), chain.end(), index) == chain.end())
            chain.push_back(index);
    }
    return chain;
}

int FontLibrary::FaceFor(const std::vector<int>& chain, std::uint32_t cp, int size) {
    // Faces open lazily: a fallback is opened at this size only once the faces before it lack a
    // character.
    for (int face : chain)
        if (TTF_Font* font = Open(face, size); font && TTF_GlyphIsProvided32(font, cp)) return face;
    if (!warnedMissing_ && cp > 0x20) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        Log::Warning(std::string("no installed font draws ") + code + "; it shows as a blank");
        warnedMissing_ = true;
    }
    // The first face still stands in for a missing character; -1 means the chain is empty.
    return chain.empty() ? -1 : chain.front();
}

void FontLibrary::SyncAtlas(TextureAtlas* atlas) {
    if (!atlas) return;
    if (atlas != atlas_ || atlas->generation() != atlasGeneration_) {
        // A default region has page -1, which makes GlyphFor draw the glyph again. The
        // measurements stay, as they do not depend on the atlas.
        for (auto& [key, glyph] : glyphs_) glyph.region = {};
        atlas_ = atlas;
        atlasGeneration_ = atlas->generation();
    }
}

FontLibrary::Glyph& FontLibrary::GlyphFor(int face, int size, std::uint32_t cp,
                                          TextureAtlas* atlas) {
    Glyph& glyph = glyphs_[{face, size, cp}];
    TTF_Font* font = Open(face, size);
    // Height 0 marks an entry not measured yet. Without an atlas this is all that happens, so text
    // can be measured without drawing it.
    if (glyph.height == 0 && font) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &glyph.advance);
        glyph.width = glyph.advance;
        glyph.height = TTF_FontHeight(font);
    }
    // Drawn once per atlas generation. The surface's size replaces the measured width and height,
    // but advance stays, so line breaks come out the same with or without an atlas.
    if (atlas && glyph.region.page < 0 && font && cp > 0x20) {
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
        if (surface) {
            glyph.region = atlas->Add(surface);
            glyph.width = surface->w;
            glyph.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    return glyph;
}

float FontLibrary::LineWidth(const Line& line) {
    // Trailing spaces do not count, so they cannot shift centred text or widen the block.
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (it->codepoint != ' ') return it->x + static_cast<float>(it->glyph->advance);
    return 0.0f;
}

std::vector<FontLibrary::Line> FontLibrary::BreakLines(const std::vector<std::uint32_t>& cps,
                                                       const TextStyle& style,
                                                       const std::vector<int>& chain,
                                                       TextureAtlas* atlas, bool& wordsWhole) {
    std::vector<Line> lines(1);
    std::size_t lastBreak = 0;  // index in the current line where it may be split
    float pen = 0.0f;
    for (std::uint32_t cp : cps) {
        if (cp == '\n') {
            lines.emplace_back();
            pen = 0.0f;
            lastBreak = 0;
            continue;
        }
        const int face = FaceFor(chain, cp, style.pixelSize);
        const Glyph& glyph = GlyphFor(face, style.pixelSize, cp, atlas);
        Line& line = lines.back();
        // Spaces never wrap and may hang past the edge. An empty line accepts any glyph, so one
        // wider than wrapWidth is still placed.
        if (style.wrapWidth > 0 && cp != ' ' && !line.empty() &&
            pen + static_cast<float>(glyph.advance) > style.wrapWidth) {
            if (lastBreak == 0) wordsWhole = false;
            // With wrapWidth 50 and advances of 10, "ab cdef" overflows at e: lastBreak is 3, so c
            // and d move to a new line at 0 and 10, and e follows at 20. With no break point the
            // whole line stays and only the new character moves down.
            const std::size_t split = lastBreak > 0 ? lastBreak : line.size();
            Line tail(line.begin() + static_cast<std::ptrdiff_t>(split), line.end());
            line.resize(split);
            std::erase_if(tail, [](const Placed& p) { return p.codepoint == ' '; });
            pen = 0.0f;
            for (Placed& p : tail) {
                p.x = pen;
                pen += static_cast<float>(p.glyph->advance);
            }
            lines.push_back(std::move(tail));
            lastBreak = 0;
        }
        Line& current = lines.back();
        if (IsCjk(cp) && !current.empty()) lastBreak = current.size();
        // Lines keep pointers into glyphs_, so its entries must stay in place until the layout is
        // finished.
        current.push_back({cp, face, pen, &glyph});
        pen += static_cast<float>(glyph.advance);
        if (cp == ' ' || IsCjk(cp)) lastBreak = current.size();
    }
    return lines;
}

TextLayout FontLibrary::Layout(std::string_view utf8, const TextStyle& style, TextureAtlas* atlas) {
    TextLayout layout;
    const std::vector<int> chain = Chain(style.font);
    TTF_Font* primary = chain.empty() ? nullptr : Open(chain.front(), style.pixelSize);
    if (!primary || utf8.empty()) return layout;
    SyncAtlas(atlas);
    const std::vector<Line> lines =
        BreakLines(DecodeUtf8(utf8), style, chain, atlas, layout.wordsWhole);
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(primary)) * style.lineSpacing;
    float blockWidth = style.wrapWidth;
    // The block is at least wrapWidth wide and grows when a single glyph is wider than that.
    for (const Line& line : lines) blockWidth = std::max(blockWidth, LineWidth(line));
    const int ascent = TTF_FontAscent(primary);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // In a block of 100, a line of 60 leaves 40 spare: an alignment value of 0 shifts it by 0,
        // 1 by 20 and 2 by 40.
        const float offset =
            (blockWidth - LineWidth(lines[i])) * 0.5f * static_cast<float>(style.horizontalAlign);
        for (const Placed& p : lines[i]) {
            if (p.codepoint <= 0x20) continue;
            const int faceAscent = TTF_FontAscent(Open(p.face, style.pixelSize));
            // Puts all faces on the first face's baseline: with ascents of 30 and 26, the fallback
            // glyph starts 4 pixels lower.
            const float y =
                static_cast<float>(i) * lineHeight + static_cast<float>(ascent - faceAscent);
            layout.glyphs.push_back({{offset + p.x, y, static_cast<float>(p.glyph->width),
                                      static_cast<float>(p.glyph->height)},
                                     p.glyph->region});
        }
    }
    // Empty lines count, so "a" followed by a newline is two lines high.
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = {blockWidth, static_cast<float>(lines.size()) * lineHeight};
    return layout;
}

}  // namespace skyrun
