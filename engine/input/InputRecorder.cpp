#include "engine/input/InputRecorder.h"

#include "engine/core/Time.h"

namespace skyrun {

InputRecorder::InputRecorder(InputSource* inner, const std::filesystem::path& file,
                             const InputTape& header)
    : inner_(inner), out_(file, std::ios::binary | std::ios::trunc) {
    frame_.events.reserve(InputTape::kMaxEventsPerFrame);
    out_ << header.HeaderLine() << '\n' << std::flush;
}

void InputRecorder::Poll(std::vector<InputEvent>& out) {
    const std::size_t first = out.size();
    if (inner_) inner_->Poll(out);
    // The clock ticked just before input is collected, so this is this frame's time.
    frame_.seconds = Time::unscaledDeltaTimeAsDouble();
    frame_.events.assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    // A frame with more events than a tape holds keeps its first ones, as played back.
    if (frame_.events.size() > InputTape::kMaxEventsPerFrame) {
        frame_.events.resize(InputTape::kMaxEventsPerFrame);
        out.resize(first + InputTape::kMaxEventsPerFrame);
    }
    if (out_) out_ << InputTape::FrameLine(frame_) << '\n' << std::flush;
}

}  // namespace skyrun
