#pragma once
// With the comfort option to reduce flashes, the inverted look fades in and out over
// `kFadeSeconds` instead of switching the whole screen at once: the camera's colour curves
// blend from the plain colours to the inverted ones as the level director asks for it.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class ColorCurvesEffect;
class LevelManager;

class InvertFade : public Component {
public:
    static constexpr float kFadeSeconds = 0.6f;

    Ref<LevelManager> level;
    Ref<ColorCurvesEffect> effect;

    void Start() override;
    void LateUpdate() override;
    // How far the look has turned: 0 plain, 1 inverted.
    float shown() const { return shown_; }

private:
    bool fading_ = false;
    float shown_ = 0.0f;
    std::array<std::array<std::uint8_t, 256>, 3> inverted_{};
};

}  // namespace skyrun
