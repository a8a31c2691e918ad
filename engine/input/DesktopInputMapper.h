#pragma once
// The desktop stand-in for a touch screen, wrapped around another input source: the left
// mouse button held = a touch at the pointer; Left/A = the left half held, Right/D = the right
// half, Up/W/Space = both halves. Raw events pass through unchanged; the made-up touches use
// finger ids from kFirstSyntheticFinger up. Losing focus lifts every made-up touch.
#include <array>
#include <vector>

#include "engine/input/InputSource.h"

namespace skyrun {

class DesktopInputMapper final : public InputSource {
public:
    static constexpr int kMouseFinger = kFirstSyntheticFinger;
    static constexpr int kLeftFinger = kFirstSyntheticFinger + 1;
    static constexpr int kRightFinger = kFirstSyntheticFinger + 2;

    // `inner` is not owned.
    explicit DesktopInputMapper(InputSource& inner) : inner_(inner) {}
    void Poll(std::vector<InputEvent>& out) override;
    // Where the left and right half touches are placed (centre of each half, mid height).
    static Vec2 HalfPosition(bool right);

private:
    void Map(const InputEvent& event, std::vector<InputEvent>& out);
    void MapKey(Key key, bool down, std::vector<InputEvent>& out);
    void UpdateHalves(std::vector<InputEvent>& out);
    void LiftAll(std::vector<InputEvent>& out);

    InputSource& inner_;
    std::vector<InputEvent> raw_;
    bool mouseHeld_ = false;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    bool leftTouch_ = false;
    bool rightTouch_ = false;
};

}  // namespace skyrun
