#pragma once
// Fills placeholders ("NNNN" and the like) in the translated text of the label on its object;
// the values stay applied through every refresh and language change.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace skyrun {

class ModifyLocalizedText : public Component {
public:
    // Of equal length: placeHolders[i] is replaced with values[i], in order.
    std::vector<std::string> placeHolders;
    std::vector<std::string> values;

    void OnEnable() override;

    // `text` with every placeholder replaced; an empty placeholder is skipped.
    static std::string Apply(std::string text, const std::vector<std::string>& placeHolders,
                             const std::vector<std::string>& values);
};

}  // namespace skyrun
