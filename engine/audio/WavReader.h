#pragma once
// Reads the 16-bit PCM WAV files our synthesiser writes (RIFF chunks, mono or stereo).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace skyrun {

// Decoded PCM frames of one WAV file.
struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved when stereo
};

// Result of parsing: the data, or an error that says what was wrong.
struct WavParseResult {
    WavData data;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

class WavReader {
public:
    // Parses the bytes of a whole WAV file.
    static WavParseResult Parse(std::span<const std::uint8_t> bytes);
};

}  // namespace skyrun
