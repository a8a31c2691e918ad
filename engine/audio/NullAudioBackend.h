#pragma once
// The silent output: plays nothing but keeps every voice's position by the time that passes,
// so is-playing, looping and pitch behave as with a real device (headless runs, no device).
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace skyrun {

class NullAudioBackend : public IAudioBackend {
public:
    const char* name() const override { return "null"; }
    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) override;
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float realSeconds) override;

protected:
    // Hooks for the recording output.
    virtual void OnStarted(VoiceId voice, const AudioClip& clip, const VoiceParams& params);
    virtual void OnParams(VoiceId voice, const VoiceParams& params);
    virtual void OnEnded(VoiceId voice);

private:
    struct Voice {
        double length = 0.0;
        double position = 0.0;
        VoiceParams params;
        bool paused = false;
    };

    VoiceTable<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace skyrun
