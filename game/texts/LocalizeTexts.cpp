/*
 * Sets a label's face and text once, at start, by the session's target store.
 */
#include "game/texts/LocalizeTexts.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/session/GameSession.h"

namespace skyrun {

void LocalizeTexts::Start() {
    // The English face stands for both: left empty, it stops the Persian build's labels too.
    if (Session().englishFont.empty()) {
        Log::Warning("Localization setting not initialized.");
        return;
    }
    Text* label = textComponent.Get();
    if (!label) return;
    const bool persian = Session().targetAppStore == TargetAppstore::CafeBazaar;
    label->font = persian ? Session().persianFont : Session().englishFont;
    const std::string& text = persian ? persianText : englishText;
    if (!text.empty()) label->SetText(text);
}

}  // namespace skyrun
