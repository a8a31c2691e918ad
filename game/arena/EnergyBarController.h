#pragma once
// The row of hearts floating beside the head. Hidden most of the time, it slides in when a hit
// costs a heart, takes hearts away from the last one down, and once none is left runs the
// regeneration countdown: surviving the head's regeneration time without a hit brings one
// heart back. Its count of lost hearts stays in step with the head's.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/arena/HeartBar.h"

namespace skyrun {

class Image;
class PlayerControllerBase;
class RectTransform;
class Text;

class EnergyBarController : public HeartBar {
public:
    // Canvas units between two hearts (the container's layout unit).
    static constexpr float kHeartSpacing = 70.0f;

    Ref<PlayerControllerBase> playerController;
    Vec3 offset{-1.2f, 1.3f, -0.2f};
    float damping = 1.0f;
    Ref<Animator> myAnimator;
    // One heart: an image whose animation has "Deduct", "Regenerate" and "CompleteRegeneration".
    Template heartImage;
    std::vector<Ref<Image>> hearts;
    Ref<RectTransform> heartsContainer;
    int hits = 0;
    Ref<Text> regenerationText;
    float startTime = 0.0f;
    bool isRegenerating = false;
    RoutineHandle hideCorutione;

    void Start() override;
    void Update() override;

    // Loses one heart, animated.
    void Hit() override;
    // Gives one heart back and tells the head.
    void CompleteRegeneration();
    // The head came back from a death: whatever the bar showed, it ends with heart 0 only.
    void Revive() override;
    // The head died of a shot: the bar goes away.
    void Die() override;

private:
    Routine BuildAfter(float seconds);
    void BuildHearts();
    Routine Deduct();
    Routine HideAfter(float seconds);
    void HideLater(float seconds);
    void CancelHide();
    void Trigger(int heart, const char* trigger);
    int MaxHealth() const;
};

}  // namespace skyrun
