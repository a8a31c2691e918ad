#pragma once
// The animator controllers of the arena's objects: the head and its eyes, the camera shake,
// the score display, and the show and hide of the pause button, panels and loading cover.
// Each is a file under content/anim/ (loaded once and shared); a missing or broken file is
// logged and gives null, which leaves its object in a still pose.
#include <memory>
#include <string_view>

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
    // Trigger "HitShake", bools "DangerShake" and "IsInvert".
    static std::shared_ptr<const AnimatorController> GameCamera();
    // Trigger "blink".
    static std::shared_ptr<const AnimatorController> ScoreBlink();
    // Triggers "blink" and "new best" (the "New Best" child pops up once).
    static std::shared_ptr<const AnimatorController> ScoreSub();
    // The head's faces: flips, three hit states, electrocution and death (<artGroup>/head).
    static std::shared_ptr<const AnimatorController> Head(std::string_view artGroup);
    // The eyes: blinking, hit, die and revive (<artGroup>/eyes).
    static std::shared_ptr<const AnimatorController> Eyes(std::string_view artGroup);
};

}  // namespace skyrun
