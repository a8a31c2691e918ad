#pragma once
// A frame-time overlay in the top-left corner, on real time so it reads the same while the
// game is paused; toggled with the Tab key or the testing panel.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

namespace skyrun {

class FPSDisplay : public Component, public IGuiDrawer {
public:
    // Smoothed frame time, seconds.
    float deltaTime = 0.0f;

    // Shows or hides the overlay (the session's flag, so it holds across scenes).
    static void Toggle();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

    // "16.7 ms (60 fps)"; "–" for what cannot be computed from `seconds`.
    static std::string Format(float seconds);
};

}  // namespace skyrun
