/*
 * Declares the machine as one component whose fields carry a spin from frame to frame: the phase
 * flags, the nearest slot found and the snap position. Update is the per-frame entry, and private
 * steps divide the work into wrapping, racing, searching and snapping, several of them taking the
 * strip's x as a parameter. The reward panel and the change to the main menu are routines, so they
 * can wait without holding up a frame.
 */
#pragma once
// The spinner machine: a strip of reward slots races past a marker, slows, snaps onto the
// nearest slot and pays what it shows; the lever (SpinnerHandleScript) allows one spin per
// waiting period.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/common/TimeStamp.h"

namespace skyrun {

class Animator;
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class SpinnerHandleScript;
class SpinnerSlotItem;
class Text;

class SpinnerScript : public Component {
public:
    static constexpr float kNotComputed = 999999.0f;
    static constexpr float kWrapLimit = 300.0f;
    static constexpr float kWrapSlotWidth = 140.0f;
    static constexpr Vec2 kSpinStart{147.0f, 0.0f};

    Ref<Animator> loadingImage;  // trigger "show"
    Ref<RectTransform> wheel;
    Ref<GameObject> currentPanelTransform;
    Template slotItemTemplate;
    std::vector<Ref<SpinnerSlotItem>> slotItems;
    int slotCount = 20;

    Vec2 targetPosition{0.0f, 0.0f};
    float prevX = 0.0f;
    float nearestX = kNotComputed;
    // Lies far outside the 20 slots of the default count, so it must not index slotItems until a
    // search has found a real slot.
    int nearestIndex = 9999;
    bool reachTarget = false;
    // Begins true although reachTarget begins false, so a machine that has not spun yet has no
    // snap waiting.
    bool reachSnapTarget = true;
    Vec2 snapPosition{0.0f, 0.0f};
    Ref<RectTransform> wheelSnapPoint;

    int spinsCount = 2;
    Ref<Text> spinsText;
    Ref<Animator> spinnerCharacterAnimator;
    Ref<Animator> spinnerMachineAnimator;
    bool isSpinStarted = false;
    bool isSlowDown = false;
    bool tickOneByOne = false;
    Ref<Animator> whiteScreen;
    Ref<SpinnerHandleScript> spinnerHandle;
    Ref<Animator> rewardPanel;
    Ref<Text> rewardDescription;
    Ref<Image> rewardIcon;
    // The same picture paths are the defaults in SpinnerSlotItem; changing one set leaves the
    // other as it was.
    std::array<std::string, 5> rewardSprites{"ui/slot_empty", "ui/eraser", "ui/coin", "ui/coin",
                                             "ui/coin"};
    Ref<AudioSource> audioSource;    // the running machine
    Ref<AudioSource> effectsSource;  // one-shots
    AudioClipPtr spinnerMachineSound;
    AudioClipPtr spinnerTickSound;
    AudioClipPtr spinnerSnapSound;
    AudioClipPtr spinnerRewardSound;
    AudioClipPtr spinnerEmptySound;
    AudioClipPtr buttonSound;

    void Start() override;
    void Update() override;

    void ShowHandleSection();
    void PullHandle();
    void Spin();
    void NextSpin();
    void HideRewardPanel();
    void GoMainMenu();
    void BuySpins();
    void PlayButtonSound();
    // The slot the strip stopped on (after a spin has snapped).
    SpinnerSlotItem* PaidSlot() const;

private:
    void CreateSlots();
    float WheelX() const;
    void SetWheelX(float x);
    void WrapSlots(float wheelX);
    bool RaceStep(float wheelX);
    void FindNearestSlot(float wheelX);
    void SnapStep();
    void Pay(SpinnerSlotItem& slot);
    void PlayOnce(const AudioClipPtr& clip);
    Routine ShowRewardPanel();
    Routine LoadMainMenu();

    // Initialized when the component is constructed, so it holds a real time even before the first
    // spin.
    TimeStamp spinStartedAt_ = TimeStamp::Now();
};

}  // namespace skyrun
