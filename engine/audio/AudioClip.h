#pragma once
// A sound held in memory as 16-bit PCM frames, loaded from a WAV file or made from samples.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace skyrun {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Loads a 16-bit PCM WAV (mono or stereo); a missing or bad file logs a warning naming it
    // and gives a short silent clip, so the game runs on.
    static AudioClipPtr Load(const std::filesystem::path& path);
    // A clip over the given interleaved samples (channels 1 or 2).
    static AudioClipPtr FromSamples(std::string name, std::vector<std::int16_t> samples,
                                    int channels, int sampleRate);

    // The file stem (or the given name).
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Frames (samples per channel).
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    // Length in seconds at pitch 1.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    // Interleaved samples.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    // False for the silent stand-in of a file that failed to load.
    bool loaded() const { return loaded_; }
    // Unique per clip for the process; backends key their uploaded buffers by it.
    std::uint64_t serial() const { return serial_; }

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate,
              bool loaded);

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    bool loaded_ = true;
    std::uint64_t serial_ = 0;
};

}  // namespace skyrun
