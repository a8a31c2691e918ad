#pragma once
// Shared pieces of the reward screens: animated objects, sound players and the warning popup.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace skyrun {

class Animator;
class AudioSource;
class Button;
class Component;
class GameObject;
class Text;
class WarningPopup;
class World;

class EconomyUi {
public:
    // A free-video offer card: its title names the amount, its status whether a video is there.
    struct VideoOffer {
        Button* button = nullptr;
        Text* title = nullptr;
        Text* status = nullptr;
    };
    static constexpr Vec2 kOfferSize{520.0f, 560.0f};

    // An animator on `object` from content/anim/<controller>.json, running in real time.
    static Animator* Animated(GameObject& object, const char* controller);
    // A sound player through the effects mixer; `clip` may be empty.
    static AudioSource* Player(GameObject& object, const std::string& clip, bool loop = false);
    // The message box over the whole screen, inactive until shown.
    static WarningPopup* BuildWarningPopup(World& world);
    // An offer card `name` at `position` in `parent`, showing `icon`; its button calls `watch`.
    static VideoOffer AddVideoOffer(GameObject& parent, const std::string& name, const char* icon,
                                    Vec2 position, std::function<void()> watch);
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
