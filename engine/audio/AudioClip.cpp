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

// The parsed file, or an error that says why not ("is missing", "is unreadable: ...").
WavParseResult ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        WavParseResult missing;
        missing.error = "is missing";
        return missing;
    }
    in.seekg(0, std::ios::end);
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    WavParseResult parsed = WavReader::Parse(bytes);
    if (!parsed.ok()) parsed.error = "is unreadable: " + parsed.error;
    return parsed;
}

// Whole frames only, and at least one, so every backend accepts the clip.
std::vector<std::int16_t> WholeFrames(std::vector<std::int16_t> samples, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    if (samples.size() < width) samples.assign(width, 0);
    samples.resize(samples.size() - samples.size() % width);
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels,
                     int sampleRate, bool loaded, std::filesystem::path file)
    : name_(std::move(name)),
      file_(std::move(file)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : kSilentRate),
      loaded_(loaded),
      serial_(NextSerial()) {
    samples_ = WholeFrames(std::move(samples), channels_);
    frames_ = static_cast<int>(samples_.size()) / channels_;
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    WavParseResult parsed = ReadWav(path);
    if (!parsed.ok()) {
        Log::Warning("Sound file '" + path.string() + "' " + parsed.error + "; using silence");
        return SilentStandIn(name);
    }
    auto clip = std::make_shared<const AudioClip>(name, std::move(parsed.data.samples),
                                                  parsed.data.channels, parsed.data.sampleRate,
                                                  true, path);
    // Read once to know the file is sound and how long it is; the samples come back when an
    // output first plays the clip, so a silent output or a sound never played holds none.
    clip->ReleaseSamples();
    return clip;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                    int channels, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels,
                                             sampleRate, true);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (released_) ReadAgain();
    return samples_;
}

void AudioClip::ReleaseSamples() const {
    if (file_.empty() || !loaded_) return;
    std::vector<std::int16_t>().swap(samples_);
    released_ = true;
}

void AudioClip::ReadAgain() const {
    released_ = false;
    WavParseResult parsed = ReadWav(file_);
    const std::size_t count = static_cast<std::size_t>(frames_) * channels_;
    if (parsed.ok() && parsed.data.channels == channels_ && parsed.data.sampleRate == sampleRate_) {
        std::vector<std::int16_t> samples = WholeFrames(std::move(parsed.data.samples), channels_);
        if (samples.size() == count) {
            samples_ = std::move(samples);
            return;
        }
    }
    // The file changed or went away since it was first read: silence of the same length keeps
    // every voice's timing as it was.
    Log::Warning("Sound file '" + file_.string() + "' " +
                 (parsed.ok() ? std::string("changed since it was read") : parsed.error) +
                 "; using silence");
    samples_.assign(count, 0);
}

}  // namespace skyrun
