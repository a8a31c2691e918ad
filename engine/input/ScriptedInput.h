#pragma once
// Input a test writes ahead of time; each call queues events for the next frame.
#include <vector>

#include "engine/input/InputSource.h"

namespace skyrun {

class ScriptedInput final : public InputSource {
public:
    void Poll(std::vector<InputEvent>& out) override;

    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Down now, up one frame later is up to the test: this queues both in one frame.
    void KeyPress(Key key);
    void MouseDown(MouseButton button, Vec2 position);
    void MouseUp(MouseButton button, Vec2 position);
    void MouseMove(Vec2 position);
    void MouseWheel(float notches);
    void Focus(bool hasFocus);
    void Resize(int width, int height);
    void Quit();

private:
    std::vector<InputEvent> queued_;
};

}  // namespace skyrun
