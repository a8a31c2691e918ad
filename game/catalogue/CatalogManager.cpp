/*
 * Changes catalogue pages through one routine at a time, guarded by inTransition. SelectEnemy
 * records the wanted page and starts PageSwitch, which gives the old model time to leave, destroys
 * it, then creates the new model, shows its description and restarts the rest before the scroll.
 * Update moves the description each frame and stops that on a touch. Leaving is one-way: once
 * leaving_ is set, further choices to leave play their sound and no more.
 */
#include "game/catalogue/CatalogManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EnemyCatalogScript.h"
#include "game/sound/MusicManager.h"

namespace skyrun {

void CatalogManager::Start() {
    SelectEnemy(0);
}

void CatalogManager::SelectEnemy(int index) {
    if (pageCount() == 0) return;
    // A page change ends the model's pending return to idle with it.
    StopRoutine(returnToIdle_);
    returnToIdle_ = {};
    // Set first: a change without a model to remove creates the new one at once, and a running
    // change picks this page up when it creates its model.
    selectedIndex = std::clamp(index, 0, pageCount() - 1);
    if (pageText)
        pageText->SetText(std::to_string(selectedIndex + 1) + "/" + std::to_string(pageCount()));
    // Tapping on from page 0 to 3 within the one-second removal creates page 3 alone, as the
    // running PageSwitch reads selectedIndex after its wait.
    if (inTransition) return;
    inTransition = true;
    if (!selectedEnemyCatalog) {
        StartRoutine(PageSwitch(false));
        return;
    }
    inAnimation = false;
    if (selectedEnemyCatalog->myAnimator) selectedEnemyCatalog->myAnimator->SetTrigger("Destroy");
    StartRoutine(PageSwitch(true));
}

Routine CatalogManager::PageSwitch(bool removal) {
    if (removal) {
        co_await Seconds{kSwitchDelay};
        if (selectedEnemyCatalog) Destroy(&selectedEnemyCatalog->gameObject());
        selectedEnemyCatalog = {};
        if (activeDescription) activeDescription->SetActive(false);
        autoScrollUp = true;
        autoScrollDown = false;
    }
    CreateModel();
    ShowDescription();
    inTransition = false;
    // The last page's countdown may still be running; left alone it would scroll the new
    // description early.
    StopRoutine(autoScrollTimer);
    autoScrollTimer = StartRoutine(AutoScrollAfter(kAutoScrollDelay));
}

void CatalogManager::CreateModel() {
    // The index is in range because SelectEnemy clamps it and returns early when there are no
    // templates.
    GameObject* model =
        Instantiate(enemyTemplates[static_cast<std::size_t>(selectedIndex)],
                    modelParent ? &modelParent->transform() : nullptr);
    selectedEnemyCatalog = model->GetComponentInChildren<EnemyCatalogScript>();
    if (!selectedEnemyCatalog) {
        Log::Warning("catalogue page " + std::to_string(selectedIndex) + " has no model script");
        return;
    }
    selectedEnemyCatalog->catalog = this;
}

void CatalogManager::ShowDescription() {
    const auto index = static_cast<std::size_t>(selectedIndex);
    // The description list may be shorter than the templates; a page past its end shows none.
    activeDescription = index < descriptionGameobjects.size() ? descriptionGameobjects[index]
                                                               : Ref<GameObject>{};
    if (!activeDescription) return;
    activeDescription->SetActive(true);
    const auto* rect = activeDescription->GetComponent<RectTransform>();
    // The content takes the description's height, so the scroll range fits the text now shown.
    if (scrollRect && rect) scrollRect->SetContentSize({kContentWidth, rect->sizeDelta().y});
}

Routine CatalogManager::AutoScrollAfter(float seconds) {
    co_await Seconds{seconds};
    autoScrollTimer = {};
    autoScrollDown = true;
}

void CatalogManager::Update() {
    if (DescriptionTouched()) CancelAutoScroll();
    UpdateAutoScroll();
}

void CatalogManager::UpdateAutoScroll() {
    if (!scrollRect) return;
    const float at = scrollRect->verticalNormalizedPosition();
    if (autoScrollUp) {
        // Eases upward by a share of the gap left, about 8% a frame at 60 frames a second. It
        // would creep toward 1 ever more slowly, so 0.99 ends it. Until then a scroll down waits.
        scrollRect->SetVerticalNormalizedPosition(Lerp(at, 1.0f, Time::deltaTime() * kScrollUpRate));
        if (scrollRect->verticalNormalizedPosition() > 0.99f) autoScrollUp = false;
    } else if (autoScrollDown) {
        // A steady speed: the full run from 1 to 0 takes about 2.5 seconds, however long the text
        // is.
        scrollRect->SetVerticalNormalizedPosition(
            std::max(0.0f, at - kScrollDownSpeed * Time::deltaTime()));
        if (scrollRect->verticalNormalizedPosition() < 0.01f) autoScrollDown = false;
    }
}

bool CatalogManager::DescriptionTouched() const {
    if (!scrollRect) return false;
    const auto* viewport = scrollRect->gameObject().GetComponent<RectTransform>();
    if (!viewport) return false;
    const Rect bounds = Graphic::ScreenBounds(*viewport);
    // A touch counts when it begins inside the view, so a finger sliding in from elsewhere leaves
    // the scroll running.
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began && bounds.Contains(touch.position)) return true;
    return false;
}

