#pragma once
// Writes 16-bit PCM WAV files (the synthesiser's output, recorded mixdowns). Depends on nothing
// but the standard library, so the build's sound tool compiles it on its own.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace skyrun {

class WavWriter {
public:
    // The bytes of a whole WAV file holding `samples` (interleaved when channels is 2).
    static std::vector<std::uint8_t> Encode(std::span<const std::int16_t> samples, int channels,
                                            int sampleRate);
    // Writes the file; false when it could not be written.
    static bool Write(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                      int channels, int sampleRate);
};

}  // namespace skyrun
