#pragma once
// An app whose audio goes to a recording output, and clips of known length for audio tests.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/AppFixture.h"

namespace skyrun::test {

// A mono clip of `seconds` at 1000 Hz (a constant level, so tests can reason about lengths).
inline AudioClipPtr TestClip(const std::string& name, float seconds) {
    const int frames = static_cast<int>(seconds * 1000.0f + 0.5f);
    return AudioClip::FromSamples(name, std::vector<std::int16_t>(frames, 8000), 1, 1000);
}

class AudioFixture : public AppFixture {
protected:
    AudioFixture() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        recorder = backend.get();
        app.audio().UseBackend(std::move(backend));
    }

    AudioSource* MakeSource(AudioSourceDef def = {}) {
        return world().CreateObject("speaker")->AddComponent<AudioSource>(std::move(def));
    }

    RecordingAudioBackend* recorder = nullptr;
};

}  // namespace skyrun::test
