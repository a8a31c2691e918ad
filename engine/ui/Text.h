#pragma once
// A UI label. Shows either literal text or a phrase key resolved through a hook the game sets
// (the phrase table), and re-resolves when told the language changed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace skyrun {

class Text : public Graphic {
public:
    using PhraseResolver = std::function<std::string(std::string_view key)>;
    using PhraseFont = std::function<std::string()>;
    using PhraseFilter = std::function<std::string(std::string resolved)>;

    // Literal text (clears any phrase key).
    void SetText(std::string text);
    // Shows the translation of `key`; without a resolver the key itself shows.
    void SetPhrase(std::string key);
    const std::string& phraseKey() const { return phraseKey_; }
    // What the label shows now.
    const std::string& text() const;
    // The face it draws with now: the phrase font hook's for a phrase label, else `font`.
    std::string shownFont() const;

    int fontSize = 40;  // canvas units
    // fontconfig family, e.g. "DejaVu Sans:bold"; empty uses the library's default face.
    std::string font;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // wrap at the rect's width; else overflow sideways
    float lineSpacing = 1.0f;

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

    void Draw(FrameBuilder& frame, const UiDrawContext& context) override;

private:
    // The layout is kept while text, style and atlas stay the same: most labels never change.
    const TextLayout& LayoutFor(FrameBuilder& frame, const std::string& shown,
                                const TextStyle& style);

    TextLayout layout_;
    std::string layoutText_;
    TextStyle layoutStyle_;
    const void* layoutAtlas_ = nullptr;
    unsigned layoutGeneration_ = 0;
    std::string text_;
    std::string phraseKey_;
    PhraseFilter filter_;
    mutable std::string resolved_;
    mutable unsigned resolvedGeneration_ = 0;
};

}  // namespace skyrun
