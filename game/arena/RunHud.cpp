/*
 * Turns requests from the run into texts, sprites and animator triggers on the wired scene pieces,
 * skipping a piece that is not wired. Score, bonus and pause-button calls act at once and keep
 * nothing here. The notification does keep state: a timed show leaves a pending hide behind, and
 * the next show of either kind cancels it before restarting the label.
 */
#include "game/arena/RunHud.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyrun {

namespace {

// How long a bonus text stays (its animation pops and fades within it).
constexpr float kBonusSeconds = 1.2f;

}  // namespace

void RunHud::ShowScore(int score) {
    if (wiring_.playerScoreText) wiring_.playerScoreText->SetText(std::to_string(score));
    if (wiring_.playerScoreAnimator) wiring_.playerScoreAnimator->SetTrigger("blink");
    if (wiring_.playerScoreSubAnimator) wiring_.playerScoreSubAnimator->SetTrigger("blink");
}

void RunHud::ShowNewBest() {
    if (wiring_.playerScoreSubAnimator) wiring_.playerScoreSubAnimator->SetTrigger("new best");
}

void RunHud::ShowPauseButton(bool shown) {
    if (wiring_.pauseButton) wiring_.pauseButton->SetTrigger(shown ? "in" : "out");
}

void RunHud::ShowBonus(int amount, Vec3 at) {
    if (!wiring_.bonusScoreText) return;
    // A missing world canvas does not stop the bonus: the popup is then created without a parent.
    Transform* canvas = wiring_.worldCanvas ? &wiring_.worldCanvas->transform() : nullptr;
    GameObject* popup = Instantiate(wiring_.bonusScoreText, at, IdentityQuat(), canvas);
    if (auto* text = popup->GetComponentInChildren<Text>()) text->SetText(std::string("+").append(std::to_string(amount)));
    // The delayed destroy is handed to the world, so nothing here tracks popups and several can be
    // on screen together.
    popup->world().Destroy(popup, kBonusSeconds);
}

void RunHud::ShowNotification(const std::string& iconSprite, float showTime) {
    // This must come first, because the untimed show stops whatever hide is pending. With the new
    // hide started before it, that hide would be cancelled at once and the label would stay up.
    ShowNotification(iconSprite);
    notificationHide_ = host_.StartRoutine(HideNotificationAfter(showTime));
}

void RunHud::ShowNotification(const std::string& iconSprite) {
    // The box notice and the invert countdown share the label: a new show keeps it up.
    host_.StopRoutine(notificationHide_);
    if (wiring_.mysteryBoxItemImage) wiring_.mysteryBoxItemImage->SetSprite(iconSprite);
    if (!wiring_.mysteryBoxNotificationAnimator) return;
    // Off and on again, so the show animation starts from its beginning.
    GameObject& notification = wiring_.mysteryBoxNotificationAnimator->gameObject();
    notification.SetActive(false);
    notification.SetActive(true);
}

Routine RunHud::HideNotificationAfter(float seconds) {
    co_await Seconds{seconds};
    HideNotification();
}

void RunHud::HideNotification() {
    if (wiring_.mysteryBoxNotificationAnimator)
        wiring_.mysteryBoxNotificationAnimator->SetTrigger("hide");
}

void RunHud::WriteNotification(std::string_view text) {
    if (wiring_.mysteryBoxItemText) wiring_.mysteryBoxItemText->SetText(text);
}

void RunHud::WriteNotificationPhrase(InternedName key) {
    if (wiring_.mysteryBoxItemText) wiring_.mysteryBoxItemText->SetPhrase(key);
}

}  // namespace skyrun
