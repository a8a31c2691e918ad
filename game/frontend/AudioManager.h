#pragma once
// The music and sound effects of a game scene (arena and tutorial): the game music loop, the
// inverted-mode music and one-shot effects, each on its own source and mixer, so pause, mute and
// the inverted-mode fades are snapshot transitions. It also keeps what the run asked of it
// (music state, effects played), which the scene tests read.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AudioSource;

class AudioManager : public Component {
public:
    enum class MusicState { Playing, Paused, Muted };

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

    void PauseMusic();
    void ResumeMusic();
    void MuteMusic();
    void PlayInvertMusic();
    void PlayGameMusic();
    // Plays a one-shot effect by clip name over whatever plays (an empty name plays nothing).
    void PlaySound(const std::string& clip);

    MusicState musicState() const { return musicState_; }
    // True between PlayInvertMusic and PlayGameMusic.
    bool invertMusicPlaying() const { return invert_; }
    // Effects played since the scene started, oldest first.
    const std::vector<std::string>& playedSounds() const { return played_; }

private:
    Ref<AudioSource> MakeSource(const char* name, const char* clip, const char* mixer, bool loop);
    bool InTutorial() const;
    AudioSource* CurrentMusic() const;
    static void Transition(const Ref<AudioSource>& source, const char* snapshot, float seconds);

    MusicState musicState_ = MusicState::Playing;
    bool invert_ = false;
    std::vector<std::string> played_;
};

}  // namespace skyrun
