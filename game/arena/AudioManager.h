#pragma once
// The arena's music and sound-effect player. For now it only keeps the music state and the
// effects asked for, so the run can be played and checked before the synthesised sounds exist.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace skyrun {

class AudioManager : public Component {
public:
    enum class MusicState { Playing, Paused, Muted };

    void PauseMusic() { musicState_ = MusicState::Paused; }
    void ResumeMusic() { musicState_ = MusicState::Playing; }
    void MuteMusic() { musicState_ = MusicState::Muted; }
    // Plays a one-shot effect by clip name (an empty name plays nothing).
    void PlaySound(const std::string& clip);

    MusicState musicState() const { return musicState_; }
    // Effects played since the scene started, oldest first.
    const std::vector<std::string>& playedSounds() const { return played_; }

private:
    MusicState musicState_ = MusicState::Playing;
    std::vector<std::string> played_;
};

}  // namespace skyrun
