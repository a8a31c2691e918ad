#include "engine/audio/NullAudioBackend.h"

#include <cmath>
#include <vector>

namespace skyrun {

VoiceId NullAudioBackend::Start(const AudioClipPtr& clip, const VoiceParams& params) {
    if (!clip) return 0;
    const VoiceId id = nextId_++;
    voices_[id] = Voice{clip->length(), 0.0, params, false};
    OnStarted(id, *clip, params);
    return id;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
    auto found = voices_.find(voice);
    if (found == voices_.end() || found->second.params == params) return;
    found->second.params = params;
    OnParams(voice, params);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.paused = paused;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (voices_.erase(voice) > 0) OnEnded(voice);
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return VoiceState::Stopped;
    return found->second.paused ? VoiceState::Paused : VoiceState::Playing;
}

float NullAudioBackend::Position(VoiceId voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? 0.0f : static_cast<float>(found->second.position);
}

void NullAudioBackend::Advance(float realSeconds) {
    std::vector<VoiceId> ended;
    for (auto& [id, voice] : voices_) {
        if (voice.paused) continue;
        voice.position += static_cast<double>(realSeconds) * voice.params.pitch;
        if (voice.position < voice.length) continue;
        if (voice.params.loop && voice.length > 0.0)
            voice.position = std::fmod(voice.position, voice.length);
        else
            ended.push_back(id);
    }
    for (VoiceId id : ended) Stop(id);
}

void NullAudioBackend::OnStarted(VoiceId, const AudioClip&, const VoiceParams&) {}
void NullAudioBackend::OnParams(VoiceId, const VoiceParams&) {}
void NullAudioBackend::OnEnded(VoiceId) {}

}  // namespace skyrun
