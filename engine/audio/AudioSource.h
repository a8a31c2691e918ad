#pragma once
// A component that plays sounds: one clip (looping or not) with a volume, a pitch and an output
// mixer group, plus one-shots that overlap whatever already plays on it. Changing volume or
// pitch affects everything it is playing at once. Disabling or destroying it stops its sounds;
// with playOnAwake it starts its clip each time it is enabled.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/BlockRecycler.h"
#include "engine/scene/Component.h"

namespace skyrun {

struct AudioSourceDef {
    AudioClipPtr clip{};
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool playOnAwake = false;
    AudioMixerGroup output{};
};

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioSourceDef def);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const AudioClipPtr& clip() const { return def_.clip; }
    // Takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { def_.clip = std::move(clip); }
    bool loop() const { return def_.loop; }
    void SetLoop(bool loop);
    float volume() const { return def_.volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float pitch() const { return def_.pitch; }
    // Clamped to [0.05, 3].
    void SetPitch(float pitch);
    bool playOnAwake() const { return def_.playOnAwake; }
    void SetPlayOnAwake(bool play) { def_.playOnAwake = play; }
    const AudioMixerGroup& outputAudioMixerGroup() const { return def_.output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group);

    // (Re)starts the clip from its beginning; one-shots keep playing.
    void Play();
    // Plays `clip` once over whatever plays, at volume() * `volumeScale`.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot plays (not while paused).
    bool isPlaying() const;
    // Seconds into the clip (0 when it is not playing).
    float time() const;
    // Sounds of this source that have not ended (clip and one-shots).
    int playingVoices() const;

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
    };

    // The main clip passes its loop flag; one-shots never loop.
    VoiceSettings Settings(float volumeScale = 1.0f, bool loop = false) const;
    void Refresh();
    void SetPaused(bool paused);
    void PruneOneShots();

    AudioSourceDef def_;
    VoiceId main_ = 0;
    static constexpr std::size_t kExpectedOneShots = 4;
    std::vector<OneShot, RecyclingAllocator<OneShot>> oneShots_;
};

}  // namespace skyrun
