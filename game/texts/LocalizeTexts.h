#pragma once
// A label with its own English and Persian text: the Cafe Bazaar build shows the Persian one,
// every other build the English one. Needs LocalizationSetting started first.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Text;

class LocalizeTexts : public Component {
public:
    Ref<Text> textComponent;
    // Empty keeps the label's own text.
    std::string englishText;
    std::string persianText;

    void Start() override;
};

}  // namespace skyrun
