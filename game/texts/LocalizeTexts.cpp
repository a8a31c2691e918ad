#include "game/texts/LocalizeTexts.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/services/PluginManager.h"
#include "game/texts/LocalizationSetting.h"

namespace skyrun {

void LocalizeTexts::Start() {
    if (LocalizationSetting::ENGLISH_FONT.empty()) {
        Log::Warning("Localization setting not initialized.");
        return;
    }
    Text* label = textComponent.Get();
    if (!label) return;
    const bool persian = PluginManager::targetAppStore == TargetAppstore::CafeBazaar;
    label->font = persian ? LocalizationSetting::PERSIAN_FONT : LocalizationSetting::ENGLISH_FONT;
    const std::string& text = persian ? persianText : englishText;
    if (!text.empty()) label->SetText(text);
}

}  // namespace skyrun
