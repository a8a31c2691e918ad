#pragma once
// The head's hearts. For now a plain row of heart images with the regeneration countdown: it
// keeps its count of lost hearts in step with the head and gives the last heart back after
// the head's regeneration time without another hit.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Image;
class PlayerControllerBase;
class Text;

class EnergyBarController : public Component {
public:
    Ref<PlayerControllerBase> playerController;
    // One image per possible heart, left to right; those past the head's hearts stay hidden.
    std::vector<Ref<Image>> hearts;
    Ref<Text> regenerationText;
    int hits = 0;
    float startTime = 0.0f;
    bool isRegenerating = false;

    // Loses one heart; the last one starts the regeneration countdown.
    void Hit();
    // Gives one heart back and tells the head.
    void CompleteRegeneration();
    // The head died of a shot: the bar goes away.
    void Die() { dead_ = true; }

    void Update() override;
    void LateUpdate() override;

private:
    void StartRegeneration();
    bool dead_ = false;
};

}  // namespace skyrun
