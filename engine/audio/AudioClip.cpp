#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace skyrun {
namespace {

constexpr int kSilentRate = 44100;
constexpr int kSilentFrames = 441;  // 10 ms: long enough for every backend to accept

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

AudioClipPtr SilentStandIn(std::string name) {
    return std::make_shared<const AudioClip>(
        std::move(name), std::vector<std::int16_t>(kSilentFrames, 0), 1, kSilentRate, false);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels,
                     int sampleRate, bool loaded)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : kSilentRate),
      loaded_(loaded),
      serial_(NextSerial()) {
    if (samples_.size() < static_cast<std::size_t>(channels_)) samples_.assign(channels_, 0);
    samples_.resize(samples_.size() - samples_.size() % channels_);
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Sound file '" + path.string() + "' is missing; using silence");
        return SilentStandIn(name);
    }
    in.seekg(0, std::ios::end);
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    WavParseResult parsed = WavReader::Parse(bytes);
    if (!parsed.ok()) {
        Log::Warning("Sound file '" + path.string() + "' is unreadable: " + parsed.error +
                     "; using silence");
        return SilentStandIn(name);
    }
    return std::make_shared<const AudioClip>(name, std::move(parsed.data.samples),
                                             parsed.data.channels, parsed.data.sampleRate, true);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                    int channels, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels,
                                             sampleRate, true);
}

}  // namespace skyrun
