/*
 * Holds one component's sound settings and voice ids, and drives the voices through the current
 * AudioSystem. Play replaces the main voice, PlayOneShot adds to a list, and the volume, pitch,
 * loop and output setters store the new value before Refresh sends it to every voice held. An id
 * may outlast its voice: the system ignores it or reports it as Stopped. Without a current system
 * the settings are still stored, but nothing sounds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace skyrun {
namespace {

constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 3.0f;

// NaN would pass through clamp, so non-finite input takes the fallback first. The setters pass the
// current value as fallback: SetVolume(1.7) gives 1, while SetVolume(NaN) changes nothing.
// Infinity also counts as non-finite and is not clamped to the limit.
float Clean(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace

AudioSource::AudioSource(AudioSourceDef def) : def_(std::move(def)) {
    def_.volume = Clean(def_.volume, 0.0f, 1.0f, 1.0f);
    def_.pitch = Clean(def_.pitch, kMinPitch, kMaxPitch, 1.0f);
    // Room for a few overlapping one-shots while the source is made, not at its first sound.
    oneShots_.reserve(kExpectedOneShots);
}

void AudioSource::Awake() {
    // Registers the output's mixer before the first sound, so its transitions already advance;
    // AddMixer ignores an empty one.
    if (AudioSystem* system = AudioSystem::Current()) system->AddMixer(def_.output.audioMixer());
}

void AudioSource::OnEnable() {
    if (def_.playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

// Mixer gain is left out here because the system multiplies it in later. A volume of 0.5 and a
// scale of 0.4 give 0.2.
VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    return VoiceSettings{def_.volume * volumeScale, def_.pitch, loop, def_.output};
}

void AudioSource::SetLoop(bool loop) {
    def_.loop = loop;
    Refresh();
}

void AudioSource::SetVolume(float volume) {
    def_.volume = Clean(volume, 0.0f, 1.0f, def_.volume);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    def_.pitch = Clean(pitch, kMinPitch, kMaxPitch, def_.pitch);
    Refresh();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup group) {
    def_.output = std::move(group);
    if (AudioSystem* system = AudioSystem::Current()) system->AddMixer(def_.output.audioMixer());
    Refresh();
}

void AudioSource::Refresh() {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    system->SetVoice(main_, Settings(1.0f, def_.loop));
    // Each one-shot keeps its own scale, so a new source volume does not flatten their
    // differences.
    for (const OneShot& shot : oneShots_) system->SetVoice(shot.voice, Settings(shot.volumeScale));
}

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    // The old voice stops before the clip is checked, so Play with no clip silences the main
    // sound.
    system->StopVoice(main_);
    main_ = 0;
    if (!def_.clip) return;
    main_ = system->StartVoice(def_.clip, Settings(1.0f, def_.loop));
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip) return;
    // Ended one-shots are dropped before a new one is added, which keeps the list from growing
    // with every sound played. Paused ones stay, since they are not Stopped.
    PruneOneShots();
    const float scale = Clean(volumeScale, 0.0f, 1.0f, 1.0f);
    const VoiceId voice = system->StartVoice(clip, Settings(scale));
    // Id 0 means the voice did not start, so there is nothing to track.
    if (voice != 0) oneShots_.push_back(OneShot{voice, scale});
}

void AudioSource::Stop() {
    AudioSystem* system = AudioSystem::Current();
    if (system) {
        system->StopVoice(main_);
        for (const OneShot& shot : oneShots_) system->StopVoice(shot.voice);
    }
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

// Reaches only the voices held now. No paused flag is stored, so a sound started later is not held
// back by an earlier Pause.
void AudioSource::SetPaused(bool paused) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    system->PauseVoice(main_, paused);
    for (const OneShot& shot : oneShots_) system->PauseVoice(shot.voice, paused);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = AudioSystem::Current();
    if (!system) return false;
    if (system->State(main_) == VoiceState::Playing) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) {
        return system->State(shot.voice) == VoiceState::Playing;
    });
}

float AudioSource::time() const {
    const AudioSystem* system = AudioSystem::Current();
    return system ? system->Position(main_) : 0.0f;
}

// Unlike isPlaying, this counts paused voices too.
int AudioSource::playingVoices() const {
    const AudioSystem* system = AudioSystem::Current();
    if (!system) return 0;
    int count = system->State(main_) != VoiceState::Stopped ? 1 : 0;
    for (const OneShot& shot : oneShots_)
        if (system->State(shot.voice) != VoiceState::Stopped) ++count;
    return count;
}

void AudioSource::PruneOneShots() {
    const AudioSystem* system = AudioSystem::Current();
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        return !system || system->State(shot.voice) == VoiceState::Stopped;
    });
}

}  // namespace skyrun
