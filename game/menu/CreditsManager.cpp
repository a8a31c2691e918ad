/*
 * Runs the credits list on one switch, autoMove: delayed calls turn it on, while a touch, a press
 * or the bottom of the list turns it off. Update handles the pointer before scrolling, so a press
 * stops the list in its own frame. Leaving starts a cover animation and a routine that then
 * requests the menu scene.
 */
#include "game/menu/CreditsManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"

namespace skyrun {

void CreditsManager::OnEnable() {
    autoMove = false;
    // Vertical position 1 is the top of the list; Scroll counts it down to 0.
    if (ScrollRect* scroll = creditScroll.Get()) scroll->SetNormalizedPosition({1.0f, 1.0f});
    Invoke([this] { resetAutoMove(); }, kStartDelay);
}

void CreditsManager::Update() {
    FollowPointer();
    Scroll();
    if (Input::GetKeyDown(Key::Escape)) GoToMainMenu();
}

// A press stops the list and drops a pending restart; a release schedules the next one.
void CreditsManager::FollowPointer() {
    if (Input::GetMouseButtonDown(MouseButton::Left) || Input::touchCount() > 0) {
        autoMove = false;
        CancelInvoke();
    }
    // A lifting finger still counts as a touch, so the block above has just cancelled the delayed
    // calls; scheduling before it would lose the restart.
    const bool touchEnded =
        Input::touchCount() > 0 && (Input::GetTouch(0).phase == TouchPhase::Ended ||
                                    Input::GetTouch(0).phase == TouchPhase::Canceled);
    if (Input::GetMouseButtonUp(MouseButton::Left) || touchEnded)
        Invoke([this] { resetAutoMove(); }, kRestartDelay);
}

void CreditsManager::Scroll() {
    ScrollRect* scroll = creditScroll.Get();
    if (!autoMove || !scroll) return;
    const float position = scroll->verticalNormalizedPosition();
    if (position <= 0.0f) {
        autoMove = false;
        return;
    }
    // At 0.075 per second a full list takes about 13.3 s; stopping at exactly 0 lets the next
    // frame's test switch autoMove off.
    scroll->SetVerticalNormalizedPosition(std::max(0.0f, position - kSpeed * Time::deltaTime()));
}

void CreditsManager::resetAutoMove() {
    autoMove = true;
}

void CreditsManager::GoToMainMenu() {
    // Nothing here clears the flag, so repeated Escape presses request one load.
    if (leaving_) return;
    leaving_ = true;
    if (Animator* cover = loadingImage.Get()) {
        cover->gameObject().SetActive(true);
        cover->SetTrigger("show");
    }
    // A routine, not a delayed call: a touch while the cover shows cancels delayed calls.
    StartRoutine(LoadMainMenu());
}

Routine CreditsManager::LoadMainMenu() {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad("Main Menu");
}

void CreditsManager::VisitWebsite() {
    if (websiteUrl.empty()) {
        Log::Info("this build names no website");
        return;
    }
    Platform::UrlOpener().Open(websiteUrl);
}

}  // namespace skyrun
