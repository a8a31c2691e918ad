#include "game/texts/LocalizationSetting.h"

namespace skyrun {

void LocalizationSetting::Start() {
    ENGLISH_FONT = englishFont;
    PERSIAN_FONT = persianFont;
}

}  // namespace skyrun
