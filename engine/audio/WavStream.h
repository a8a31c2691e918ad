#pragma once
// Reads a clip's frames from its WAV file a piece at a time, so a long track plays without
// being held whole. A file that went away or changed since the clip was read gives silence of
// the clip's length and one warning, so the voice keeps its timing.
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

    // Fills `out` with whole frames from `frame` on; the frames written (fewer near the end,
    // none past it).
    int Read(int frame, std::span<std::int16_t> out);

private:
    void GoSilent(const char* why);

    std::filesystem::path path_;
    std::ifstream file_;
    std::size_t dataStart_ = 0;
    int channels_ = 1;
    int frames_ = 0;
    bool silent_ = false;
};

}  // namespace skyrun
