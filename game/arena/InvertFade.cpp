/*
 * Blends the camera's colour curves between plain and inverted while the level director's isInvert
 * flag sets the direction; without the comfort option it leaves the effect alone.
 */
#include "game/arena/InvertFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/scene/GameObject.h"
#include "game/arena/LevelManager.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void InvertFade::Start() {
    fading_ = Saved().LoadComfortOption(ComfortOption::ReduceFlashes);
    // The inverted curves are copied before LateUpdate starts writing blends over them; each blend
    // starts from this copy, so rounding does not build up.
    if (effect) inverted_ = effect->curves;
}

void InvertFade::LateUpdate() {
    if (!fading_ || !level || !effect) return;
    const float step = Time::deltaTime() / kFadeSeconds;
    const float before = shown_;
    shown_ = std::clamp(shown_ + (level->isInvert ? step : -step), 0.0f, 1.0f);
    // The director switches the effect off at the end; it stays on until the fade is out.
    effect->SetEnabled(shown_ > 0.0f);
    if (shown_ == before) return;
    for (std::size_t channel = 0; channel < inverted_.size(); ++channel)
        for (std::size_t value = 0; value < 256; ++value) {
            // An entry of 0 that inverts to 200 becomes 50 when shown_ is 0.25.
            const float plain = static_cast<float>(value);
            const float turned = static_cast<float>(inverted_[channel][value]);
            effect->curves[channel][value] =
                static_cast<std::uint8_t>(std::lround(plain + (turned - plain) * shown_));
        }
}

}  // namespace skyrun
