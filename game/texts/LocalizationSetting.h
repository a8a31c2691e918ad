#pragma once
// Publishes the two faces of the Cafe Bazaar build's two-language labels.
#include <string>

#include "engine/scene/Component.h"

namespace skyrun {

class LocalizationSetting : public Component {
public:
    std::string englishFont;
    std::string persianFont;

    static inline std::string ENGLISH_FONT{};
    static inline std::string PERSIAN_FONT{};

    void Start() override;
};

}  // namespace skyrun
