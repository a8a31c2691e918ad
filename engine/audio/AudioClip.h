#pragma once
// A sound held in memory as 16-bit PCM frames, loaded from a WAV file or made from samples.
// Clips are used on the main thread only.
#include <cstddef>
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
    // and gives a short silent clip, so the game runs on. The file is read whole to check it,
    // but its samples are held only from the first time an output asks for them.
    static AudioClipPtr Load(const std::filesystem::path& path);
    // A clip over the given interleaved samples (channels 1 or 2).
    static AudioClipPtr FromSamples(std::string name, std::vector<std::int16_t> samples,
                                    int channels, int sampleRate);

    // The file stem (or the given name).
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Frames (samples per channel); kept when the samples are released.
    int frames() const { return frames_; }
    // Length in seconds at pitch 1.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    // Interleaved samples; a clip whose samples were released reads its file again. The
    // reference holds until the next ReleaseSamples.
    const std::vector<std::int16_t>& samples() const;
    // Frees the samples once an output keeps its own copy, so a long track is not held twice.
    // Only a clip read from a file lets go: it is the only one that can get them back.
    void ReleaseSamples() const;
    // Bytes of samples held in memory now (0 once released).
    std::size_t heldBytes() const { return samples_.size() * sizeof(std::int16_t); }
    // False for the silent stand-in of a file that failed to load.
    bool loaded() const { return loaded_; }
    // The WAV file the clip was read from (empty for a clip made in memory).
    const std::filesystem::path& file() const { return file_; }
    // Clips longer than this that come from a file are played from the file a piece at a
    // time (music), so no output holds a whole track.
    static constexpr float kStreamSeconds = 10.0f;
    bool streamed() const { return loaded_ && !file_.empty() && length() > kStreamSeconds; }
    // Unique per clip for the process; backends key their uploaded buffers by it.
    std::uint64_t serial() const { return serial_; }

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate,
              bool loaded, std::filesystem::path file = {});

private:
    void ReadAgain() const;

    std::string name_;
    // Released and read again behind a const clip: what the clip sounds like never changes.
    mutable std::vector<std::int16_t> samples_;
    mutable bool released_ = false;
    std::filesystem::path file_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    int frames_ = 0;
    bool loaded_ = true;
    std::uint64_t serial_ = 0;
};

}  // namespace skyrun
