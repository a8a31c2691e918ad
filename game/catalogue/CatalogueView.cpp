/*
 * Keeps one catalogue page on screen at a time and queues the rest. Init either shows a kind at
 * once or puts it in waiting_; each Hide then takes the oldest waiting kind, and only with none
 * left does it unfreeze the game and close the panel. Both paths go through Show, which swaps the
 * visible parts and restarts the opening animation. showing_ is the state that decides between
 * them.
 */
#include "game/catalogue/CatalogueView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/arena/GameManager.h"

namespace skyrun {

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CatalogueView::Init(CatalogueObjects objectToShow, GameManager* gameManager) {
    // Stored before the queue check, so a queued call also updates the manager that Hide later
    // unfreezes.
    gameManager_ = gameManager;
    // Two kinds met close together: the second waits instead of replacing the first.
    if (showing_) {
        waiting_.push_back(objectToShow);
        return;
    }
    showing_ = true;
    Show(objectToShow);
}

void CatalogueView::Show(CatalogueObjects objectToShow) {
    shown_ = objectToShow;
    // All eight parts go off first, so no part of the previous kind stays behind. An unknown kind
    // leaves the page blank but still closable, as showing_ is untouched.
    for (const Ref<GameObject>* part : {&airplane, &airplaneInfo, &cloud, &cloudInfo, &tree,
                                        &treeInfo, &invert, &invertInfo})
        SetShown(*part, false);
    switch (objectToShow) {
        case CatalogueObjects::AirPlane:
            ShowKind(airplane, airplaneInfo);
            break;
        case CatalogueObjects::Cloud:
            ShowKind(cloud, cloudInfo);
            break;
        case CatalogueObjects::Tree:
            ShowKind(tree, treeInfo);
            break;
        case CatalogueObjects::Invert:
            ShowKind(invert, invertInfo);
            break;
        default:
            Log::Warning("catalogue page for unknown kind " +
                         std::to_string(static_cast<int>(objectToShow)));
            break;
    }
    // From its start, also when the page was still closing or shows the next kind.
    if (myAnimator) myAnimator->Play("Showing");
}

void CatalogueView::ShowKind(const Ref<GameObject>& picture, const Ref<GameObject>& info) {
    SetShown(picture, true);
    SetShown(info, true);
    const auto* rect = info ? info->GetComponent<RectTransform>() : nullptr;
    if (scrollRect && rect) {
        // The scroll content takes its height from the description: one 900 high gives 500 by 900.
        // Without a description or its rect the old size stays.
        scrollRect->SetContentSize({kContentWidth, rect->sizeDelta().y});
        scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
}

void CatalogueView::Hide() {
    if (!showing_) return;
    if (!waiting_.empty()) {
        const CatalogueObjects next = waiting_.front();
        waiting_.pop_front();
        Show(next);
        return;
    }
    // Cleared before the closing animation ends, so an Init during it opens a page instead of
    // queueing one.
    showing_ = false;
    if (gameManager_) {
        gameManager_->UnFreezeGame();
        gameManager_->hud.ShowPauseButton(true);
    }
    if (myAnimator)
        myAnimator->SetTrigger("hide");
    else
        gameObject().SetActive(false);
    if (contentAnimator) contentAnimator->SetEnabled(true);
}

}  // namespace skyrun
