#pragma once
// Publishes the two faces of the Cafe Bazaar build's two-language labels in the session.
#include <string>

#include "engine/scene/Component.h"

namespace skyrun {

class LocalizationSetting : public Component {
public:
    std::string englishFont;
    std::string persianFont;

    void Start() override;
};

}  // namespace skyrun
