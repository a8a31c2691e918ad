#pragma once
// Plays voices through OpenAL Soft: one AL source per voice from a reused pool, clip buffers
// uploaded once per clip (long clips streamed from their file instead), the mixer's low-pass
// as an EFX direct filter on the source. A stopped voice fades out over kFadeSeconds before its
// source stops, and a loop fades in as it starts: a loop begins mid-waveform, and a sound cut
// from its level to silence at once is heard as a click.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceTable.h"
#include "engine/audio/OpenALDevice.h"
#include "engine/audio/OpenALStream.h"

namespace skyrun {

class OpenALBackend : public IAudioBackend {
public:
    // Plays on `device` (owned).
    explicit OpenALBackend(std::unique_ptr<OpenALDevice> device);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    const char* name() const override { return "openal"; }
    // Uploads a whole clip's buffer (a streamed one is read as it plays).
    void Prepare(const AudioClipPtr& clip) override;
    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) override;
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float realSeconds) override;
    bool lost() const override { return !device_->connected(); }

    OpenALDevice& device() { return *device_; }
    // Whole clips' buffers and streams' pieces.
    std::size_t heldBytes() const override;
    // Most voices playing at once (fading ones too); further starts are refused.
    static constexpr int kMaxVoices = 64;
    // Length of the fade of a stop and of a loop's start (real seconds).
    static constexpr float kFadeSeconds = 0.06f;
    // The cutoff a low-pass gain is measured at (OpenAL Soft's reference frequency).
    static constexpr float kFilterReferenceHz = 5000.0f;
    // High-frequency gain at the reference that stands for `cutoffHz`: that of a one-pole
    // low-pass, scaled so an unfiltered cutoff gives exactly 1.
    static float HighFrequencyGain(float cutoffHz);

private:
    struct Channel {
        ALuint source = 0;
        ALuint filter = 0;
    };
    struct Voice {
        Channel channel;
        AudioClipPtr clip;
        VoiceParams params;
        std::unique_ptr<OpenALStream> stream;  // only for a streamed clip
        float fade = 1.0f;                     // share of the gain let through
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
        std::size_t bytes = 0;
    };

    bool TakeChannel(Channel& channel);
    void Release(const Channel& channel);
    ALuint BufferFor(const AudioClipPtr& clip);
    void Apply(const Voice& voice);
    // Feeds a streamed voice; false once it has played out.
    bool KeepPlaying(const Voice& voice);
    // The stream for a long clip, or null to play it from one whole buffer.
    static std::unique_ptr<OpenALStream> StreamFor(const AudioClipPtr& clip);
    void PurgeBuffers();

    std::unique_ptr<OpenALDevice> device_;
    VoiceTable<Voice> voices_;
    // Stopped voices on their way out; no longer reachable by id.
    std::vector<Voice> fading_;
    std::unordered_map<std::uint64_t, Buffer> buffers_;
    std::vector<Channel> freeChannels_;
    int channelsMade_ = 0;
    VoiceId nextId_ = 1;
    bool warnedFull_ = false;
};

}  // namespace skyrun
