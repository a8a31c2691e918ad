#pragma once
// The sound output and every playing voice; advanced once per frame on real time, so mixer
// transitions and sounds go on while the game is paused. Never blocks: OpenAL Soft mixes on
// its own thread and this only hands it changed settings.
//
// The output is chosen when the system is made: OpenAL Soft's default device unless the
// environment variable SKYRUN_AUDIO is "null" or SetDriverPreference(AudioDriver::Null) was
// called (headless runs, tests). When no device opens the null output is used, with one
// warning per process, and the game runs silent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace skyrun {

enum class AudioDriver { Auto, OpenAL, Null };

// How a voice should sound, before its mixer group is applied.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    AudioMixerGroup output{};
};

class AudioSystem {
public:
    using DeviceOpener = std::function<std::unique_ptr<IAudioBackend>(std::string& error)>;

    // Opens the preferred output (see above).
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently made system still alive; nullptr when there is none.
    static AudioSystem* Current();
    // The output later systems open; SKYRUN_AUDIO ("null", "openal", "auto") overrides it.
    static void SetDriverPreference(AudioDriver driver);
    static AudioDriver driverPreference();
    // The output for `driver`: the null output for Null, else what `openDevice` gives; when it
    // gives nothing, the null output and one warning with its reason.
    static std::unique_ptr<IAudioBackend> OpenBackend(AudioDriver driver,
                                                      const DeviceOpener& openDevice);

    // Advances voices, fades and snapshot transitions.
    void Update(float realSeconds);

    IAudioBackend& backend() { return *backend_; }
    const IAudioBackend& backend() const { return *backend_; }
    // Swaps the output (tests install a recording one); every voice ends.
    void UseBackend(std::unique_ptr<IAudioBackend> backend);

    // The mixer called `name`, read from <content>/sound/mixers/<name>.json on first use
    // (the standard mixer with a warning when that file is missing or bad).
    std::shared_ptr<AudioMixer> Mixer(std::string_view name);
    // Lets a mixer built in code advance with the others (kept until the system ends).
    void AddMixer(const std::shared_ptr<AudioMixer>& mixer);

    // Voices, for AudioSource. Ids are never reused; an ended voice reads as Stopped. A start
    // cues every mixer that ducks under the clip's name, for the clip's length.
    VoiceId StartVoice(const AudioClipPtr& clip, const VoiceSettings& settings);
    void SetVoice(VoiceId voice, const VoiceSettings& settings);
    void PauseVoice(VoiceId voice, bool paused);
    void StopVoice(VoiceId voice);
    VoiceState State(VoiceId voice) const;
    float Position(VoiceId voice) const;
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        VoiceId backendId = 0;
        AudioClipPtr clip;
        VoiceSettings settings;
    };

    static std::unique_ptr<IAudioBackend> OpenPreferred();
    static VoiceParams Resolve(const VoiceSettings& settings);
    void PushSettings();
    void FallBackToSilence();

    std::unique_ptr<IAudioBackend> backend_;
    VoiceTable<Voice> voices_;
    std::vector<std::shared_ptr<AudioMixer>> mixers_;
    VoiceId nextVoice_ = 1;
    AudioSystem* previous_ = nullptr;
};

}  // namespace skyrun
