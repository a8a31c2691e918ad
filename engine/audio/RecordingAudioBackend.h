#pragma once
// A silent output for tests that remembers what played: each voice's clip, the level and pitch
// it started with, what it sounds like now and whether it still plays.
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

namespace skyrun {

struct RecordedVoice {
    VoiceId id = 0;
    std::string clip;
    VoiceParams started;  // as it began
    VoiceParams current;  // as it is now (or was when it ended)
    bool ended = false;
};

class RecordingAudioBackend : public NullAudioBackend {
public:
    const char* name() const override { return "recording"; }

    // Every voice ever started, in order.
    const std::vector<RecordedVoice>& voices() const { return voices_; }
    // Voices that have not ended.
    std::vector<RecordedVoice> Playing() const;
    // Number of voices ever started with the clip named `clip`.
    int CountStarts(const std::string& clip) const;
    // The most recent voice of `clip`; nullptr when it never played.
    const RecordedVoice* Last(const std::string& clip) const;

protected:
    void OnStarted(VoiceId voice, const AudioClip& clip, const VoiceParams& params) override;
    void OnParams(VoiceId voice, const VoiceParams& params) override;
    void OnEnded(VoiceId voice) override;

private:
    RecordedVoice* Find(VoiceId voice);

    std::vector<RecordedVoice> voices_;
};

}  // namespace skyrun
