#pragma once
// The back key (Escape, Android's back) of a screen: closes its open popup first, else runs
// the screen's way back.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class WarningPopup;

class BackKey : public Component {
public:
    Ref<WarningPopup> popup;
    std::function<void()> goBack;

    void Update() override;
};

}  // namespace skyrun
