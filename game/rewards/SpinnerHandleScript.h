#pragma once
// The spinner's lever and its waiting countdown: the handle is dragged down to pull, the
// countdown shows the time left of the waiting period, and a video can skip the wait.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class AudioSource;
class GameObject;
class RectTransform;
class SpinnerScript;
class Text;

class SpinnerHandleScript : public Component {
public:
    static constexpr int kDefaultWaitSeconds = 3 * 60 * 60;
    // A skip moves the last spin this far back.
    static constexpr double kSkipSeconds = 3 * 60 * 60;
    static constexpr Vec2 kHeadRest{-3.0f, 160.0f};
    static constexpr Vec2 kHandleRest{-2.0f, 110.0f};

    Ref<RectTransform> handleHead;
    Ref<RectTransform> handle;
    Ref<Animator> myAnimator;  // triggers "in", "out"
    Ref<SpinnerScript> spinner;
    Ref<Animator> whiteScreen;  // trigger "out"
    Ref<Text> spinnerTimeText;
    // Asks for the pull once a spin is allowed; until then says the countdown must run out.
    Ref<Text> hintText;
    Ref<GameObject> skipWithAdButton;
    Ref<GameObject> skipArrow;
    Ref<AudioSource> audioSource;
    AudioClipPtr spinnerHanldeDownSound;
    AudioClipPtr spinnerHanldeUpSound;

    int waitSeconds = 0;
    int spinnerSecondsRemained = 0;
    bool isReady = false;
    bool isReturn = false;
    float currentPosition = 0.0f;
    float prevPosition = 0.0f;

    void OnEnable() override;
    void Update() override;

    void SetSpinnerTime();
    void SkipSpinnerTimer();
    // The handle's drag events, with the pointer's vertical screen position.
    void StartDrag(float pointerY);
    void DragHandle(float pointerY);
    void EndDrag();

    // "hh:mm:ss" of a number of seconds.
    static std::string FormatRemained(int seconds);
    // The remote waiting period; one that is not positive is refused for the default.
    static int ReadWaitSeconds();

private:
    int SecondsRemained();
    void ShowSkip(bool show);
    void ShowCountdownStep();
    void Hide();
    void OnSkipVideoDone(bool success);
    Routine Countdown();
    Vec2 HeadPosition() const;
    void PlaceLever(Vec2 head, Vec2 lever);

    RoutineHandle countdown_{};
};

}  // namespace skyrun
