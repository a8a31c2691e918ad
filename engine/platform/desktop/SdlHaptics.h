#pragma once
// Haptics on the desktop: a short rumble on the first connected game controller, if any.
#include "engine/platform/IHaptics.h"

struct _SDL_GameController;

namespace skyrun {

class SdlHaptics final : public IHaptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Does nothing while SDL's game-controller support is not started or none is connected.
    void Play(HapticFeedback feedback) override;

private:
    _SDL_GameController* Controller();

    _SDL_GameController* controller_ = nullptr;
};

}  // namespace skyrun
