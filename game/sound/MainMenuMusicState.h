#pragma once
// The moods the menus give the music player.
#include <cstdint>

namespace skyrun {

enum class MainMenuMusicState : std::int32_t {
    Normal = 0,
    LowPass = 1,
    MuteMaster = 2,
    MuteMusic = 3,
    MuteSFX = 4,
    Stop = 5,
};

}  // namespace skyrun
