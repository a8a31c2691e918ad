/*
 * Keeps silent voices in a table and moves each unpaused one along its clip by real time
 * multiplied by pitch. A voice lives from Start until Stop, or until Advance carries it to its
 * length without a loop; after that, lookups report Stopped and position 0. The empty hooks let a
 * subclass observe starts, changed settings and ends.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

namespace skyrun {

VoiceId NullAudioBackend::Start(const AudioClipPtr& clip, const VoiceParams& params) {
    if (!clip) return 0;
    const VoiceId id = nextId_++;
    voices_.Add(id, Voice{clip->length(), 0.0, params, false});
    OnStarted(id, *clip, params);
    return id;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
    Voice* found = voices_.Find(voice);
    if (!found || found->params == params) return;
    found->params = params;
    OnParams(voice, params);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* found = voices_.Find(voice)) found->paused = paused;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (voices_.Erase(voice)) OnEnded(voice);
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
    const Voice* found = voices_.Find(voice);
    if (!found) return VoiceState::Stopped;
    return found->paused ? VoiceState::Paused : VoiceState::Playing;
}

float NullAudioBackend::Position(VoiceId voice) const {
    const Voice* found = voices_.Find(voice);
    return found ? static_cast<float>(found->position) : 0.0f;
}

void NullAudioBackend::Advance(float realSeconds) {
    voices_.EraseIf([this, realSeconds](VoiceId id, Voice& voice) {
        if (voice.paused) return false;
        voice.position += static_cast<double>(realSeconds) * voice.params.pitch;
        if (voice.position < voice.length) return false;
        // A zero-length clip ends even when looping, because fmod by zero would give NaN.
        if (voice.params.loop && voice.length > 0.0) {
            // The overshoot is kept so loops stay in time: length 2.0 and position 2.3 continue at
            // 0.3.
            voice.position = std::fmod(voice.position, voice.length);
            return false;
        }
        OnEnded(id);
        return true;
    });
}

void NullAudioBackend::OnStarted(VoiceId, const AudioClip&, const VoiceParams&) {}
void NullAudioBackend::OnParams(VoiceId, const VoiceParams&) {}
void NullAudioBackend::OnEnded(VoiceId) {}

}  // namespace skyrun
