#pragma once
// What the run's objects ask of a game scene's sound: one-shot effects, the game music and the
// inverted-mode music, and their pause, mute and fades. The front end's AudioManager plays it,
// so arena and enemy code never reach up into the front end.
#include <string>

#include "engine/scene/Component.h"

namespace skyrun {

class GameAudio : public Component {
public:
    enum class MusicState { Playing, Paused, Muted };

    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void MuteMusic() = 0;
    virtual void PlayInvertMusic() = 0;
    virtual void PlayGameMusic() = 0;
    // Plays a one-shot effect by clip name over whatever plays (an empty name plays nothing).
    virtual void PlaySound(const std::string& clip) = 0;
    // What the run last asked of the music.
    virtual MusicState musicState() const = 0;
};

}  // namespace skyrun
