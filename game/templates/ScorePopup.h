#pragma once
// A floating "+N" that rises and fades where points were won; its animation ends by
// destroying it.
#include <string>

#include "engine/scene/Component.h"

namespace skyrun {

class ScorePopup : public Component {
public:
    static constexpr const char* kTemplate = "Score Pop-up";

    // Registers the template "Score Pop-up".
    static void Register();

    void Awake() override;
};

}  // namespace skyrun
