/*
 * Keeps the face for the current language in the session, from where PhraseFont hands it to Text.
 * Start makes the first choice and a language listener repeats it on each change.
 */
#include "game/texts/FontSettings.h"

#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
constexpr std::string_view kFirstFaceLanguages[] = {"English", "Japanese", "ChineseSimplified",
                                                    "ChineseTraditional"};
constexpr std::string_view kSecondFaceLanguages[] = {"French", "German", "Italian",
                                                     "Portuguese(Brazil)", "Spanish"};

// Names must match exactly: "Portuguese" without "(Brazil)" gives -1, the mark for no face.
int FaceIndex(const std::string& language) {
    for (std::string_view name : kFirstFaceLanguages)
        if (language == name) return 0;
    for (std::string_view name : kSecondFaceLanguages)
        if (language == name) return 1;
    return -1;
}
}  // namespace

void FontSettings::Start() {
    // Must come before SetFont, which reads the faces from the session and not from this
    // component.
    Session().staticFonts = fonts;
    ILocalization& localization = Platform::Localization();
    SetFont(localization.CurrentLanguage());
    Session().fontsInitialized = true;
    Text::SetPhraseFont(&FontSettings::PhraseFont);
    listener_ = localization.AddLanguageListener(
        [] { SetFont(Platform::Localization().CurrentLanguage()); });
}

void FontSettings::OnDestroy() {
    if (listener_ >= 0) Platform::Localization().RemoveLanguageListener(listener_);
    // Back to the mark for no listener, so a second call removes nothing.
    listener_ = -1;
}

void FontSettings::SetFont(const std::string& language) {
    const int index = FaceIndex(language);
    if (index < 0) return;
    const std::string& face = Session().staticFonts[static_cast<std::size_t>(index)];
    if (!face.empty()) Session().currentFont = face;
}

std::string FontSettings::PhraseFont() {
    return Session().fontsInitialized ? Session().currentFont : std::string();
}

}  // namespace skyrun
