#pragma once
// The sound output the audio system drives: starts, adjusts and stops voices (one playing clip
// each). Implementations: OpenAL Soft, a silent null output and a recording output for tests.
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace skyrun {

using VoiceId = std::uint32_t;  // 0 is never a voice

// Above this a low-pass cutoff means "no filtering".
inline constexpr float kNoLowPassHz = 22000.0f;

// What a voice sounds like right now, after its source and mixer group are combined.
struct VoiceParams {
    float gain = 1.0f;                     // linear, 0 = silent
    float pitch = 1.0f;                    // playback rate, 1 = as recorded
    float lowPassCutoffHz = kNoLowPassHz;  // kNoLowPassHz or above: unfiltered
    bool loop = false;

    bool operator==(const VoiceParams&) const = default;
};

enum class VoiceState { Playing, Paused, Stopped };

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Short name for logs ("openal", "null", "recording").
    virtual const char* name() const = 0;
    // Starts `clip` from its beginning; 0 when no voice could be started.
    virtual VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) = 0;
    virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Ends the voice at once; its id is not used again.
    virtual void Stop(VoiceId voice) = 0;
    // Stopped once the voice ended by itself or was stopped (or is unknown).
    virtual VoiceState State(VoiceId voice) const = 0;
    // Seconds into the clip (0 for an unknown voice).
    virtual float Position(VoiceId voice) const = 0;
    // Called once per frame with the real time that passed; must not block.
    virtual void Advance(float realSeconds) = 0;
    // True once the output device went away (unplugged, sound server gone).
    virtual bool lost() const { return false; }
    // Called when a clip is loaded: an output that keeps its own copy of clips takes it now,
    // while the scene loads, rather than reading the file the first time the clip plays.
    virtual void Prepare(const AudioClipPtr&) {}
    // Bytes of samples the output keeps of its own (0 for outputs that keep none).
    virtual std::size_t heldBytes() const { return 0; }
};

}  // namespace skyrun
