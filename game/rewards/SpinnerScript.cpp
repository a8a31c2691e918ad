/*
 * Runs one spin from lever pull to payout. PullHandle marks the spin started and plays the
 * character, whose animation event calls Spin; Spin rebuilds the strip and draws a random travel.
 * Update then moves the wheel in two phases: RaceStep eases toward that target until its steps get
 * tiny, then FindNearestSlot picks the slot by the marker, and SnapStep centres it and calls Pay.
 * The changes of phase are judged by the wheel's movement since prevX. isSpinStarted and
 * reachSnapTarget together decide whether the screen may be left.
 */
#include "game/rewards/SpinnerScript.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PhraseText.h"
#include "game/rewards/SpinnerHandleScript.h"
#include "game/rewards/SpinnerRules.h"
#include "game/rewards/SpinnerSlotItem.h"
#include "game/save/DataStorage.h"
#include "game/save/Vibration.h"
#include "game/services/PushNotificationInitializer.h"

namespace skyrun {

namespace {

void Trigger(const Ref<Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

void SpinnerEvent(const char* key, const char* value) {
    Platform::Analytics().LogEvent("Spinner Machine", {{key, value}});
}

// The position is relative to the wheel; callers add the wheel's own x before comparing it with
// the marker or the wrap limit.
float SlotX(const SpinnerSlotItem& slot) {
    return slot.rectTransform ? slot.rectTransform->anchoredPosition().x : 0.0f;
}

}  // namespace

void SpinnerScript::Start() {
    if (loadingImage) loadingImage->gameObject().SetActive(true);
    CreateSlots();
    targetPosition = wheel ? wheel->anchoredPosition() : Vec2(0.0f);
    Invoke([this] { ShowHandleSection(); }, 1.0f);
}

void SpinnerScript::CreateSlots() {
    for (const Ref<SpinnerSlotItem>& slot : slotItems)
        if (slot) gameObject().world().Destroy(&slot->gameObject());
    slotItems.clear();
    if (!wheel) return;
    for (int j = 0; j < slotCount; ++j) {
        GameObject* made = Instantiate(slotItemTemplate, &wheel->transform());
        auto* slot = made->GetComponent<SpinnerSlotItem>();
        if (!slot) continue;
        if (!slot->rectTransform) slot->rectTransform = made->GetComponent<RectTransform>();
        const float width =
            slot->rectTransform ? slot->rectTransform->sizeDelta().x : kWrapSlotWidth;
        // Slots run leftward because the wheel travels right. WrapSlots counts kWrapSlotWidth for
        // each slot, so a template of another width would leave gaps or overlaps.
        if (slot->rectTransform)
            slot->rectTransform->SetAnchoredPosition({-static_cast<float>(j) * width, 0.0f});
        slotItems.emplace_back(slot);
    }
}

float SpinnerScript::WheelX() const {
    return wheel ? wheel->anchoredPosition().x : 0.0f;
}

void SpinnerScript::SetWheelX(float x) {
    if (wheel) wheel->SetAnchoredPosition({x, wheel->anchoredPosition().y});
}

void SpinnerScript::ShowHandleSection() {
    if (isSpinStarted) return;
    if (whiteScreen) whiteScreen->gameObject().SetActive(true);
    if (spinnerHandle) {
        Trigger(spinnerHandle->myAnimator, "in");
        spinnerHandle->SetSpinnerTime();
    }
}

void SpinnerScript::PullHandle() {
    Trigger(spinnerCharacterAnimator, "pull handle");
    const bool ready = spinnerHandle && spinnerHandle->isReady;
    if (spinnerCharacterAnimator) spinnerCharacterAnimator->SetBool("has spin", ready);
    // Set at the pull, before the machine starts, so the screen cannot be left during the
    // character's animation; ShowRewardPanel clears it.
    isSpinStarted = ready;
    Vibration::Play(ready ? HapticFeedback::Success : HapticFeedback::Error);
}

void SpinnerScript::Spin() {
    if (!spinnerHandle || !spinnerHandle->isReady) return;
    SetWheelX(kSpinStart.x);
    CreateSlots();
    // A pretended last step of 10 passes both the 7.0 slow-down test and the 0.35 race test; with
    // a step of 0 the first frame would end the race at once.
    prevX = WheelX() - 10.0f;
    nearestX = kNotComputed;
    nearestIndex = 9999;
    reachTarget = false;
    // Only the travel is drawn here; the slot that ends up nearest the marker decides the reward.
    targetPosition = {static_cast<float>(Random::RandInt(8000, 20000)), 0.0f};
    if (audioSource) {
        audioSource->SetClip(spinnerMachineSound);
        audioSource->SetLoop(true);
        audioSource->SetPitch(1.35f);
        audioSource->Play();
    }
    --spinsCount;
    if (spinsText) spinsText->SetText(std::to_string(spinsCount));
    if (spinnerMachineAnimator) spinnerMachineAnimator->SetBool("working", true);
    isSlowDown = tickOneByOne = reachSnapTarget = false;
    const TimeStamp now = TimeStamp::Now();
    // Saved with the reward when the wheel stops, so a crash mid-spin loses neither.
    spinStartedAt_ = now;
    // Makes a repeated start event do nothing until a countdown has finished again.
    spinnerHandle->isReady = false;
    // The reminder comes when this wait is over, whatever the remote setting makes it.
    PushNotificationInitializer::GenerateSpinnerNotification(
        now.AddSeconds(spinnerHandle->waitSeconds));
    SpinnerEvent("Event", "Started");
}

void SpinnerScript::Update() {
    if (Input::GetKeyDown(Key::Escape)) {
        if (currentPanelTransform)
            HideRewardPanel();
        else
            GoMainMenu();
    }
    if (reachSnapTarget) return;
    const float wheelX = WheelX();
    WrapSlots(wheelX);
    // Must come before RaceStep, which overwrites prevX and so loses the size of the last step.
    if (!isSlowDown && wheelX - prevX < 7.0f) {
        if (spinnerMachineAnimator) spinnerMachineAnimator->SetBool("working", false);
        Trigger(spinnerCharacterAnimator, "go idle");
        isSlowDown = true;
    }
    if (RaceStep(wheelX)) return;
    if (nearestX == kNotComputed) FindNearestSlot(wheelX);
    SnapStep();
}

void SpinnerScript::WrapSlots(float wheelX) {
    const float span = static_cast<float>(slotCount) * kWrapSlotWidth;
    for (const Ref<SpinnerSlotItem>& slot : slotItems) {
        if (!slot || !slot->rectTransform || SlotX(*slot) + wheelX <= kWrapLimit) continue;
        const Vec2 at = slot->rectTransform->anchoredPosition();
        // Moves the slot back by the whole strip length, to the left end, so a short strip serves
        // a long travel.
        slot->rectTransform->SetAnchoredPosition({at.x - span, at.y});
        if (tickOneByOne) {
            PlayOnce(spinnerTickSound);
            Vibration::Play(HapticFeedback::Medium);
        } else {
            Vibration::Play(HapticFeedback::Selection);
        }
    }
}

// The race toward the drawn target; true while it goes on (the frame ends there).
bool SpinnerScript::RaceStep(float wheelX) {
    // At 60 frames a second a step covers about 1.08 % of the distance left, so it falls under
    // 0.35 with roughly 32 units to go.
    if (reachTarget || wheelX - prevX < 0.35f) return false;
    prevX = wheelX;
    const float k = std::min(1.0f, 0.65f * Time::deltaTime());
    const float moved = (targetPosition.x - wheelX) * k;
    SetWheelX(wheelX + moved);
    if (!tickOneByOne && audioSource) {
        const float pitchK = std::min(1.0f, 0.57f * Time::deltaTime());
        audioSource->SetPitch(audioSource->pitch() + (1.0f - audioSource->pitch()) * pitchK);
        // At 60 frames a second this comes with about 1108 units left; from here on WrapSlots
        // ticks for each slot in place of the looping sound.
        if (moved < 12.0f) {
            tickOneByOne = true;
            audioSource->Stop();
        }
    }
    return true;
}

void SpinnerScript::FindNearestSlot(float wheelX) {
    const float marker = wheelSnapPoint ? wheelSnapPoint->anchoredPosition().x : 0.0f;
    // This is also the starting best, so kNotComputed must exceed any real distance or no slot
    // would be chosen.
    float best = kNotComputed;
    for (int i = 0; i < static_cast<int>(slotItems.size()); ++i) {
        const SpinnerSlotItem* slot = slotItems[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        const float distance = std::abs(marker - (SlotX(*slot) + wheelX));
        if (distance < best) {
            best = distance;
            nearestIndex = i;
        }
    }
    const SpinnerSlotItem* nearest = PaidSlot();
    // A signed shift for the wheel: with the marker at 0 and the slot at 40 it is -40, and the
    // wheel goes back by 40. Without a slot it is 0 and the wheel stays.
    nearestX = nearest ? marker - (SlotX(*nearest) + wheelX) : 0.0f;
    snapPosition = {wheelX + nearestX, 0.0f};
    // Keeps RaceStep from resuming, as a snap step can again exceed 0.35.
    reachTarget = true;
}

void SpinnerScript::SnapStep() {
    const float wheelX = WheelX();
    const float k = std::min(1.0f, 7.5f * Time::deltaTime());
    const float x = wheelX + (snapPosition.x - wheelX) * k;
    SetWheelX(x);
    // At 60 frames a second a step is an eighth of the distance left, so this holds with about 4
    // units to go.
    if (std::abs(x - prevX) < 0.5f) {
        // Settle exactly on the slot: the last fraction of the blend would leave it off-centre.
        SetWheelX(snapPosition.x);
        // From the next frame on Update returns before SnapStep, so each spin pays once.
        reachSnapTarget = true;
        if (SpinnerSlotItem* slot = PaidSlot()) Pay(*slot);
        PlayOnce(spinnerSnapSound);
    }
    prevX = x;
}

SpinnerSlotItem* SpinnerScript::PaidSlot() const {
    if (nearestIndex < 0 || nearestIndex >= static_cast<int>(slotItems.size())) return nullptr;
    return slotItems[static_cast<std::size_t>(nearestIndex)].Get();
}

void SpinnerScript::Pay(SpinnerSlotItem& slot) {
    // Kept in scope over both saves, the spin time and the currency, so that they are grouped.
    PreferenceTransaction spin = Saved().WritesTogether();
    Saved().SaveLastSpinTime(spinStartedAt_);
    const LootItemsClass reward = slot.Reward();
    const bool empty = reward.lootType == LootItemType::Null;
    Trigger(spinnerCharacterAnimator, empty ? "shrug" : "yeah");
    Vibration::Play(empty ? HapticFeedback::Error : HapticFeedback::Warning);
    // Index into rewardSprites: 0 for empty, 1 for erasers, 2 for coins.
    std::size_t sprite = 0;
    if (const std::optional<CurrencyName> paid = SpinnerRules::PaidCurrency(reward.lootType)) {
        const bool erasers = *paid == CurrencyName::Eraser;
        if (rewardDescription)
            rewardDescription->SetText(PhraseText::Replaced(
                erasers ? "Spinner/Rewards/N Erasers" : "Spinner/Rewards/N Coins",
                reward.lootValue));
        sprite = erasers ? 1 : 2;
        Saved().AddCurrencyItem(*paid, reward.lootValue);
        PlayOnce(spinnerRewardSound);
        SpinnerEvent("Result", erasers ? "Erasers" : "Coins");
    } else {
        if (rewardDescription) rewardDescription->SetPhrase("Spinner/Rewards/Empty");
        PlayOnce(spinnerEmptySound);
        SpinnerEvent("Result", "Empty");
    }
    if (rewardIcon) rewardIcon->SetSprite(rewardSprites[sprite]);
    StartRoutine(ShowRewardPanel());
}

Routine SpinnerScript::ShowRewardPanel() {
    co_await Seconds{1.3f};
    if (rewardPanel) {
        rewardPanel->gameObject().SetActive(true);
        currentPanelTransform = &rewardPanel->gameObject();
    }
    // Cleared only after the 1.3 s lead-in, so GoMainMenu refuses to leave before the reward is
    // shown.
    isSpinStarted = false;
    Vibration::Play(HapticFeedback::Success);
}

void SpinnerScript::HideRewardPanel() {
    Trigger(rewardPanel, "hide");
    currentPanelTransform.Reset();
}

void SpinnerScript::NextSpin() {
    if (Saved().GetCurrencyBalance(CurrencyName::SpinnerTicket) > 0) ShowHandleSection();
}

void SpinnerScript::GoMainMenu() {
    if (!SpinnerRules::MayLeave(isSpinStarted, reachSnapTarget)) return;
    Trigger(loadingImage, "show");
    StartRoutine(LoadMainMenu());
}

Routine SpinnerScript::LoadMainMenu() {
    // Gives the loading image half a second for its show animation before the scene changes.
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad("Main Menu");
}

void SpinnerScript::BuySpins() {
    spinsCount += 3;
    if (spinsText) spinsText->SetText(std::to_string(spinsCount));
}

void SpinnerScript::PlayButtonSound() {
    PlayOnce(buttonSound);
}

// Goes through effectsSource rather than audioSource, whose pitch changes and stop belong to the
// machine loop.
void SpinnerScript::PlayOnce(const AudioClipPtr& clip) {
    if (effectsSource && clip) effectsSource->PlayOneShot(clip);
}

}  // namespace skyrun
