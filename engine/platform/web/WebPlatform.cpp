/*
 * Joins the game loop to the page: each refresh runs the game's frame, then the save check, and
 * the last one also calls the page's end hook. In the other direction the page calls exported C
 * functions that return the reporter's text or queue Escape events in SDL.
 */
#include "engine/platform/web/WebPlatform.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/web/WebMainLoop.h"

namespace skyrun {

namespace {

std::function<std::string()>& StateReporter() {
    // Kept outside any WebPlatform because the exported C function has no object to ask; a later
    // reporter replaces the earlier one.
    static std::function<std::string()> reporter;
    return reporter;
}

void PushEscape(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
}

}  // namespace

WebPlatform::WebPlatform(const std::filesystem::path& saveFolder) : saves_(saveFolder) {
    Platform::SetHaptics(&haptics_);
}

WebPlatform::~WebPlatform() {
    Platform::SetHaptics(nullptr);
}

void WebPlatform::SetStateReporter(std::function<std::string()> reporter) {
    StateReporter() = std::move(reporter);
}

void WebPlatform::Run(std::function<bool()> frame) {
    WebMainLoop::Run([this, frame = std::move(frame)] {
        // The save check runs before the stop answer is returned, so writes made in the last frame
        // are still noticed.
        const bool more = frame();
        saves_.AfterFrame();
        if (!more) EM_ASM({ if (Module.skyrunEnded) Module.skyrunEnded(); });
        return more;
    });
}

}  // namespace skyrun

extern "C" {

// The page's hooks; the text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* skyrun_state() {
    static std::string text;
    auto& reporter = skyrun::StateReporter();
    text = reporter ? reporter() : "{}";
    return text.c_str();
}

// The phone's back gesture or button: the game's back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void skyrun_back() {
    skyrun::PushEscape(SDL_KEYDOWN);
    skyrun::PushEscape(SDL_KEYUP);
}

}
