#pragma once
// The credits screen: the list scrolls down by itself, stops while touched, starts again 4 s
// after the last touch and stops for good at the bottom until touched again.
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class ScrollRect;

class CreditsManager : public Component {
public:
    static constexpr float kStartDelay = 1.5f;
    static constexpr float kRestartDelay = 4.0f;
    static constexpr float kSpeed = 0.075f;  // of the list's height per second

    Ref<Animator> loadingImage;
    Ref<ScrollRect> creditScroll;
    bool autoMove = false;
    // The maker's website; empty in builds that have none (the control does nothing).
    std::string websiteUrl;

    void OnEnable() override;
    void Update() override;

    void GoToMainMenu();
    void VisitWebsite();
    void resetAutoMove();

private:
    void FollowPointer();
    void Scroll();
    Routine LoadMainMenu();

    bool leaving_ = false;
};

}  // namespace skyrun
