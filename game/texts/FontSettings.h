#pragma once
// Picks the face of every phrase label by language: one for English, Chinese and Japanese,
// one for the other European languages (their texts run longer).
#include <array>
#include <string>

#include "engine/platform/ILocalization.h"
#include "engine/scene/Component.h"

namespace skyrun {

class FontSettings : public Component {
public:
    // Scene-configured: [0] English, Japanese, Chinese; [1] French, German, Italian,
    // Portuguese, Spanish.
    std::array<std::string, 2> fonts{};

    void Start() override;
    void OnDestroy() override;

    // Chooses the face for `language` among the session's; an unknown language, or one whose
    // face is not set, keeps the current choice (labels keep their own font until there is one).
    static void SetFont(const std::string& language);
    // The face phrase labels use now; empty before any FontSettings started.
    static std::string PhraseFont();

private:
    ILocalization::ListenerId listener_ = -1;
};

}  // namespace skyrun
