#pragma once
// The music and sound effects of a game scene (arena and tutorial): the game music loop, the
// inverted-mode music and one-shot effects, each on its own source and mixer, so pause, mute and
// the inverted-mode fades are snapshot transitions. Every clip the scene plays is read when
// the scene loads, never from disk during play.
#include <string>

#include "engine/core/Ref.h"
#include "game/arena/GameAudio.h"

namespace skyrun {

class AudioSource;

class AudioManager : public GameAudio {
public:
    // Clips and mixers of the sources made at Awake when the scene gave none.
    static constexpr const char* kGameMusicClip = "music_game";
    static constexpr const char* kInvertMusicClip = "music_invert";
    static constexpr const char* kMusicMixer = "GameMusic";
    static constexpr const char* kInvertMusicMixer = "InvertMusic";
    static constexpr const char* kSfxMixer = "GameSFX";

    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> invertMusicAudioSource;
    Ref<AudioSource> sfxAudioSource;

    void Awake() override;
    void Start() override;

    void PauseMusic() override;
    void ResumeMusic() override;
    void MuteMusic() override;
    void PlayInvertMusic() override;
    void PlayGameMusic() override;
    void PlaySound(const std::string& clip) override;
    MusicState musicState() const override { return musicState_; }
    // True between PlayInvertMusic and PlayGameMusic.
    bool invertMusicPlaying() const { return invert_; }

private:
    Ref<AudioSource> MakeSource(const char* name, const char* clip, const char* mixer, bool loop);
    bool InTutorial() const;
    AudioSource* CurrentMusic() const;
    static void Transition(const Ref<AudioSource>& source, const char* snapshot, float seconds);

    MusicState musicState_ = MusicState::Playing;
    bool invert_ = false;
};

}  // namespace skyrun
