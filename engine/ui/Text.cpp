/*
 * Draws a label from literal text or a phrase key, keeping the resolved text, fitted size and
 * glyph layout until their inputs change. Draw fetches the string, picks a size, gets a layout in
 * pixels, then emits quads in canvas units through the object's transform. The hooks and the
 * generation counter are shared by all labels. A label compares its stored generation with that
 * counter when its text is next read, so a language change does no lookups until then.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiDrawContext.h"

namespace skyrun {

namespace {

Text::PhraseResolver& Resolver() {
    static Text::PhraseResolver resolver;
    return resolver;
}
// Starts at 1 because a label's stored 0 means nothing fetched yet, so the first read always
// resolves.
unsigned g_phraseGeneration = 1;
Text::PhraseFont& FontHook() {
    static Text::PhraseFont hook;
    return hook;
}

}  // namespace

void Text::SetPhraseResolver(PhraseResolver resolver) {
    Resolver() = std::move(resolver);
    PhrasesChanged();
}

void Text::PhrasesChanged() {
    ++g_phraseGeneration;
}

void Text::SetText(std::string_view text) {
    text_.assign(text);
    phraseKey_ = InternedName();
}

// No generation bump is needed: shownFont asks the hook on each call, and a changed face alters
// the style that LayoutFor and FittedFontSize compare.
void Text::SetPhraseFont(PhraseFont phraseFont) {
    FontHook() = std::move(phraseFont);
}

void Text::SetPhraseFilter(PhraseFilter filter) {
    filter_ = std::move(filter);
    resolvedGeneration_ = 0;
}

void Text::SetPhrase(InternedName key) {
    phraseKey_ = key;
    resolvedGeneration_ = 0;
}

// The reference points into the label's own buffers, so a later SetText or a fresh lookup changes
// what it shows.
const std::string& Text::text() const {
    if (phraseKey_.empty()) return text_;
    if (resolvedGeneration_ != g_phraseGeneration) {
        resolved_ = Resolver() ? Resolver()(phraseKey_) : phraseKey_.str();
        if (filter_) resolved_ = filter_(std::move(resolved_));
        resolvedGeneration_ = g_phraseGeneration;
    }
    return resolved_;
}

InternedName Text::shownFont() const {
    if (phraseKey_.empty() || !FontHook()) return font;
    const std::string face = FontHook()();
    return face.empty() ? font : InternedName(face);
}

const TextLayout& Text::LayoutFor(FrameBuilder& frame, const std::string& shown,
                                  const TextStyle& style) {
    TextureAtlas* atlas = frame.atlas();
    const unsigned generation = atlas ? atlas->generation() : 0;
    // Kept glyphs refer to atlas regions, so a new atlas or generation makes them stale even when
    // text and style are equal.
    if (shown != layoutText_ || !(style == layoutStyle_) || atlas != layoutAtlas_ ||
        generation != layoutGeneration_) {
        FontLibrary& fonts = frame.fonts() ? *frame.fonts() : FontLibrary::Shared();
        layout_ = fonts.Layout(shown, style, atlas);
        layoutText_ = shown;
        layoutStyle_ = style;
        layoutAtlas_ = atlas;
        layoutGeneration_ = generation;
    }
    return layout_;
}

// On a world canvas the scale changes with every camera move; glyphs are rasterised on a
// ladder of quarter octaves (rounded up, so they stay sharp) instead of at every new size, which
// would fill the atlas within seconds and drop pages still in use.
static float RasterScale(const UiDrawContext& context) {
    // log2 needs a positive input, so a zero or negative scale is returned as it is.
    if (!context.camera || context.pixelsPerUnit <= 0.0f) return context.pixelsPerUnit;
    // A scale of 1.3 has log2 0.379; times 4 is 1.51, raised to 2, giving 2^0.5 = 1.414.
    return std::exp2(std::ceil(std::log2(context.pixelsPerUnit) * 4.0f) / 4.0f);
}

int Text::FittedFontSize() {
    if (minFontSize <= 0 || minFontSize >= fontSize) return fontSize;
    const std::string& shown = text();
    const Rect r = rectTransform().rect();
    // Fitting is done in canvas units, with fontSize as the pixel size, so camera moves do not
    // invalidate the kept result.
    TextStyle style{shownFont().str(), fontSize, wrap ? r.width : 0.0f, lineSpacing,
                    AnchorColumn(alignment)};
    const Vec2 box{r.width, r.height};
    if (shown != fitting_.text || !(style == fitting_.style) || box != fitting_.box ||
        minFontSize != fitting_.smallest) {
        fitting_ = {shown, style, box, minFontSize,
                    TextFit::FittedSize(FontLibrary::Shared(), shown, style, box, minFontSize)};
    }
    return fitting_.size;
}

void Text::Draw(FrameBuilder& frame, const UiDrawContext& context) {
    const std::string& shown = text();
    const Color c = DrawColor();
    if (shown.empty() || c.a <= 0.0f) return;
    const float ppu = RasterScale(context);
    const Rect r = rectTransform().rect();
    // A size of 40 at scale 1.414 is 56.6, rounded to 57; the floor of 1 keeps tiny labels from
    // asking for size 0.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(FittedFontSize()) * ppu)));
    // Refilled in place: copying the face into a new style would take a string every frame.
    drawStyle_.font.assign(shownFont().str());
    drawStyle_.pixelSize = pixelSize;
    drawStyle_.wrapWidth = wrap ? r.width * ppu : 0.0f;
    drawStyle_.lineSpacing = lineSpacing;
    drawStyle_.horizontalAlign = AnchorColumn(alignment);
    const TextLayout& layout = LayoutFor(frame, shown, drawStyle_);
    // Place the laid-out block in the rect (pixels from the rect's top left).
    const Vec2 origin{
        (r.width * ppu - layout.size.x) * 0.5f * static_cast<float>(AnchorColumn(alignment)),
        (r.height * ppu - layout.size.y) * 0.5f * static_cast<float>(AnchorRow(alignment))};
    if (outlineWidth > 0.0f) {
        // The same glyphs stamped in eight directions around the run: a few more quads for a
        // short label, and no second rasterisation of the face.
        const float reach = std::max(1.0f, outlineWidth * ppu);
        // About the sine of 45 degrees, so diagonal stamps lie as far out as straight ones: reach
        // 2 moves 1.414 on each axis.
        const float slant = reach * 0.7071f;
        const Vec2 shifts[8] = {{reach, 0},     {-reach, 0},     {0, reach},      {0, -reach},
                                {slant, slant}, {-slant, slant}, {slant, -slant}, {-slant, -slant}};
        const Color ink = outlineColor.WithAlpha(outlineColor.a * c.a);
        for (const Vec2 shift : shifts) DrawGlyphs(frame, context, layout, origin, ppu, shift, ink);
    }
    // Drawn after the outline so the face covers the stamps beneath it.
    DrawGlyphs(frame, context, layout, origin, ppu, {0, 0}, c);
}

void Text::DrawGlyphs(FrameBuilder& frame, const UiDrawContext& context, const TextLayout& layout,
                      Vec2 origin, float ppu, Vec2 shift, Color color) {
    const Rect r = rectTransform().rect();
    const Mat4 m = transform().localToWorld();  // once: every glyph shares it
    auto world = [&m](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    for (const GlyphQuad& g : layout.glyphs) {
        if (g.region.page < 0) continue;
        // Dividing by the same ppu the layout was made with returns to canvas units, so rounding
        // up the raster scale does not enlarge the label.
        const float x0 = r.x + (origin.x + shift.x + g.rect.x) / ppu;
        const float x1 = x0 + g.rect.width / ppu;
        // Layout y runs down from the top while the rect's y runs up. With r.y -20, height 40, a
        // 10 pixel offset and ppu 2, the glyph's top is at 15.
        const float y1 = r.y + r.height - (origin.y + shift.y + g.rect.y) / ppu;
        const float y0 = y1 - g.rect.height / ppu;
        const Vec3 corners[4] = {world(x0, y0), world(x1, y0), world(x1, y1), world(x0, y1)};
        context.Quad(frame, corners, g.region, {0, 0}, {1, 1}, color);
    }
}

}  // namespace skyrun
