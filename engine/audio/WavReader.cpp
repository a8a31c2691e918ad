/*
 * Turns the bytes of a RIFF/WAVE file into a layout or into decoded samples. ParseLayout checks
 * the 12-byte header, lets FindChunks walk to the data chunk and pick up the format on the way,
 * then has CheckFormat decide whether that format is supported. Parse runs ParseLayout over the
 * whole file and decodes the samples from where the layout points. Errors travel as strings and an
 * empty one means success, so each step is tested before its results are used.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <optional>

namespace skyrun {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Joins the bytes by hand, lowest first, so neither the machine's byte order nor alignment
// matters. The caller must make sure that four bytes from `at` lie within the span.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bits = 0;
};

std::string CheckFormat(const Format& f) {
    if (f.code != kFormatPcm && f.code != kFormatExtensible)
        return "unsupported encoding (format code " + std::to_string(f.code) + ", need PCM)";
    if (f.bits != 16)
        return "unsupported sample size " + std::to_string(f.bits) + " bits (need 16)";
    if (f.channels != 1 && f.channels != 2)
        return "unsupported channel count " + std::to_string(f.channels);
    if (f.sampleRate < 1000 || f.sampleRate > 192000)
        return "implausible sample rate " + std::to_string(f.sampleRate);
    return {};
}

// Walks the chunk list of a file `fileSize` bytes long whose first bytes are `head`; fills
// `format` and the data chunk's byte range.
std::string FindChunks(std::span<const std::uint8_t> head, std::size_t fileSize,
                       std::optional<Format>& format, std::size_t& dataStart,
                       std::size_t& dataSize) {
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        // The stored size leaves out the 8-byte chunk header and any padding: a 5-byte chunk at
        // offset 12 has its body at 20, and the next chunk starts at 26.
        const std::uint32_t size = ReadU32(head, at + 4);
        const std::size_t body = at + 8;
        if (TagIs(head, at, "fmt ")) {
            // The declared size and the bytes really present are checked apart, since `head` may
            // end in the middle of a chunk. The subtraction cannot wrap, because the loop
            // condition keeps `body` within `head`.
            if (size < 16 || head.size() - body < 16) return "fmt chunk is too short";
            format = Format{ReadU16(head, body), ReadU16(head, body + 2), ReadU32(head, body + 4),
                            ReadU16(head, body + 14)};
        } else if (TagIs(head, at, "data")) {
            // Measured against the whole file, not `head`, so the frames may lie beyond the bytes
            // given. A chunk that declares 1000 bytes with 600 left in the file is cut to 600.
            const std::size_t available = fileSize > body ? fileSize - body : 0;
            dataStart = body;
            dataSize = size <= available ? size : available;
            return {};
        }
        // Chunks are padded to an even length.
        at = body + static_cast<std::size_t>(size) + (size & 1u);
    }
    return "no data chunk";
}

}  // namespace

WavLayoutResult WavReader::ParseLayout(std::span<const std::uint8_t> head, std::size_t fileSize) {
    WavLayoutResult result;
    if (head.size() < 12 || !TagIs(head, 0, "RIFF") || !TagIs(head, 8, "WAVE")) {
        result.error = "not a RIFF/WAVE file";
        return result;
    }
    std::optional<Format> format;
    std::size_t dataSize = 0;
    result.error = FindChunks(head, fileSize, format, result.layout.dataStart, dataSize);
    if (!result.ok()) return result;
    // The walk stops at the data chunk, so a format chunk placed after it is not seen.
    if (!format) {
        result.error = "no fmt chunk before the data";
        return result;
    }
    result.error = CheckFormat(*format);
    if (!result.ok()) return result;
    result.layout.channels = format->channels;
    result.layout.sampleRate = static_cast<int>(format->sampleRate);
    // CheckFormat has already limited channels to 1 or 2, so the divisor is 2 or 4. A partial
    // frame at the end is dropped: 10 bytes of stereo give 2 frames.
    result.layout.frames = dataSize / (2u * format->channels);
    if (result.layout.frames == 0) result.error = "the data chunk holds no samples";
    return result;
}

WavParseResult WavReader::Parse(std::span<const std::uint8_t> bytes) {
    WavParseResult result;
    const WavLayoutResult layout = ParseLayout(bytes, bytes.size());
    result.error = layout.error;
    if (!result.ok()) return result;
    const WavLayout& l = layout.layout;
    result.data.channels = l.channels;
    result.data.sampleRate = l.sampleRate;
    result.data.samples.resize(l.frames * static_cast<std::size_t>(l.channels));
    // The reads stay inside `bytes` because its own size was passed as the file size, which capped
    // the frame count. The cast brings the sign back: 0xFFFF becomes -1.
    for (std::size_t i = 0; i < result.data.samples.size(); ++i)
        result.data.samples[i] = static_cast<std::int16_t>(ReadU16(bytes, l.dataStart + 2 * i));
    return result;
}

}  // namespace skyrun
