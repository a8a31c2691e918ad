#pragma once
// The rate-request panel: rate now, remind later or never. Rate now asks the store's rating
// service and keeps the panel open, first waiting and then, 7 real seconds later, with a close
// button for when the player comes back from the store.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class GameObject;

class ReviewManager : public Component {
public:
    static constexpr int kRateNow = 0;
    static constexpr int kRemindLater = 1;
    static constexpr int kNever = 2;
    static constexpr float kDoneDelaySeconds = 7.0f;

    // Scene-configured.
    Ref<Animator> myAnimator;
    Ref<GameObject> buttonsGroup;
    Ref<GameObject> pleaseWait;
    Ref<GameObject> doneButton;

    // Whether the player counts as having rated the game: Tarvino_Android builds always do,
    // so they never show the review request; elsewhere the saved answer says.
    static bool IsRated();

    // Every showing starts with the three answers.
    void OnEnable() override;
    // 0 rate now, 1 remind later, 2 never; any other value does nothing.
    void HandleRateReview(int status);

private:
    void RateNow();
    // Keeps the answer with the player's progress: `displayed` 1 asks no more, 0 asks again
    // later; `rated` whether the game was rated.
    void Save(int displayed, bool rated);
    Routine ShowDoneButtonLater();
};

}  // namespace skyrun
