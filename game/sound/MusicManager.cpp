/*
 * Keeps one looping menu track on an object that outlives scene loads and alters its sound by
 * moving its mixer between snapshots. Awake makes the source, Start applies the stored volume and
 * begins playback, and SetMusicState then acts on that same source. With no source, Start and the
 * state changes do nothing.
 */
#include "game/sound/MusicManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/save/DataStorage.h"

namespace skyrun {

MusicManager& MusicManager::Ensure(World& world) {
    // The search comes first, so a player already in `world` is returned instead of a second track
    // starting over it.
    if (auto* existing = world.FindObjectOfType<MusicManager>()) return *existing;
    return *world.CreateObject("Music Manager")->AddComponent<MusicManager>();
}

void MusicManager::Awake() {
    gameObject().world().MarkPersistent(gameObject());
    // A source assigned beforehand is kept with its own clip and output.
    if (musicAudioSource) return;
    AudioSourceDef def{.clip = SoundBank::Get(kClip), .loop = true};
    // The output has to be chosen before `def` is moved into the component. With no audio system
    // the source is still made, just without this mixer.
    if (AudioSystem* system = AudioSystem::Current()) def.output = system->Mixer(kMixer)->master();
    musicAudioSource = gameObject().AddComponent<AudioSource>(std::move(def));
}

void MusicManager::Start() {
    const float volume = Saved().GetSettings(DataStorage::SettingSections::Music);
    if (musicAudioSource) {
        // The mixer parameter is in decibels, hence the conversion. It is set before Play so the
        // track does not begin at another level.
        if (const auto& mixer = musicAudioSource->outputAudioMixerGroup().audioMixer())
            mixer->SetFloat(kVolumeParameter, Decibels::FromVolume(volume));
        musicAudioSource->Play();
    }
}

void MusicManager::SetMusicState(MainMenuMusicState state) {
    switch (state) {
        case MainMenuMusicState::Normal:
            Transition("Normal Snapshot", 1.0f);
            break;
        case MainMenuMusicState::LowPass:
            Transition("LowPass Snapshot", 0.34f);
            break;
        case MainMenuMusicState::MuteMaster:
        case MainMenuMusicState::MuteMusic:
            Transition("Mute Snapshot", 1.0f);
            break;
        case MainMenuMusicState::MuteSFX:
            break;
        // No state calls Play, so Normal after Stop moves the mixer but does not bring the track
        // back.
        case MainMenuMusicState::Stop:
            if (musicAudioSource) musicAudioSource->Stop();
            break;
    }
}

void MusicManager::Transition(const char* snapshot, float seconds) {
    if (!musicAudioSource) return;
    if (const auto& mixer = musicAudioSource->outputAudioMixerGroup().audioMixer())
        mixer->TransitionTo(snapshot, seconds);
}

}  // namespace skyrun
