#pragma once
// The animator controllers of the arena's objects: the head and its eyes, the score display,
// and the show and hide of the pause button, panels and loading cover.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace skyrun {

class ArenaControllers {
public:
    // Triggers "in" (shown) and "out" (hidden).
    static std::shared_ptr<const AnimatorController> PauseButton();
    // Uncovers the screen when enabled; trigger "show" covers it.
    static std::shared_ptr<const AnimatorController> LoadingCover();
    // Pops in when enabled; trigger "hide" shrinks it away.
    static std::shared_ptr<const AnimatorController> PopPanel();
    // Trigger "blink".
    static std::shared_ptr<const AnimatorController> ScoreBlink();
    // Triggers "blink" and "new best" (the "New Best" child pops up once).
    static std::shared_ptr<const AnimatorController> ScoreSub();
    // The head's faces: flips, three hit states, electrocution and death.
    static std::shared_ptr<const AnimatorController> Head(const char* artGroup);
    // The eyes: blinking, hit, die and revive.
    static std::shared_ptr<const AnimatorController> Eyes(const char* artGroup);
};

}  // namespace skyrun
