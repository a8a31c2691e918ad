/*
 * Reads a clip's frames from disk on demand. The constructor parses the start of the file and
 * accepts the stream only if channels, sample rate and frame count match the clip; Read then seeks
 * to the requested frame and fills the caller's buffer. A short read turns `ok_` off, after which
 * Read gives silence without touching the file.
 */
#include "engine/audio/WavStream.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace skyrun {
namespace {

// Chunks before the frames (format, notes) lie within this much of the start.
constexpr std::size_t kHeadBytes = 64 * 1024;
// Frames are read straight into the output, and WAV samples are little-endian.
static_assert(std::endian::native == std::endian::little);

}  // namespace

WavStream::WavStream(const AudioClip& clip)
    : path_(clip.file()),
      file_(path_, std::ios::binary),
      channels_(clip.channels()),
      frames_(clip.frames()) {
    if (!file_) return;
    file_.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which would become a huge size if it were converted unclamped.
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(0, file_.tellg()));
    file_.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> head(std::min(size, kHeadBytes));
    file_.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const WavLayoutResult parsed = WavReader::ParseLayout(head, size);
    const WavLayout& layout = parsed.layout;
    ok_ = parsed.ok() && layout.channels == channels_ && layout.sampleRate == clip.sampleRate() &&
          layout.frames == static_cast<std::size_t>(frames_);
    dataStart_ = layout.dataStart;
}

int WavStream::Read(int frame, std::span<std::int16_t> out) {
    const int wanted = static_cast<int>(out.size()) / channels_;
    // With 100 frames in the clip, room for 64 and `frame` at 80, this gives 20; past the end the
    // difference is negative and becomes 0.
    const int count = std::clamp(frames_ - frame, 0, wanted);
    const auto samples = static_cast<std::size_t>(count) * static_cast<std::size_t>(channels_);
    if (ok_ && count > 0) {
        // A seek fails while the stream's fail bit is set, so old state is cleared first.
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(dataStart_ + 2u * channels_ * std::size_t(frame)));
        file_.read(reinterpret_cast<char*>(out.data()),
                   static_cast<std::streamsize>(samples * sizeof(std::int16_t)));
        if (static_cast<std::size_t>(file_.gcount()) == samples * sizeof(std::int16_t))
            return count;
        Log::Warning("Sound file '" + path_.string() + "' stopped giving frames at " +
                     std::to_string(frame) + "; using silence");
        ok_ = false;
    }
    // Silence has the same length as the frames it replaces, so the count returned does not depend
    // on whether the file could be read.
    std::fill_n(out.begin(), samples, std::int16_t{0});
    return count;
}

}  // namespace skyrun
