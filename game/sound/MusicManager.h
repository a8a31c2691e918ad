#pragma once
// The one music player of the process: it plays the menu music, survives scene loads, and the
// menus change its mood through states that switch its mixer's snapshots.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/sound/MainMenuMusicState.h"

namespace skyrun {

class AudioSource;
class World;

class MusicManager : public Component {
public:
    static constexpr const char* kClip = "music_menu";
    static constexpr const char* kMixer = "Music";
    static constexpr const char* kVolumeParameter = "Music Master Volume";

    Ref<AudioSource> musicAudioSource;

    // The player of the process, made in `world` the first time it is asked for.
    static MusicManager& Ensure(World& world);

    void Awake() override;
    void Start() override;
    void SetMusicState(MainMenuMusicState state);

private:
    void Transition(const char* snapshot, float seconds);
};

}  // namespace skyrun
