#pragma once
// A UI label. Shows either literal text or a phrase key resolved through a hook the game sets
// (the phrase table), and re-resolves when told the language changed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/InternedName.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace skyrun {

class Text : public Graphic {
public:
    using PhraseResolver = std::function<std::string(std::string_view key)>;
    using PhraseFont = std::function<std::string()>;
    using PhraseFilter = std::function<std::string(std::string resolved)>;

    // Literal text (clears any phrase key). Copied into the label's own buffer, which keeps its
    // room, so a counter that changes every frame does not reach the heap.
    void SetText(std::string_view text);
    // Shows the translation of `key`; without a resolver the key itself shows. Keys are shared
    // names: a label made per spawn (a star's number) takes nothing from the heap for its key.
    void SetPhrase(InternedName key);
    const std::string& phraseKey() const { return phraseKey_.str(); }
    // What the label shows now.
    const std::string& text() const;
    // The face it draws with now: the phrase font hook's for a phrase label, else `font`.
    InternedName shownFont() const;

    int fontSize = 40;  // canvas units
    // Above 0, a text too long for its box is drawn smaller, down to this size (canvas units),
    // so that it fits with whole words; 0 always draws at fontSize.
    int minFontSize = 0;
    // fontconfig family, e.g. "DejaVu Sans:bold"; empty uses the library's default face. A
    // shared name, as every label of a template sets the same one.
    InternedName font;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // wrap at the rect's width; else overflow sideways
    float lineSpacing = 1.0f;
    // Ink drawn around the glyphs so a label stays readable over busy art; a width of 0 (canvas
    // units) draws none. It fades with the label's own alpha.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();

    // Installed by the game: turns a phrase key into the current language's text.
    static void SetPhraseResolver(PhraseResolver resolver);
    // Call after a language change: phrase labels fetch their text again.
    static void PhrasesChanged();
    // Installed by the game: the face phrase labels use for the current language; an empty
    // answer (or no hook) keeps each label's own font.
    static void SetPhraseFont(PhraseFont phraseFont);
    // Rewrites this label's phrase text each time it is fetched again (after a language change
    // or a new key); nullptr removes it.
    void SetPhraseFilter(PhraseFilter filter);

    // The size (canvas units) the label draws at now: fontSize, or smaller to fit its box.
    int FittedFontSize();

    void Draw(FrameBuilder& frame, const UiDrawContext& context) override;

private:
    // The layout is kept while text, style and atlas stay the same: most labels never change.
    const TextLayout& LayoutFor(FrameBuilder& frame, const std::string& shown,
                                const TextStyle& style);
    // Emits the laid-out glyphs shifted by `shift` pixels, in `color`.
    void DrawGlyphs(FrameBuilder& frame, const UiDrawContext& context, const TextLayout& layout,
                    Vec2 origin, float ppu, Vec2 shift, Color color);

    // The last fitting, kept while what it depends on stays the same.
    struct Fitting {
        std::string text;
        TextStyle style;
        Vec2 box{0, 0};
        int smallest = 0;
        int size = 0;
    };
    Fitting fitting_;
    TextStyle drawStyle_;
    TextLayout layout_;
    std::string layoutText_;
    TextStyle layoutStyle_;
    const void* layoutAtlas_ = nullptr;
    unsigned layoutGeneration_ = 0;
    std::string text_;
    InternedName phraseKey_;
    PhraseFilter filter_;
    mutable std::string resolved_;
    mutable unsigned resolvedGeneration_ = 0;
};

}  // namespace skyrun
