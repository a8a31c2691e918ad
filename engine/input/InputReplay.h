#pragma once
// Plays an input recording back: each frame gives the recorded events, and its clock gives the
// recorded real seconds, so a seeded run goes exactly as it went when recorded.
#include <cstddef>
#include <memory>

#include "engine/core/FrameClock.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputTape.h"

namespace skyrun {

class InputReplay final : public InputSource {
public:
    explicit InputReplay(std::shared_ptr<const InputTape> tape);
    // Past the end of the tape there is no more input.
    void Poll(std::vector<InputEvent>& out) override;
    // A clock that ticks the tape's frame times (one nominal frame past its end).
    std::unique_ptr<FrameClock> MakeClock() const;
    long frameCount() const { return static_cast<long>(tape_->frames.size()); }

private:
    std::shared_ptr<const InputTape> tape_;
    std::size_t next_ = 0;
};

}  // namespace skyrun