void CatalogManager::CancelAutoScroll() {
    autoScrollUp = false;
    autoScrollDown = false;
    StopRoutine(autoScrollTimer);
    autoScrollTimer = {};
}

void CatalogManager::NextEnemy() {
    PlayButtonSound();
    // The pages don't wrap round, and on the last one SelectEnemy isn't called, so the model in
    // view isn't rebuilt.
    if (selectedIndex < pageCount() - 1) SelectEnemy(selectedIndex + 1);
}

void CatalogManager::PreviousEnemy() {
    PlayButtonSound();
    if (selectedIndex > 0) SelectEnemy(selectedIndex - 1);
}

void CatalogManager::Interact() {
    Log::Info(std::string(inAnimation ? "True" : "False") + " / " + (inTransition ? "True" : "False"));
    if (inTransition || !selectedEnemyCatalog) return;
    EnemyCatalogScript& model = *selectedEnemyCatalog;
    Animator* animator = model.myAnimator.Get();
    // Taps alternate between starting the interaction and ending it. A boolean interaction is set
    // and then cleared; a trigger one needs a second trigger to go back.
    if (!inAnimation) {
        if (animator && model.isBooleanInteraction)
            animator->SetBool(model.interactionTriggerName, true);
        else if (animator)
            animator->SetTrigger(model.interactionTriggerName);
        inAnimation = true;
        return;
    }
    if (animator && model.isBooleanInteraction)
        animator->SetBool(model.interactionTriggerName, false);
    else if (animator)
        animator->SetTrigger(model.defaultTriggerName);
    inAnimation = false;
}

void CatalogManager::ReturnToIdle() {
    // Calling again restarts the four seconds instead of stacking a second return.
    StopRoutine(returnToIdle_);
    returnToIdle_ = StartRoutine(StopCelebrateAfter(kReturnToIdleDelay));
}

Routine CatalogManager::StopCelebrateAfter(float seconds) {
    co_await Seconds{seconds};
    returnToIdle_ = {};
    if (selectedEnemyCatalog && selectedEnemyCatalog->myAnimator)
        selectedEnemyCatalog->myAnimator->SetTrigger("Stop Celebrate");
    // Cleared so that the next tap starts the interaction again rather than ending it.
    inAnimation = false;
}

void CatalogManager::GoToTutorial() {
    // Tested before Leave sets the flag: a tap that comes after the main menu was chosen must not
    // change the music.
    if (!leaving_) MusicManager::Ensure(gameObject().world()).SetMusicState(MainMenuMusicState::MuteMaster);
    Leave("Tutorial");
}

void CatalogManager::GoMainMenu() {
    Leave("Main Menu");
}

void CatalogManager::Leave(const std::string& sceneName) {
    PlayButtonSound();
    // The first choice wins: a second tap must not schedule a second load.
    if (leaving_) return;
    leaving_ = true;
    if (loadingImage) {
        loadingImage->gameObject().SetActive(true);
        loadingImage->SetTrigger("show");
    }
    StartRoutine(LoadAfter(sceneName));
}

// Takes the name by value, because the routine outlives the caller's string, a temporary made from
// a literal.
Routine CatalogManager::LoadAfter(std::string sceneName) {
    co_await Seconds{kLeaveDelay};
    gameObject().world().RequestSceneLoad(sceneName);
}

void CatalogManager::PlayButtonSound() {
    if (myAudioSource && !buttonSound.empty()) myAudioSource->PlayOneShot(SoundBank::Get(buttonSound));
}

}  // namespace skyrun
