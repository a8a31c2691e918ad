#pragma once
// Relays two moments of the lever-pulling character animation: the machine's lever moves,
// and the machine starts.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class SpinnerScript;

class SpinnerAnimationEvents : public Component {
public:
    Ref<Animator> machineAnimator;
    Ref<SpinnerScript> spinnerScript;

    void Awake() override;
    void PlayHandlePullAnimation();
    void StartMachine();
};

}  // namespace skyrun
