/*
 * Keeps a log of voices: the start hook appends an entry, and the params and end hooks look that
 * entry up by id and change it in place. An ended voice keeps its entry, so CountStarts still
 * counts it and Last can still return it. Playing hands out copies, while Last points into the
 * vector, so its pointer is good only until another start, which may move the entries.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace skyrun {

std::vector<RecordedVoice> RecordingAudioBackend::Playing() const {
    std::vector<RecordedVoice> playing;
    for (const RecordedVoice& voice : voices_)
        if (!voice.ended) playing.push_back(voice);
    return playing;
}

int RecordingAudioBackend::CountStarts(const std::string& clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const RecordedVoice& v) { return v.clip == clip; }));
}

const RecordedVoice* RecordingAudioBackend::Last(const std::string& clip) const {
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->clip == clip) return &*it;
    return nullptr;
}

void RecordingAudioBackend::OnStarted(VoiceId voice, const AudioClip& clip,
                                      const VoiceParams& params) {
    // The starting params fill both `started` and `current`; OnParams later overwrites only
    // `current`, so the two can be compared.
    voices_.push_back(RecordedVoice{voice, clip.name(), params, params, false});
}

void RecordingAudioBackend::OnParams(VoiceId voice, const VoiceParams& params) {
    if (RecordedVoice* found = Find(voice)) found->current = params;
}

void RecordingAudioBackend::OnEnded(VoiceId voice) {
    if (RecordedVoice* found = Find(voice)) found->ended = true;
}

RecordedVoice* RecordingAudioBackend::Find(VoiceId voice) {
    // Ids are never reused, so the latest entry with the id is the voice.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->id == voice) return &*it;
    return nullptr;
}

}  // namespace skyrun
