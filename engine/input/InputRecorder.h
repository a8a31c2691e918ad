#pragma once
// Passes another source's input on unchanged and writes each frame of it, with the frame's real
// seconds, to an input recording (see InputTape). Each line is flushed as it is written, so a
// run that crashes leaves the recording of every frame before the crash.
#include <filesystem>
#include <fstream>

#include "engine/input/InputSource.h"
#include "engine/input/InputTape.h"

namespace skyrun {

class InputRecorder final : public InputSource {
public:
    // `inner` (not owned, may be null) is the source to record; `header` gives the tape's
    // seed, window and options (its frames are not used).
    InputRecorder(InputSource* inner, const std::filesystem::path& file, const InputTape& header);
    // False when the file could not be written.
    bool IsOpen() const { return static_cast<bool>(out_); }
    void Poll(std::vector<InputEvent>& out) override;

private:
    InputSource* inner_;
    std::ofstream out_;
    InputTapeFrame frame_;
};

}  // namespace skyrun
