/*
 * Plays a feedback kind as a short rumble, taking motor strengths and length from a fixed table.
 * The controller is opened at first use and kept until it is found detached, when the next one is
 * searched for. SDL's game-controller support must be started elsewhere, since this code only
 * checks for it.
 */
#include "engine/platform/desktop/SdlHaptics.h"

#include <SDL.h>

namespace skyrun {

namespace {
// The strengths span the full Uint16 range, so 0x8000 is about half power.
struct Rumble {
    Uint16 low;   // the heavy motor
    Uint16 high;  // the light motor
    Uint32 ms;
};

Rumble RumbleFor(HapticFeedback feedback) {
    switch (feedback) {
        case HapticFeedback::Success:
            return {0x2000, 0x6000, 60};
        case HapticFeedback::Warning:
            return {0x5000, 0x5000, 120};
        case HapticFeedback::Error:
            return {0xA000, 0x8000, 200};
        case HapticFeedback::Light:
            return {0x0000, 0x4000, 30};
        case HapticFeedback::Medium:
            return {0x4000, 0x8000, 45};
        case HapticFeedback::Heavy:
            return {0xC000, 0xC000, 70};
        case HapticFeedback::Selection:
            return {0x0000, 0x2000, 15};
    }
    // Reached only by a value that no case handles; zero strengths give no rumble.
    return {0, 0, 0};
}
}  // namespace

SdlHaptics::~SdlHaptics() {
    // When SDL shuts this subsystem down it closes its controllers itself, so the handle is closed
    // here only while the subsystem still runs.
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
}

SDL_GameController* SdlHaptics::Controller() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    // Stops at the first controller that opens. A failed open leaves the pointer null, so the
    // search goes on to the next index.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

void SdlHaptics::Play(HapticFeedback feedback) {
    SDL_GameController* controller = Controller();
    if (!controller) return;
    Rumble rumble = RumbleFor(feedback);
    SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.ms);
}

}  // namespace skyrun
