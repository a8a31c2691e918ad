#pragma once
// Shared pieces of the reward screens: animated objects, sound players and the warning popup.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace skyrun {

class Animator;
class AudioSource;
class Component;
class GameObject;
class WarningPopup;
class World;

class EconomyUi {
public:
    // An animator on `object` from content/anim/<controller>.json, running in real time.
    static Animator* Animated(GameObject& object, const char* controller);
    // A sound player through the effects mixer; `clip` may be empty.
    static AudioSource* Player(GameObject& object, const std::string& clip, bool loop = false);
    // The message box over the whole screen, inactive until shown.
    static WarningPopup* BuildWarningPopup(World& world);
    // A "Back" note in the top left corner.
    static void BackButton(GameObject& root, std::function<void()> onClick);
    // Covers the screen with `cover`, then loads "Main Menu" 0.5 s later on `owner`'s clock.
    static std::function<void()> BackToMenu(Component& owner, Animator* cover);
    // The paper cover of a scene change, inactive; "show" covers the screen.
    static Animator* BuildLoadingCover(World& world);
    // The "Please wait" overlay, inactive until shown.
    static Animator* BuildPleaseWait(World& world);
};

}  // namespace skyrun
