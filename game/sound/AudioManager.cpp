/*
 * Shapes what a scene sounds like by moving the mixers of its three sources between named
 * snapshots. Awake reads the clips and makes the sources the scene did not give; Start then resets
 * the snapshots, applies the saved volumes and starts the game music. invert_ picks the music that
 * pause and resume act on, while musicState_ records the last pause, resume or mute.
 */
#include "game/sound/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/save/DataStorage.h"

namespace skyrun {
namespace {

constexpr const char* kNormal = "Normal Snapshot";
constexpr const char* kPause = "Pause Snapshot";
constexpr const char* kMute = "Mute Snapshot";
constexpr const char* kFade = "Fade Snapshot";
constexpr const char* kTutorialScene = "Tutorial";

using Section = DataStorage::SettingSections;

// Every effect the arena's objects play: read at scene load so play never waits on the disk.
constexpr const char* kSceneClips[] = {"hit",
                                       "die",
                                       "star_reveal_1",
                                       "star_reveal_2",
                                       "star_reveal_3",
                                       "star_reveal_4",
                                       "star_eating",
                                       "star_burst",
                                       "eraser_spawn",
                                       "coin",
                                       "box_collect",
                                       "shot_rifle",
                                       "shot_assault",
                                       "shot_sniper",
                                       "sniper_aim",
                                       "throw",
                                       "missile_launch",
                                       "rocket_launch",
                                       "bomb_bang",
                                       "plane_drop",
                                       "footstep_1",
                                       "footstep_2",
                                       "big_step",
                                       "dance",
                                       "thunder_1",
                                       "thunder_2",
                                       "thunder_long",
                                       "tree_bite",
                                       "tree_eat",
                                       "tree_sleep",
                                       "vacuum",
                                       "wind",
                                       "tree_wake",
                                       "cloud_bump",
                                       "plane_hit",
                                       "box_land"};

}  // namespace

void AudioManager::Awake() {
    for (const char* clip : kSceneClips) SoundBank::Get(clip);
    if (!musicAudioSource)
        musicAudioSource = MakeSource("Game Music", kGameMusicClip, kMusicMixer, true);
    if (!invertMusicAudioSource)
        invertMusicAudioSource =
            MakeSource("Invert Music", kInvertMusicClip, kInvertMusicMixer, true);
    // Has no clip of its own: PlaySound hands each effect to PlayOneShot.
    if (!sfxAudioSource) sfxAudioSource = MakeSource("Sound Effects", nullptr, kSfxMixer, false);
}

Ref<AudioSource> AudioManager::MakeSource(const char* name, const char* clip, const char* mixer,
                                          bool loop) {
    AudioSourceDef def{.clip = clip ? SoundBank::Get(clip) : AudioClipPtr{}, .loop = loop};
    // Without an audio system the source is still made, just with no mixer group assigned here.
    if (AudioSystem* system = AudioSystem::Current()) def.output = system->Mixer(mixer)->master();
    GameObject* object = gameObject().world().CreateObject(name, &transform());
    return object->AddComponent<AudioSource>(std::move(def));
}

void AudioManager::Start() {
    Transition(musicAudioSource, kNormal, 1.0f);
    // The tutorial skips this, so its music sources keep the volume they came with.
    if (!InTutorial()) {
        const float music = Saved().GetSettings(Section::Music);
        if (musicAudioSource) musicAudioSource->SetVolume(music);
        if (invertMusicAudioSource) invertMusicAudioSource->SetVolume(music);
        Transition(invertMusicAudioSource, kNormal, 1.0f);
    }
    // Mixers outlive scenes: effects muted when the last scene ended must be heard again.
    Transition(sfxAudioSource, kNormal, 0.0f);
    // Set on the source because the settings panel's effects level acts on the SFX mixer, while a
    // source made in Awake plays through GameSFX.
    if (sfxAudioSource) sfxAudioSource->SetVolume(Saved().GetSettings(Section::SFX));
    if (musicAudioSource && !musicAudioSource->isPlaying()) musicAudioSource->Play();
}

void AudioManager::PauseMusic() {
    // Returns before musicState_ changes, so in the tutorial the state does not report a pause
    // that did not happen.
    if (InTutorial()) return;
    // Only the current music moves: in inverted mode the game music is already on its fade
    // snapshot and stays there.
    Transition(CurrentMusic(), kPause, 1.0f);
    musicState_ = MusicState::Paused;
}

void AudioManager::ResumeMusic() {
    if (InTutorial()) return;
    // After a mute in inverted mode this lifts the inverted music alone; the game music's mixer
    // stays muted until PlayGameMusic moves it.
    Transition(CurrentMusic(), kNormal, 0.5f);
    // Each source has its own mixer here, so a mute of the effects is lifted with the music.
    Transition(sfxAudioSource, kNormal, 0.5f);
    musicState_ = MusicState::Playing;
}

void AudioManager::MuteMusic() {
    // Both musics are muted whatever invert_ says, so a later swap has to bring its own mixer back
    // to normal.
    Transition(musicAudioSource, kMute, 1.0f);
    Transition(invertMusicAudioSource, kMute, 1.0f);
    Transition(sfxAudioSource, kMute, 1.0f);
    musicState_ = MusicState::Muted;
}

void AudioManager::PlayInvertMusic() {
    // The game music is faded, not stopped, so PlayGameMusic can bring it back with a transition
    // and no new Play.
    Transition(musicAudioSource, kFade, 1.5f);
    // Its mixer may still be muted from a freeze taken while the game music played.
    Transition(invertMusicAudioSource, kNormal, 0.0f);
    if (invertMusicAudioSource) invertMusicAudioSource->Play();
    invert_ = true;
}

void AudioManager::PlayGameMusic() {
    if (invertMusicAudioSource) invertMusicAudioSource->Stop();
    Transition(musicAudioSource, kNormal, 1.0f);
    invert_ = false;
}

void AudioManager::PlaySound(const std::string& clip) {
    if (clip.empty()) return;
    if (sfxAudioSource) sfxAudioSource->PlayOneShot(SoundBank::Get(clip));
}

bool AudioManager::InTutorial() const {
    return gameObject().world().activeSceneName() == kTutorialScene;
}

AudioSource* AudioManager::CurrentMusic() const {
    // Null when that source is missing, which Transition accepts.
    return invert_ ? invertMusicAudioSource.Get() : musicAudioSource.Get();
}

// A snapshot belongs to the mixer, so anything else routed through the same mixer changes too;
// sources made in Awake therefore each get their own. A null source or one with no mixer is
// skipped, which lets callers pass theirs unchecked.
void AudioManager::Transition(const Ref<AudioSource>& source, const char* snapshot, float seconds) {
    if (!source) return;
    if (const auto& mixer = source->outputAudioMixerGroup().audioMixer())
        mixer->TransitionTo(snapshot, seconds);
}

}  // namespace skyrun
