/*
 * Copies both faces into the session, where LocalizeTexts reads them.
 */
#include "game/texts/LocalizationSetting.h"

#include "game/session/GameSession.h"

namespace skyrun {

void LocalizationSetting::Start() {
    Session().englishFont = englishFont;
    Session().persianFont = persianFont;
}

}  // namespace skyrun
