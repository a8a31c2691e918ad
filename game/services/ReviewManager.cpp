#include "game/services/ReviewManager.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

bool ReviewManager::IsRated() {
    if (Session().targetAppStore == TargetAppstore::Tarvino_Android) return true;
    return Saved().LoadRateRequestStatus();
}

void ReviewManager::OnEnable() {
    Show(buttonsGroup, true);
    Show(doneButton, false);
    Show(pleaseWait, false);
}

void ReviewManager::HandleRateReview(int status) {
    switch (status) {
        case kRateNow: RateNow(); break;
        case kRemindLater:
            Save(0, false);
            if (myAnimator) myAnimator->SetTrigger("hide");
            break;
        case kNever:
            if (myAnimator) myAnimator->SetTrigger("hide");
            Save(1, false);
            break;
        default: break;
    }
}

void ReviewManager::RateNow() {
    Show(buttonsGroup, false);
    Show(pleaseWait, true);
    StartRoutine(ShowDoneButtonLater());
    IStoreRating& rating = PluginManager::storeRatingPlugin();
    // The answer is kept before the store is asked, so a failing store cannot lose it; where
    // this device cannot rate, it is not taken as a rating.
    Save(1, rating.CanRequestReview());
    try {
        rating.RequestStoreReview();
    } catch (const std::exception& error) {
        Log::Warning(std::string("The store's review request failed: ") + error.what());
    }
}

Routine ReviewManager::ShowDoneButtonLater() {
    // Real time: the store screen may come back to a paused game.
    co_await RealSeconds{kDoneDelaySeconds};
    Show(pleaseWait, false);
    Show(doneButton, true);
}

void ReviewManager::Save(int displayed, bool rated) {
    PreferenceTransaction together = Saved().WritesTogether();
    Saved().SaveRateRequestDisplayed(displayed);
    if (rated) Saved().SaveRateRequestStatus(true);
}

}  // namespace skyrun
