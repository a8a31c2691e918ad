#pragma once
// Reads a clip's frames from its WAV file a piece at a time, so a long track plays without
// being held whole. A stream that cannot find the clip's frames in the file (gone, changed,
// its format chunk past the first 64 kB) is not ok; the caller then plays the clip whole, which
// reports the file. A file that stops giving frames later gives silence and one warning.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/audio/AudioClip.h"

namespace skyrun {

class WavStream {
public:
    explicit WavStream(const AudioClip& clip);

    // True when the file holds the clip's frames where the stream can read them.
    bool ok() const { return ok_; }
    // Fills `out` with whole frames from `frame` on; the frames written (fewer near the end,
    // none past it).
    int Read(int frame, std::span<std::int16_t> out);

private:
    std::filesystem::path path_;
    std::ifstream file_;
    std::size_t dataStart_ = 0;
    int channels_ = 1;
    int frames_ = 0;
    bool ok_ = false;
};

}  // namespace skyrun
