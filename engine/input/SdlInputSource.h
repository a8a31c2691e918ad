#pragma once
// Input from SDL's event queue: window, keyboard, mouse, touch screen and game controllers.
// Positions are mapped into the game view (pixels from its bottom left), whatever the
// letterboxing and pixel density. F11 and Alt+Enter toggle fullscreen and never reach the
// game. Controllers plugged in at any time work: stick, d-pad and shoulders act as the arrows,
// A as Space, B and Start as Escape.
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "engine/input/InputSource.h"

struct SDL_Window;
union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace skyrun {

class SdlInputSource final : public InputSource {
public:
    // The game view inside the window's drawable area: x, y (top-left origin), width, height.
    using ViewArea = std::function<Vec4()>;

    SdlInputSource(SDL_Window* window, ViewArea view);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(std::vector<InputEvent>& out) override;
    bool minimized() const { return minimized_; }
    // Called on F11 or Alt+Enter.
    void SetFullscreenToggle(std::function<void()> toggle) {
        toggleFullscreen_ = std::move(toggle);
    }
    // Window point (top-left origin) to game-view pixels (bottom-left origin).
    Vec2 ToGameView(float windowX, float windowY) const;

private:
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    void WindowEvent(const SDL_Event& e, std::vector<InputEvent>& out);
    bool KeyEvent(const SDL_Event& e, std::vector<InputEvent>& out);
    void MouseEvent(const SDL_Event& e, std::vector<InputEvent>& out);
    void FingerEvent(const SDL_Event& e, std::vector<InputEvent>& out);
    void ControllerEvent(const SDL_Event& e, std::vector<InputEvent>& out);
    void StickAxis(int axis, int value, std::vector<InputEvent>& out);
    void PushKey(Key key, bool down, std::vector<InputEvent>& out);
    void PushResize(std::vector<InputEvent>& out);
    int FingerId(std::int64_t sdlFinger, bool create);

    SDL_Window* window_;
    ViewArea view_;
    std::function<void()> toggleFullscreen_;
    bool minimized_ = false;
    std::set<int> swallowedKeys_;  // SDL keycodes whose release is swallowed too
    std::map<std::int64_t, int> fingers_;
    std::map<int, SDL_GameController*> controllers_;
    int stickX_ = 0;  // -1, 0, 1 after hysteresis
    int stickY_ = 0;
};

}  // namespace skyrun
