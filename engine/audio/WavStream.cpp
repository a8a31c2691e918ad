#include "engine/audio/WavStream.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace skyrun {
namespace {

// Our files hold their format right at the start; this leaves room for other chunks before it.
constexpr std::size_t kHeadBytes = 4096;
// Frames are read straight into the output, and WAV samples are little-endian.
static_assert(std::endian::native == std::endian::little);

}  // namespace

WavStream::WavStream(const AudioClip& clip)
    : path_(clip.file()),
      file_(path_, std::ios::binary),
      channels_(clip.channels()),
      frames_(clip.frames()) {
    if (!file_) {
        GoSilent("is missing");
        return;
    }
    file_.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(0, file_.tellg()));
    file_.seekg(0, std::ios::beg);
    std::array<std::uint8_t, kHeadBytes> head{};
    file_.read(reinterpret_cast<char*>(head.data()),
               static_cast<std::streamsize>(std::min(size, head.size())));
    const WavLayoutResult parsed =
        WavReader::ParseLayout(std::span(head.data(), std::min(size, head.size())), size);
    if (!parsed.ok()) {
        GoSilent("is unreadable");
        return;
    }
    const WavLayout& layout = parsed.layout;
    if (layout.channels != channels_ || layout.sampleRate != clip.sampleRate() ||
        layout.frames != static_cast<std::size_t>(frames_)) {
        GoSilent("changed since it was read");
        return;
    }
    dataStart_ = layout.dataStart;
}

void WavStream::GoSilent(const char* why) {
    Log::Warning("Sound file '" + path_.string() + "' " + why + "; using silence");
    silent_ = true;
}

int WavStream::Read(int frame, std::span<std::int16_t> out) {
    const int wanted = static_cast<int>(out.size()) / channels_;
    const int count = std::clamp(frames_ - frame, 0, wanted);
    const auto samples = static_cast<std::size_t>(count) * static_cast<std::size_t>(channels_);
    if (!silent_ && count > 0) {
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(dataStart_ + 2u * channels_ * std::size_t(frame)));
        file_.read(reinterpret_cast<char*>(out.data()),
                   static_cast<std::streamsize>(samples * sizeof(std::int16_t)));
        if (static_cast<std::size_t>(file_.gcount()) == samples * sizeof(std::int16_t))
            return count;
        Log::Warning("Sound file '" + path_.string() + "' stopped giving frames at " +
                     std::to_string(frame) + "; using silence");
        silent_ = true;
    }
    std::fill_n(out.begin(), samples, std::int16_t{0});
    return count;
}

}  // namespace skyrun
