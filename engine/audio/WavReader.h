#pragma once
// Reads the 16-bit PCM WAV files our synthesiser writes (RIFF chunks, mono or stereo).
#include <cstddef>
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

// Where a WAV file's frames lie, read from its first bytes alone.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    std::size_t dataStart = 0;  // byte offset of the first frame
    std::size_t frames = 0;
};

struct WavLayoutResult {
    WavLayout layout;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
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
    // The layout from the first bytes of a file `fileSize` bytes long (the chunks before the
    // data must lie within `head`).
    static WavLayoutResult ParseLayout(std::span<const std::uint8_t> head, std::size_t fileSize);
};

}  // namespace skyrun
