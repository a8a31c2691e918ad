/*
 * Drains SDL's event queue and rewrites each event the game cares about as an InputEvent.
 * Translate sorts events by kind and passes them to a handler for windows, keys, mouse, fingers or
 * controllers. Pointer positions go through ToGameView, while controller buttons and the left
 * stick become key presses through PushKey. Some state lasts between events: which fingers are
 * down, which key releases to swallow, which controllers are open and where the stick last stood.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace skyrun {

namespace {

// Several codes may share one Key: the Android back button acts as Escape, and the keypad's Enter
// as Enter. Whatever is not listed becomes Unknown, which PushKey drops.
Key MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_k:
            return Key::K;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F11:
            return Key::F11;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

// Controller buttons borrow keyboard keys, so the game needs no separate controller handling: A
// acts as Space, and the shoulder buttons double the pad's left and right.
Key MapButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Space;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

// Any other button, such as a side button, counts as Left.
MouseButton MapMouse(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window, ViewArea view)
    : window_(window), view_(std::move(view)) {
    // A failure here is only logged; keyboard, mouse and touch do not depend on this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("game controllers unavailable: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    // Controllers must be closed while the subsystem that opened them is still running.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Vec2 SdlInputSource::ToGameView(float windowX, float windowY) const {
    // Starting all sizes at 1 makes the scale 1 when there is no window.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetWindowSizeInPixels(window_, &dw, &dh);
    }
    // Window points to drawable pixels (high-DPI), then into the letterboxed view.
    const float px = windowX * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    const float py = windowY * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    // The view is x, y, width and height in pixels, with y measured from the top; without a view
    // function the whole window is used. Take a window of 800x600 points and 1600x1200 pixels with
    // a view of (0, 150, 1600, 900): the point (400, 300) becomes pixel (800, 600), then (800, 900
    // - (600 - 150)) = (800, 450). Nothing is clamped, so a point on the bars lands outside the
    // view; pixel row 100 gives y = 950.
    const Vec4 v = view_ ? view_() : Vec4(0, 0, static_cast<float>(dw), static_cast<float>(dh));
    return {px - v.x, v.w - (py - v.y)};
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

// The shared exit for keyboard, controller buttons and stick, so unmapped input from any of them
// stops here.
void SdlInputSource::PushKey(Key key, bool down, std::vector<InputEvent>& out) {
    if (key == Key::Unknown) return;
    InputEvent event;
    event.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    event.key = key;
    out.push_back(event);
}

// Reports the size of the game view, not of the window, cut to whole pixels. Without a view
// function no resize is sent.
void SdlInputSource::PushResize(std::vector<InputEvent>& out) {
    if (!view_) return;
    const Vec4 v = view_();
    InputEvent event;
    event.type = InputEvent::Type::Resize;
    event.width = static_cast<int>(v.z);
    event.height = static_cast<int>(v.w);
    out.push_back(event);
}

void SdlInputSource::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.push_back({InputEvent::Type::Quit});
            break;
        case SDL_WINDOWEVENT:
            WindowEvent(e, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            KeyEvent(e, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            MouseEvent(e, out);
            break;
        case SDL_MOUSEWHEEL:
            // SDL reverses the sign for flipped ("natural") scrolling, so negating it keeps
            // positive meaning away from the user.
            out.push_back({.type = InputEvent::Type::MouseWheel,
                           .wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                        ? -e.wheel.preciseY
                                        : e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            FingerEvent(e, out);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            ControllerEvent(e, out);
            break;
        default:
            break;
    }
}

void SdlInputSource::WindowEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back({InputEvent::Type::FocusGained});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back({InputEvent::Type::FocusLost});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            PushResize(out);
            break;
        default:
            break;
    }
}

// Returns true when the window kept the key for itself, false when it was passed on or was an
// auto-repeat.
bool SdlInputSource::KeyEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    const SDL_Keycode code = e.key.keysym.sym;
    const bool down = e.type == SDL_KEYDOWN;
    if (down && e.key.repeat) return false;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    // F11 toggles by itself, Enter only with Alt held. The Alt press still reaches the game as its
    // own key.
    const bool toggle = code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER));
    if (down && toggle) {
        // The toggle belongs to the window; its press and release never reach the game.
        swallowedKeys_.insert(code);
        if (toggleFullscreen_) toggleFullscreen_();
        return true;
    }
    // The release is matched by key code, not by testing Alt again: if Alt is let go before Enter,
    // Enter's release arrives without the modifier but is still swallowed.
    if (!down && swallowedKeys_.erase(code)) return true;
    PushKey(MapKey(code), down, out);
    return false;
}

// Motion and button events sit in different members of SDL's event union, so the type decides
// which one may be read.
void SdlInputSource::MouseEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    // A touch screen also reports its fingers as a mouse; the finger events already cover it.
    if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID
                                  : e.button.which == SDL_TOUCH_MOUSEID)
        return;
    InputEvent event;
    if (e.type == SDL_MOUSEMOTION) {
        event.type = InputEvent::Type::MouseMove;
        event.position = ToGameView(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    } else {
        event.type =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        event.button = MapMouse(e.button.button);
        event.position = ToGameView(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    }
    out.push_back(event);
}

// Maps SDL's finger ids, which can be large, to small ones. With fingers 0 and 1 down, lifting 0
// frees it and the next finger down gets 0 again. An unknown finger gives -1 unless create is set.
int SdlInputSource::FingerId(std::int64_t sdlFinger, bool create) {
    const auto found = fingers_.find(sdlFinger);
    if (found != fingers_.end()) return found->second;
    if (!create) return -1;
    // Lowest free id, so the first finger down is 0 as on a phone.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& finger) { return finger.second == id; }))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputSource::FingerEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    const bool down = e.type == SDL_FINGERDOWN;
    const int id = FingerId(e.tfinger.fingerId, down);
    // A move or lift from a finger whose press was not seen is dropped.
    if (id < 0) return;
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    InputEvent event;
    event.type = down                     ? InputEvent::Type::FingerDown
                 : e.type == SDL_FINGERUP ? InputEvent::Type::FingerUp
                                          : InputEvent::Type::FingerMove;
    event.fingerId = id;
    // SDL gives finger positions as fractions of the window from 0 to 1, so they are scaled to
    // window points, the unit ToGameView expects.
    event.position =
        ToGameView(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
    out.push_back(event);
    // The id is released only after the lift has been queued under it.
    if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
}

void SdlInputSource::ControllerEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index; for a removed one it is an instance id.
        // The map is therefore keyed by the instance id, so that removal finds the right
        // controller.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto found = controllers_.find(e.cdevice.which);
        if (found != controllers_.end()) {
            SDL_GameControllerClose(found->second);
            controllers_.erase(found);
        }
    } else if (e.type == SDL_CONTROLLERAXISMOTION) {
        StickAxis(e.caxis.axis, e.caxis.value, out);
    } else {
        PushKey(MapButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN, out);
    }
}

void SdlInputSource::StickAxis(int axis, int value, std::vector<InputEvent>& out) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // Hysteresis: press past half way, release below a third, so a resting stick never flickers.
    const float v = static_cast<float>(value) / 32767.0f;
    // The state is -1, 0 or 1 for each axis, and keys are sent only when it changes.
    int& state = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
    // Starting from the old state leaves it standing between the two thresholds. A value of 20000
    // (0.61) presses, 13000 (0.40) then changes nothing, and 10000 (0.31) releases.
    int next = state;
    if (v > 0.5f)
        next = 1;
    else if (v < -0.5f)
        next = -1;
    else if (std::abs(v) < 0.33f)
        next = 0;
    if (next == state) return;
    // SDL's vertical axis grows downwards, so a positive value means Down.
    const Key negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? Key::Left : Key::Up;
    const Key positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? Key::Right : Key::Down;
    // The old direction is released before the new one is pressed, so a stick thrown from right to
    // left in one event does not leave both keys held.
    if (state != 0) PushKey(state < 0 ? negative : positive, false, out);
    if (next != 0) PushKey(next < 0 ? negative : positive, true, out);
    state = next;
}

}  // namespace skyrun
