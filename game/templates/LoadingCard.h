#pragma once
// The cover the arena shows while it loads, drawn as a loading card: the game's title, a tip
// for the run ahead and a turning doodle on the paper, so the wait reads as loading.
#include <array>

namespace skyrun {

class GameObject;

class LoadingCard {
public:
    static constexpr std::array<const char*, 4> kTips = {"Loading/Tip Star", "Loading/Tip Climb",
                                                         "Loading/Tip Cloud", "Loading/Tip Tree"};

    // Paints the card on a loading cover's "Cover" (see UiFactory::LoadingCover); the tip
    // changes from one run to the next.
    static void Paint(GameObject& cover);
};

}  // namespace skyrun
