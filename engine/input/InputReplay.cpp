/*
 * Feeds a tape back through two separate cursors, one for events in Poll and one for seconds in
 * the clock, which stay in step only if each is advanced once per frame.
 */
#include "engine/input/InputReplay.h"

#include <utility>

namespace skyrun {

namespace {

class TapeClock final : public FrameClock {
public:
    // Sharing ownership of the tape lets the clock outlive the InputReplay that made it.
    explicit TapeClock(std::shared_ptr<const InputTape> tape) : tape_(std::move(tape)) {}
    double Tick() override {
        const auto& frames = tape_->frames;
        return next_ < frames.size() ? frames[next_++].seconds : 1.0 / 60.0;
    }

private:
    std::shared_ptr<const InputTape> tape_;
    std::size_t next_ = 0;
};

}  // namespace

InputReplay::InputReplay(std::shared_ptr<const InputTape> tape) : tape_(std::move(tape)) {}

void InputReplay::Poll(std::vector<InputEvent>& out) {
    if (next_ >= tape_->frames.size()) return;
    const auto& events = tape_->frames[next_++].events;
    out.insert(out.end(), events.begin(), events.end());
}

std::unique_ptr<FrameClock> InputReplay::MakeClock() const {
    return std::make_unique<TapeClock>(tape_);
}

}  // namespace skyrun
